/*
 * Splits the quest data into daily, campaign and main quests and runs trackers for the campaign
 * and daily ones; the main quest is held without a tracker. Lists and trackers share the same
 * QuestInstance objects, so a count written by a tracker is seen by whoever reads the quest here.
 * Data enters through Init, also from the reply to CompleteQuest, and local counts leave through
 * UpdateQuestProgress.
 */
#include "client/town/quests/quest_tracker_manager.h"

#include "client/framework/ui/ui_manager.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "client/town/tutorial/tutorial_events.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"

namespace Orrindel::Client {

// An absent list reads as an empty one. Each call builds new instances, so a pointer kept from
// earlier data no longer follows the current quest; compare by Id.
QuestTrackerManager::QuestList QuestTrackerManager::Read(const std::optional<std::vector<Json>>& quests) {
  QuestList list;
  if (quests)
    for (const auto& quest : *quests) list.push_back(std::make_shared<QuestInstance>(FromJson<QuestInstance>(quest)));
  return list;
}

void QuestTrackerManager::Init(const QuestData& data) {
  nextUpdateTime = data.NextUpdate;
  completedCampaignQuests = Read(data.Completed);
  QuestList quests = Read(data.Quests);
  // Every definition is looked up before anything else changes, so an unknown quest leaves the rest as it was.
  std::vector<Common::QuestType> types;
  for (const auto& quest : quests) types.push_back(quest->Type());

  activeQuests.clear();
  campaignQuest = nullptr;
  mainQuest = nullptr;
  // All dailies are kept, but only the first campaign and the first main quest; further ones of
  // those types are dropped.
  for (size_t i = 0; i < quests.size(); ++i) {
    if (types[i] == Common::QuestType::Daily) activeQuests.push_back(quests[i]);
    if (types[i] == Common::QuestType::Campaign && !campaignQuest) campaignQuest = quests[i];
    if (types[i] == Common::QuestType::Main && !mainQuest) mainQuest = quests[i];
  }
  SetActiveQuests();
  // Sent last, so that listeners reading the manager find the new quests and their trackers in
  // place.
  Common::GlobalEventManager::Instance().SendEvent(QuestsUpdated, this);
}

void QuestTrackerManager::ClearActiveQuests() {
  // Dropping the pointer alone would not stop a tracker that is still held elsewhere, so each one
  // leaves the bus first.
  for (const auto& tracker : activeQuestTrackers) tracker->Unregister();
  activeQuestTrackers.clear();
}

void QuestTrackerManager::SetActiveQuests() {
  ClearActiveQuests();
  // The campaign quest goes first, and GetCurrentQuests returns the quests in this same order.
  if (campaignQuest) activeQuestTrackers.push_back(QuestTracker::Make(campaignQuest));
  for (const auto& quest : activeQuests) activeQuestTrackers.push_back(QuestTracker::Make(quest));
}

void QuestTrackerManager::UpdateQuestProgress(const std::shared_ptr<QuestInstance>& quest) {
  TownSession::Current().UpdateQuestState(quest->Id, quest->Progress);
  // The payload is a std::shared_ptr<QuestInstance>, the exact type a listener has to name in its
  // any_cast.
  Common::GlobalEventManager::Instance().SendEvent(QuestProgressUpdated, this, std::any(quest));
}

Promise<QuestRewardResponse> QuestTrackerManager::CompleteQuest(const std::shared_ptr<QuestInstance>& quest) {
  Promise<QuestRewardResponse> promise = Promise<QuestRewardResponse>().WithName("QuestTrackerManager:CompleteQuest");
  // Taken now because the victory sequence is needed after Init has replaced the quest instances.
  auto definition = quest->Definition();
  auto self = HandleOf(this);
  TownSession::Current().CompleteQuest(quest->Id, [self, promise, definition](const QuestRewardResponse& reply) {
    // If the manager has gone, only the install is skipped; the steps below still run and the
    // promise still resolves.
    if (self) self->Init(reply.QuestData);
    if (auto* tutorial = TutorialController::Instance())
      tutorial->SendEvent(TutorialEvents::CollectQuestRewardsStart, self.Get());
    if (reply.UnlockedFeatures)
      if (auto player = TownSession::Current().Player()) player->UpdateUnlockedFeatures(*reply.UnlockedFeatures);
    auto* ui = UIManager::Instance();
    // With a dialog the promise waits for its callback. Without a UI manager the dialog is
    // skipped, so the caller is not left waiting.
    if (definition->VictorySequence && ui) {
      auto& dialog = ui->SpawnPopup<DialogSequenceUI>(DialogTemplate, true);
      dialog.Init(*definition->VictorySequence, [promise, reply] { promise.Resolve(reply); });
      return;
    }
    promise.Resolve(reply);
  });
  return promise;
}

bool QuestTrackerManager::HasNew() const {
  auto player = TownSession::Current().Player();
  DateTime seen;
  if (player && player->NewStateTracking())
    seen = player->NewStateTracking()->Get(Common::NewStateTrackingType::Quests);
  // The comparison is strict: a quest created exactly at the seen time is not new. The campaign
  // quest is not consulted.
  for (const auto& quest : activeQuests)
    if (quest->CreatedAt > seen) return true;
  // Without a main quest nothing more is new.
  return mainQuest && mainQuest->CreatedAt > seen;
}

bool QuestTrackerManager::HasClaimable() const {
  // Only dailies are looked at; a main quest that is ready does not make this true.
  for (const auto& quest : activeQuests)
    if (quest->IsReadyToComplete()) return true;
  return false;
}

std::shared_ptr<QuestInstance> QuestTrackerManager::GetQuestInstance(std::string_view id) const {
  // Current quests are searched before completed ones, so a current quest wins if an id is in
  // both. An unknown id gives null.
  for (const auto& quest : {mainQuest, campaignQuest})
    if (quest && quest->Id == id) return quest;
  for (const auto* list : {&activeQuests, &completedCampaignQuests})
    for (const auto& quest : *list)
      if (quest->Id == id) return quest;
  return nullptr;
}

QuestTrackerManager::QuestList QuestTrackerManager::GetCurrentQuests() const {
  QuestList quests;
  for (const auto& tracker : activeQuestTrackers) quests.push_back(tracker->GetQuestInstance());
  return quests;
}

void QuestTrackerManager::OnDestroyed() {
  // Trackers leave the bus before the singleton is torn down, since their updates look the manager
  // up through Instance().
  ClearActiveQuests();
  Singleton<QuestTrackerManager>::OnDestroyed();
}

}  // namespace Orrindel::Client
