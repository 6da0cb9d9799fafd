/*
 * Animates the chest meter and the win count together. Init prepares both numbers and shows the
 * starting state, StartAnimation releases them, and OnFrame then advances them by the frame time.
 */
#include "client/battle/summary/pvp_reward_progress_widget.h"

#include <fmt/format.h>

#include "client/framework/audio/audio_manager.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {

int PVPRewardProgressWidget::Requirement() {
  auto tuning = Common::Tuning::Current();
  return tuning ? tuning->General()->PrizeChestRoundRequirement : 0;
}

void PVPRewardProgressWidget::Init(const SummaryPrize& before, const SummaryPrize& after,
                                   std::function<void()> onComplete) {
  // The completion callback belongs to the meter's number, not to the win count.
  fillNumber.emplace(before.Progress, 1.0f, false, std::move(onComplete));
  fillNumber->SetValue(after.Progress);
  if (meterFill) meterFill->FillAmount = fillNumber->Value();
  progressNumber.emplace(static_cast<float>(before.Wins), 25.0f, false);
  progressNumber->SetValue(static_cast<float>(after.Wins));
  if (progressLabel) progressLabel->SetText(fmt::format("{}/{}", before.Wins, Requirement()));
  // Going from 3 wins to 5 shows "+2" at once, while the progress label still starts at 3.
  if (counterLabel) counterLabel->SetText(fmt::format("+{}", after.Wins - before.Wins));
}

// Does nothing before Init. Taking the current count as lastValue keeps the first frame from
// ticking without a new win.
void PVPRewardProgressWidget::StartAnimation() {
  if (!progressNumber) return;
  lastValue = progressNumber->IntValue();
  animationStarted = true;
  Common::GlobalEventManager::Instance().SendEvent(PrizeRewardProgressStartedEvent, this, {});
}

void PVPRewardProgressWidget::OnFrame() {
  if (!animationStarted || !fillNumber || !progressNumber) return;
  float dt = static_cast<float>(GetClock().DeltaTime());
  fillNumber->Update(dt);
  if (meterFill) meterFill->FillAmount = fillNumber->Value();
  progressNumber->Update(dt);
  int wins = progressNumber->IntValue();
  if (progressLabel) progressLabel->SetText(fmt::format("{}/{}", wins, Requirement()));
  // Plays at most one sound a frame, even if the count jumps by several wins.
  if (wins != lastValue) {
    lastValue = wins;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(onPulsingAudioClip, 0);
  }
}

}  // namespace Orrindel::Client
