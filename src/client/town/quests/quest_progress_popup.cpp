/*
 * Shows quest progress as toasts, one at a time. The event handler only adds to `queue`; the
 * Display routine, started on enable and stopped on disable, takes quests from its front whenever
 * CanShow allows. `paused` holds the routine back while the bar fills, and `currentQuest` gives
 * the bar's label its goal.
 */
#include "client/town/quests/quest_progress_popup.h"

#include <algorithm>

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/town_session.h"
#include "common/data/quest_definition.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
constexpr double kIdlePollSeconds = 1.0, kStatePollSeconds = 0.1, kHoldSeconds = 0.5, kGapSeconds = 1.0;

bool QuestsScreenOpen() {
  auto* ui = UIManager::Instance();
  return ui && ui->IsUIOpen<QuestsUI>();
}
}  // namespace

void QuestProgressPopup::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(
      QuestTrackerManager::QuestProgressUpdated, Platform::HandleOf(this), &QuestProgressPopup::QuestProgressUpdated);
  displayRoutine = StartRoutine(Display());
}

void QuestProgressPopup::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(
      QuestTrackerManager::QuestProgressUpdated, Platform::HandleOf(this), &QuestProgressPopup::QuestProgressUpdated);
  // The routine may be stopped in the middle of a toast, so its shared state is reset here. A
  // `paused` left true would hold up the next toast even if its count had not changed. The queue
  // is kept.
  StopRoutine(displayRoutine);
  // A toast cut short goes on with the next quest when the banner is back.
  currentQuest = nullptr;
  paused = false;
}

void QuestProgressPopup::QuestProgressUpdated(std::string_view, Object*, const std::any& data) {
  const auto* quest = std::any_cast<std::shared_ptr<QuestInstance>>(&data);
  if (!quest || !*quest) return;
  // A quest already waiting is not queued twice. Its counts are read only when its turn comes, so
  // changes made to that instance meanwhile are still shown. The quest on display has left the
  // queue, so a new update to it earns another toast.
  bool queued = std::any_of(queue.begin(), queue.end(), [&](const auto& q) { return q->Id == (*quest)->Id; });
  // Updates that arrive while the quests screen is open are dropped, not put off; those queued
  // earlier wait until it closes.
  if (queued || QuestsScreenOpen() || (*quest)->Definition()->IsHidden()) return;
  queue.push_back(*quest);
}

bool QuestProgressPopup::CanShow() const {
  return !queue.empty() && TownSession::IsInstalled() && TownSession::Current().IsPlayerInTownHall() &&
         !QuestsScreenOpen();
}

std::string QuestProgressPopup::SetMeterLabel(int value) const {
  int goal = currentQuest ? currentQuest->GoalCount() : 0;
  // With a goal of 3, a value of 2 reads "2/3" and 3 or more reads "COMPLETE!".
  if (value >= goal) return "COMPLETE!";
  return std::to_string(value) + "/" + std::to_string(goal);
}

Platform::Routine QuestProgressPopup::Display() {
  auto* animator = GetNode().Find<Platform::Animator>();
  auto self = Platform::HandleOf(this);
  // Counts as reached when there is no animator, so the polling loops below cannot wait forever on
  // a template without one.
  auto inState = [self, animator](const char* state) {
    return [self, animator, state] { return !self || !animator || animator->IsInState(state); };
  };
  for (;;) {
    while (!CanShow()) co_await Platform::WaitForSeconds(kIdlePollSeconds);

    currentQuest = queue.front();
    queue.erase(queue.begin());
    std::string name = currentQuest->Definition()->Name;
    if (questTitleLabel) questTitleLabel->SetText(UIUtils::GetFormattedVarnString(&name));
    int from = currentQuest->ProgressCountPrevious();
    int to = currentQuest->ProgressCount();
    if (progressMeter) {
      // The bar starts at the count before the last change, so the player sees the step, for
      // example from 1 to 2.
      progressMeter->Init(from, currentQuest->GoalCount());
      progressMeter->SetTextDelegate([self](int value) { return self ? self->SetMeterLabel(value) : std::string(); });
    }
    if (animator) animator->SetBool(ShowParameter, true);
    while (!inState("show")()) co_await Platform::WaitForSeconds(kStatePollSeconds);

    // An unchanged count has nothing to animate, and the bar would never call back.
    if (progressMeter && to != from) {
      // Set before SetValue, so that a callback running at once is not overwritten and the wait
      // below can end.
      paused = true;
      progressMeter->AnimationCompleteCallback = [self] {
        if (self) self->UnPause();
      };
      progressMeter->SetValue(to);
    }
    while (paused) co_await Platform::WaitForSeconds(kStatePollSeconds);
    co_await Platform::WaitForSeconds(kHoldSeconds);

    if (animator) animator->SetBool(ShowParameter, false);
    while (!inState("hide")()) co_await Platform::WaitForSeconds(kStatePollSeconds);
    // Cleared only after the toast is hidden: SetMeterLabel takes a missing quest as a goal of 0
    // and would write "COMPLETE!" on a bar still in view.
    currentQuest = nullptr;
    co_await Platform::WaitForSeconds(kGapSeconds);
  }
}

}  // namespace Orrindel::Client
