// The quests screen that the quest giver opens: the main quest's chest with its bar and collect button, and a
// column of up to three daily slots (quests, then the countdown to the next one, then the lock naming the level
// that brings one more). Collecting completes the quest and plays the loot reveal. It redraws on every change of
// the quest data or of a quest's count, and tells the server when it closes that the quests were seen. The UI
// manager owns it; the slots are its children.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_screen.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ChestVisualSet;
}

namespace Orrindel::Client {

class QuestEntry;
class QuestInstance;
class QuestTrackerManager;

class QuestsUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/quests/quests_ui";
  static constexpr const char* RewardsTemplate = "ui/vendors/rewards_popup";
  static constexpr int MaxDailyQuests = 3;
  static constexpr std::string_view QuestsUIClosed = "QuestsUI:ClosedEvent";

  Platform::Handle<Platform::Image> chestIcon;
  Platform::Handle<Platform::Label> chestArenaLabel, chestTitleLabel;
  Platform::Handle<AnimatedFillBar> chestProgressMeter;
  Platform::Handle<Platform::Node> chestProgressMeterGO, chestCollectButtonGO;
  Platform::Handle<Platform::Node> mainQuestPanel;  // hidden without a main quest and its chest
  Platform::Handle<Platform::Node> container;

  static constexpr auto Fields() {
    using T = QuestsUI;
    return std::tuple_cat(
        UIScreen::Fields(),
        std::tuple{Field{"chestIcon", &T::chestIcon}, Field{"chestArenaLabel", &T::chestArenaLabel},
                   Field{"chestTitleLabel", &T::chestTitleLabel}, Field{"chestProgressMeter", &T::chestProgressMeter},
                   Field{"chestProgressMeterGO", &T::chestProgressMeterGO},
                   Field{"chestCollectButtonGO", &T::chestCollectButtonGO}, Field{"mainQuestPanel", &T::mainQuestPanel},
                   Field{"container", &T::container}});
  }

  std::string OpenedUIAnalyticsField() const override { return "UI.Quests.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Quests.Close"; }

  // Collects a quest that is ready; anything else is left alone.
  void CollectQuestRewards(const std::shared_ptr<QuestInstance>& quest);
  // Bound to the chest's collect button.
  void CollectMainQuestRewards();
  // Fetches the quest data again; the reply redraws the screen.
  void RefreshQuests();
  void Pause() { paused = true; }
  void UnPause() { paused = false; }

  void UpdateMainQuest();
  void UpdateDailyQuests();

  static QuestTrackerManager* QuestManager();
  const std::vector<Platform::Handle<QuestEntry>>& DailyQuestEntries() const { return dailyQuestEntries; }
  bool SlotsBusy() const { return slotPassRunning; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void QuestsUpdated(std::string_view name, Object* sender, const std::any& data);
  void DrawMainQuestFace(bool ready);
  std::shared_ptr<Common::ChestVisualSet> ChestSetOf(const std::shared_ptr<QuestInstance>& quest) const;
  bool SlotsDisagree() const;
  Platform::Routine UpdateDailyQuestsRoutine();
  Platform::Routine WaitWhilePaused();
  QuestEntry& SpawnEntry();
  void RemoveEntryAt(size_t index);

  std::shared_ptr<QuestInstance> mainQuest;
  std::vector<Platform::Handle<QuestEntry>> dailyQuestEntries;
  bool paused = false;
  // One pass of the slot routine at a time; a change seen meanwhile asks for one more pass.
  bool slotPassRunning = false;
  bool slotPassWanted = false;
};

}  // namespace Orrindel::Client
