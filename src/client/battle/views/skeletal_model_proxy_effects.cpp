// The visual effects that a rig's animations start: spawned at an attachment point after their delay, listed
// while they play, and detached into the world when their definition says so.
#include <algorithm>

#include "base/error_text.h"
#include "base/log.h"
#include "client/battle/views/one_time_animation.h"
#include "client/battle/views/skeletal_model_proxy.h"
#include "client/battle/views/view_services.h"
#include "common/data/animation_definition.h"

namespace Orrindel::Client {
void SkeletalModelProxy::PlayAnimatedEffect(const std::shared_ptr<Common::VisualEffectDefinition>& effect) {
  if (!effect) return;
  const ViewServices& services = ViewServices::Current();
  auto list = activeVisualEffectGOs;
  Platform::Handle<Platform::Node> attachment = Platform::HandleOf(&FindAttachment(effect->Attachment));
  Platform::Handle<Platform::Node> rig = rigGO;
  std::string id = effect->Id;
  bool detached = effect->IsDetached;
  auto report = [id](std::exception_ptr error) {
    Log::Error("Can't play animated effect. effect: {}, exception: {}", id, ErrorText(error));
  };
  services.WaitFor(effect->Delay)
      .Then([id, attachment] {
        // A rig that went while its effect waited (its room was left, its character died) takes the effect
        // with it: nothing is spawned.
        if (!attachment) return Promise<Platform::Handle<Platform::Node>>::Resolved(Platform::Handle<Platform::Node>{});
        return ViewServices::Current().SpawnAsync(id, attachment);
      })
      .Then([list, rig, attachment, detached, report, id](const Platform::Handle<Platform::Node>& spawned) {
        if (!spawned) return;
        if (!attachment) {
          spawned->Destroy();
          return;
        }
        Platform::Node& node = *spawned;
        OneTimeAnimation* oneTime = node.Find<OneTimeAnimation>();
        if (!oneTime) {
          node.Destroy();
          throw NullReferenceError("The effect " + id + " has no OneTimeAnimation.");
        }
        list->push_back(spawned);
        oneTime->Init()
            .Then([list, spawned] {
              std::erase_if(*list, [&](const auto& entry) { return entry == spawned || !entry; });
            })
            .Catch(report);
        if (detached && rig && rig->Parent() && rig->Parent()->Parent()) {
          node.SetParent(rig->Parent()->Parent(), true);
          bool flipped = rig->LocalScale().X < 0;
          node.SetLocalScale({flipped ? -1.0 : 1.0, 1, 1});
        }
      })
      .Catch(report);
}

}  // namespace Orrindel::Client
