// The client's quest state: the last quest data from the server (daily quests, the campaign and main quests, the
// completed list, when new dailies come) and one tracker per counted quest. Reports every local count at once,
// asks the server to complete a quest and installs the data it answers with. One for the whole run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/promise.h"
#include "client/framework/scene/singleton.h"
#include "client/net/handshake_records.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_records.h"
#include "client/town/quests/quest_tracker.h"

namespace Orrindel::Client {

class QuestTrackerManager : public Singleton<QuestTrackerManager> {
 public:
  static constexpr std::string_view QuestsUpdated = "quests_updated";
  static constexpr std::string_view QuestProgressUpdated = "quest_progress_updated";
  static constexpr const char* DialogTemplate = "ui/story/character_dialog_ui";

  using QuestList = std::vector<std::shared_ptr<QuestInstance>>;

  // Replaces the whole quest state and its trackers, then sends "quests_updated". A quest whose definition is
  // not in the tuning throws, after the update time and the completed list were taken.
  void Init(const QuestData& data);
  // Asks the server to complete the quest; resolves with its reply once the new data is installed and the
  // victory dialog, if any, has been played. Granting the loot is the caller's.
  Promise<QuestRewardResponse> CompleteQuest(const std::shared_ptr<QuestInstance>& quest);
  // Reports the quest's progress in the background and sends "quest_progress_updated".
  void UpdateQuestProgress(const std::shared_ptr<QuestInstance>& quest);
  bool HasNew() const;
  bool HasClaimable() const;
  void SetActiveQuests();
  void ClearActiveQuests();
  std::shared_ptr<QuestInstance> GetQuestInstance(std::string_view id) const;
  QuestList GetCurrentQuests() const;

  DateTime NextUpdateTime() const { return nextUpdateTime; }
  const QuestList& CompletedCampaignQuests() const { return completedCampaignQuests; }
  const QuestList& ActiveQuests() const { return activeQuests; }
  const std::shared_ptr<QuestInstance>& MainQuest() const { return mainQuest; }
  const std::shared_ptr<QuestInstance>& CampaignQuest() const { return campaignQuest; }

 protected:
  void OnDestroyed() override;

 private:
  static QuestList Read(const std::optional<std::vector<Json>>& quests);

  DateTime nextUpdateTime;
  QuestList completedCampaignQuests;
  QuestList activeQuests;
  std::shared_ptr<QuestInstance> mainQuest;
  std::shared_ptr<QuestInstance> campaignQuest;
  std::vector<std::shared_ptr<QuestTracker>> activeQuestTrackers;
};

}  // namespace Orrindel::Client
