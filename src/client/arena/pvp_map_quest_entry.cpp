/*
 * Fills a quest row in its campaign or daily look and reports when it has appeared. Init picks the
 * look, sets title and meter, and starts the waiting routine if it was given a callback.
 */
#include "client/arena/pvp_map_quest_entry.h"

#include "client/framework/utils/text_utils.h"
#include "client/town/quests/quest_instance.h"
#include "common/data/quest_definition.h"

namespace Orrindel::Client {

void PVPMapQuestEntry::Init(std::shared_ptr<QuestInstance> shown, std::function<void()> callback) {
  quest = std::move(shown);
  // Both looks go off first, so a reused row never shows two, and a null quest shows none.
  if (campaignQuestGO) campaignQuestGO->SetActive(false);
  if (dailyQuestGO) dailyQuestGO->SetActive(false);
  if (!quest) return;
  auto definition = quest->Definition();
  // A quest without a definition takes the daily look.
  bool campaign = definition && definition->Type == Common::QuestType::Campaign;
  auto& look = campaign ? campaignQuestGO : dailyQuestGO;
  auto& title = campaign ? campaignQuestTitleLabel : dailyQuestTitleLabel;
  auto& meter = campaign ? campaignQuestProgressMeter : dailyQuestProgressMeter;
  if (look) look->SetActive(true);
  if (title && definition) title->SetText(UIUtils::GetFormattedVarnString(&definition->Name));
  if (meter) {
    // The meter may call back after the row is gone; the handle then tests false and the plain
    // number is shown.
    auto self = Platform::HandleOf(this);
    meter->SetTextDelegate([self](int value) { return self ? self->SetMeterLabel(value) : std::to_string(value); });
    meter->Init(quest->ProgressCount(), quest->GoalCount(), false);
  }
  if (callback) InitWithAnimation(std::move(callback));
}

// The callback must not be empty, since Appear calls it unchecked.
void PVPMapQuestEntry::InitWithAnimation(std::function<void()> callback) { StartRoutine(Appear(std::move(callback))); }

Platform::Routine PVPMapQuestEntry::Appear(std::function<void()> callback) {
  // Polls every 0.1 seconds and tests the animator again after each wait, as it may vanish
  // meanwhile.
  if (animator)
    while (animator && animator->StateName() != IdleState) co_await Platform::WaitForSeconds(0.1);
  callback();
}

std::string PVPMapQuestEntry::SetMeterLabel(int value) const {
  int goal = quest ? quest->GoalCount() : 0;
  // With a goal of 5, 3 reads "3/5" and 5 or more reads "COMPLETE!".
  if (value >= goal) return "COMPLETE!";
  return std::to_string(value) + "/" + std::to_string(goal);
}

}  // namespace Orrindel::Client
