// One slot of the quests screen: a daily quest with its reward, quest points and bar or collect button; the
// countdown to the next daily quest; a blank; or the lock that names the level bringing one more daily quest.
// Spawned by the quests screen into its slot column, which owns it. While paused (a collection is playing) it
// holds back the newest update and applies it when unpaused.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "client/framework/widgets/pulsing_number.h"
#include "client/town/quests/pausable.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class QuestInstance;
class QuestsUI;

class QuestEntry : public Platform::Component, public IPausable {
 public:
  static constexpr const char* Template = "ui/quests/quest_entry";

  Platform::Handle<Platform::Node> activeStateGO, inActiveStateGO, lockedStateGO;
  Platform::Handle<Platform::Label> questTitleLabel, questDescriptionLabel;
  Platform::Handle<Platform::Node> rewardIconGems, rewardIconGold, rewardIconCards;
  Platform::Handle<Platform::Image> rewardIconCardsImage;
  Platform::Handle<PulsingNumber> rewardQuantity, rewardQuestPoints;
  Platform::Handle<AnimatedFillBar> progressMeter;
  Platform::Handle<Platform::Button> collectButton;
  Platform::Handle<Platform::Label> nextQuestTimerLabel, unlockLevelLabel;

  static constexpr auto Fields() {
    using T = QuestEntry;
    return std::tuple{Field{"activeStateGO", &T::activeStateGO},
                      Field{"inActiveStateGO", &T::inActiveStateGO},
                      Field{"lockedStateGO", &T::lockedStateGO},
                      Field{"questTitleLabel", &T::questTitleLabel},
                      Field{"questDescriptionLabel", &T::questDescriptionLabel},
                      Field{"rewardIconGems", &T::rewardIconGems},
                      Field{"rewardIconGold", &T::rewardIconGold},
                      Field{"rewardIconCards", &T::rewardIconCards},
                      Field{"rewardIconCardsImage", &T::rewardIconCardsImage},
                      Field{"rewardQuantity", &T::rewardQuantity},
                      Field{"rewardQuestPoints", &T::rewardQuestPoints},
                      Field{"progressMeter", &T::progressMeter},
                      Field{"collectButton", &T::collectButton},
                      Field{"nextQuestTimerLabel", &T::nextQuestTimerLabel},
                      Field{"unlockLevelLabel", &T::unlockLevelLabel}};
  }

  using Callback = std::function<void()>;

  // Each face plays the opening animation and then runs the callback, when one is given.
  void Init(QuestsUI& screen, std::shared_ptr<QuestInstance> quest, Callback callback = {});
  // The countdown is written once; a time already passed reads "NOW" and runs `timerCallback` at once.
  void InitNextQuestTimer(QuestsUI& screen, Callback callback, const Callback& timerCallback);
  void InitLocked(QuestsUI& screen, int level, Callback callback = {});
  void InitBlank(QuestsUI& screen, Callback callback = {});
  void InitWithAnimation(Callback callback);
  // Plays the closing animation, destroys the slot and then runs the callback.
  void DestroyWithAnimation(Callback callback);

  // Bound to the collect button.
  void CollectQuestRewards();
  void UpdateQuest(std::shared_ptr<QuestInstance> quest);

  void Pause() override { Paused = true; }
  void UnPause() override;

  bool Paused = false;
  const std::shared_ptr<QuestInstance>& Quest() const { return quest; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void HandleQuestProgressUpdated(std::string_view name, Object* sender, const std::any& data);
  void ShowFace(Platform::Node* face);
  void ShowCollect(bool ready);
  Platform::Routine Open(Callback callback);
  Platform::Routine CloseAndDestroy(Callback callback);

  Platform::Handle<QuestsUI> questsUI;
  std::shared_ptr<QuestInstance> quest;
  std::shared_ptr<QuestInstance> pausedQuest;
};

}  // namespace Orrindel::Client
