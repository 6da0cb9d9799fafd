/*
 * Fills a popup with chest slots and refills it after each slot's successful step. The first frame
 * requests the chests; DisplayRewards clears both containers and spawns new slots, whose promises
 * lead back into DisplayRewards with the next lists.
 */
#include "client/collection/chests/timed_rewards_popup.h"

#include <algorithm>

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/chests/timed_reward_entry.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/server_request_manager.h"

namespace Orrindel::Client {

void TimedRewardsPopup::OnFirstFrame() {
  if (npcPreview && CollectionLinks::ShowAllyPreview) CollectionLinks::ShowAllyPreview(*npcPreview, QuestGiverAlly);
  auto* server = CollectionLinks::Requests();
  if (!server) return;
  // A handle, not `this`: the popup may be closed before the reply arrives.
  auto self = Platform::HandleOf(this);
  server->GetCurrentRewards([self](const CurrentRewardsResponse& reply) {
    if (self) self->DisplayRewards(reply);
  });
}

void TimedRewardsPopup::DisplayRewards(const CurrentRewardsResponse& reply) {
  if (IsDestroyed() || !rewardPrefab) return;
  if (freeRewardsContainer) SceneObjectUtils::DestroyChildren(*freeRewardsContainer);
  if (battleRewardsContainer) SceneObjectUtils::DestroyChildren(*battleRewardsContainer);
  auto self = Platform::HandleOf(this);
  auto spawn = [&](Platform::Node* into, const std::shared_ptr<Common::TimedReward>& chest, bool hasActive) {
    if (!into || !chest) return;
    SceneObjectUtils::SpawnPrefabAs<TimedRewardEntry>(*rewardPrefab, into)
        .Init(chest, hasActive)
        .Then([self](const CurrentRewardsResponse& next) {
          if (self) self->DisplayRewards(next);
        })
        .Catch(
            [](std::exception_ptr error) { Log::Error("A chest of the chests popup failed: {0}", ErrorText(error)); });
  };
  // Only the first free chest is shown. Passing true means it never offers an unlock: it reads
  // "LOCKED" until its record is active.
  if (reply.Free && !reply.Free->empty()) spawn(freeRewardsContainer.Get(), reply.Free->front(), true);
  const auto battle = reply.Battle.value_or(std::vector<std::shared_ptr<Common::TimedReward>>{});
  // Worked out over the whole list before spawning, so with idle, idle, active the first two slots
  // already know of the third. An empty list gives false.
  bool hasActive = std::any_of(battle.begin(), battle.end(), [](const auto& r) { return r && r->IsActive(); });
  for (const auto& chest : battle) spawn(battleRewardsContainer.Get(), chest, hasActive);
}

}  // namespace Orrindel::Client
