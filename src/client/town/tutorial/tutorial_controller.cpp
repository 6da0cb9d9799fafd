/*
 * Runs the tutorial's steps in order, and its tips independently of them, from the tuning tables
 * and the player's stored progress. Init builds both lists, TryStart begins the first step, and
 * each step's callback leads to AdvanceTutorial, which records the finished step, activates the
 * next one and announces the change on the global bus. Callbacks hold a handle to the controller
 * and test it, because they may run after it is gone.
 */
#include "client/town/tutorial/tutorial_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_core_loop_popup.h"
#include "client/town/tutorial/tutorial_events.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {
Common::EventManager& Bus() { return Common::GlobalEventManager::Instance(); }
}  // namespace

// May run again: old steps and tips are deactivated before their lists are rebuilt. It needs an
// installed session, since Current throws without one. When the tutorial is to be left out, it
// returns before touching anything.
void TutorialController::Init() {
  TownSession& session = TownSession::Current();
  if (session.SkipTutorial()) return;
  auto player = session.Player();
  auto tuning = Common::Tuning::Current();

  if (steps)
    for (const auto& step : *steps) step->Deactivate();
  completedSteps = player && player->TutorialState ? *player->TutorialState : std::vector<std::string>{};
  // While true, the local list and the player's model are kept as one, and AppendCompletedStep
  // adds to both.
  completedStepsArePlayers = player != nullptr;
  completedStepThisSession = false;
  currentStep = -1;
  steps.emplace();

  // Ascending order, equal orders in sheet order. A finished row drops everything before it.
  std::vector<std::shared_ptr<Common::TutorialStep>> rows;
  if (tuning->TutorialSteps)
    for (const auto& [id, row] : *tuning->TutorialSteps) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
  for (const auto& row : rows) {
    if (std::ranges::find(completedSteps, row->Id) != completedSteps.end()) {
      // With rows A, B, C, D and only B completed, A is added, B clears it, and C and D remain. If
      // the last row is completed the list ends empty and the tutorial counts as inactive.
      steps->clear();
      continue;
    }
    auto controller = HandleOf(this);
    auto skipTo = row->SkipToStep;
    steps->push_back(std::make_shared<TutorialStepInstance>(row, [controller, skipTo] {
      if (controller) controller->AdvanceTutorial(skipTo);
    }));
  }

  for (const auto& tip : tips) tip->Deactivate();
  tips.clear();
  const auto* finishedTips = player && player->TutorialTipsState ? &*player->TutorialTipsState : nullptr;
  if (tuning->TutorialTips) {
    for (const auto& [id, row] : *tuning->TutorialTips) {
      if (finishedTips && std::ranges::find(*finishedTips, row->Id) != finishedTips->end()) continue;
      if (!row->StartEvent) {
        // The screens' own tips are shown by those screens; any other tip without a start event never shows.
        const bool shownByItsScreen = row->Id == TutorialEvents::PushNotifications ||
                                      row->Id == TutorialEvents::JoinGuild || row->Id == TutorialEvents::EnterAcademy;
        if (!shownByItsScreen) Log::Warning("Tutorial tip {} has no start event and is left out", row->Id);
        continue;
      }
      auto tip = std::make_shared<TutorialTipInstance>(row);
      auto controller = HandleOf(this);
      tip->TriggerEvent = [controller](const std::shared_ptr<TutorialTipInstance>& shown) {
        if (controller) controller->OnTipTriggered(shown);
      };
      tip->EndEvent = [controller](const std::shared_ptr<TutorialTipInstance>& ended) {
        if (controller) controller->OnTipEnded(ended);
      };
      // Comes after both callbacks are set, so that a tip that reacts from here on finds them.
      tip->Register();
      tips.push_back(std::move(tip));
    }
  }

  auto self = HandleOf(this);
  UIManager::IsTutorialActive = [self] { return self && self->IsTutorialActive(); };
}

void TutorialController::TryStart() {
  // The negative index means not started yet, so calling this during a running tutorial does
  // nothing.
  if (currentStep < 0 && steps && !steps->empty()) AdvanceTutorial(std::nullopt);
}

void TutorialController::SendEvent(std::string_view eventName, Object* sender, const std::any& argument) {
  if (IsTutorialActive()) Bus().SendEvent(eventName, sender, argument);
}

bool TutorialController::IsTutorialActive() const {
  // Already true between Init and TryStart, when currentStep is -1. With three steps, -1 to 2 are
  // active and 3 is not. The size is cast to int because -1 compared as unsigned would be huge.
  return steps && !steps->empty() && currentStep < static_cast<int>(steps->size());
}

std::vector<std::string> TutorialController::PermittedActions() const {
  // Before the first step nothing is permitted, so buttons with a suppressor are off in that phase
  // too.
  if (!IsTutorialActive() || currentStep < 0) return {};
  return (*steps)[static_cast<size_t>(currentStep)]->StepData->PermittedActions;
}

std::string TutorialController::Colorize(std::string_view text) {
  return fmt::format("<color=\"orange\">{}</color>", text);
}

std::vector<std::string> TutorialController::RemainingStepIds() const {
  std::vector<std::string> ids;
  // Lists what Init kept; steps passed since then stay in it, because advancing moves only the
  // index.
  if (steps)
    for (const auto& step : *steps) ids.push_back(step->StepData->Id);
  return ids;
}

std::vector<std::string> TutorialController::PendingTipIds() const {
  std::vector<std::string> ids;
  for (const auto& tip : tips) ids.push_back(tip->TipData->Id);
  return ids;
}

void TutorialController::AdvanceTutorial(const std::optional<std::string>& skipToStep) {
  if (!steps) return;
  // Hold the list: a handler below may re-initialise the controller.
  auto list = *steps;
  std::shared_ptr<TutorialStepInstance> previous = currentStep >= 0 && currentStep < static_cast<int>(list.size())
                                                       ? list[static_cast<size_t>(currentStep)]
                                                       : nullptr;
  int index = currentStep + 1;
  if (skipToStep) {
    auto found = std::ranges::find_if(list, [&](const auto& step) { return step->StepData->Id == *skipToStep; });
    // An unknown id falls back to the following step. Steps jumped over are not recorded as
    // completed, but once a later one is, the next Init drops them along with it.
    if (found != list.end()) index = static_cast<int>(found - list.begin());
  }
  // Set before any step is activated or event sent, so that handlers asking for PermittedActions
  // get the new step's.
  currentStep = index;
  auto next = index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;

  if (previous) {
    AppendCompletedStep(previous->StepData->Id);
    completedStepThisSession = true;
    // Only checkpoints send progress to the server. Ids finished in between are not lost, since
    // the next checkpoint sends the whole list.
    if (previous->StepData->Checkpoint) StoreCompletedSteps();
    if (previous->MessagePopup) {
      if (next && next->RequiresImmediateMessagePopup()) {
        // The open popup is handed over before Activate so that the next step has it from the
        // start, and returning here keeps it from being closed and opened again.
        next->MessagePopup = previous->MessagePopup;
        next->Activate();
        Bus().SendEvent(TutorialAdvanceEvent, this);
        return;
      }
      previous->MessagePopup->Close();
    }
    previous->MessagePopup = {};
  }
  if (next) {
    next->Activate();
    Bus().SendEvent(TutorialAdvanceEvent, this);
    return;
  }
  // Past the last step the index equals the list's size, so the tutorial already counts as
  // inactive when listeners receive the completion event.
  if (auto* ui = UIManager::Instance()) ui->SpawnPopup<TutorialCoreLoopPopup>(CoreLoopTemplate, true);
  Bus().SendEvent(TutorialCompleteEvent, this);
}

void TutorialController::AppendCompletedStep(const std::string& id) {
  completedSteps.push_back(id);
  if (!completedStepsArePlayers) return;
  if (auto player = TownSession::Current().Player()) {
    if (!player->TutorialState) player->TutorialState.emplace();
    player->TutorialState->push_back(id);
  }
}

void TutorialController::StoreCompletedSteps() {
  auto self = HandleOf(this);
  TownSession::Current().UpdateTutorialState(completedSteps, [self](const TownSession::StateList& stored) {
    // The model takes the reply even when the controller is gone.
    if (auto player = TownSession::Current().Player()) player->TutorialState = stored;
    // From here the model holds the server's list, and later ids go only into the local one until
    // the next reply. As replies come on success only, a failed request leaves the flag alone, and
    // the next store sends the full list again.
    if (self) self->completedStepsArePlayers = false;
  });
}

void TutorialController::DebugComplete() {
  TownSession& session = TownSession::Current();
  if (!session.IsDevelopmentBuild()) return;
  if (steps && currentStep >= 0 && currentStep < static_cast<int>(steps->size())) {
    // This copy of the pointer keeps the step alive through the calls below, whatever they do to
    // the list.
    auto step = (*steps)[static_cast<size_t>(currentStep)];
    if (step->MessagePopup) step->MessagePopup->Close();
    step->MessagePopup = {};
    step->Deactivate();
    step->OnEnd();
  }
  // Dropped before the completion event, so that listeners see an inactive tutorial.
  steps.reset();
  completedSteps.clear();
  if (auto tuning = Common::Tuning::Current(); tuning->TutorialSteps)
    for (const auto& [id, row] : *tuning->TutorialSteps) completedSteps.push_back(row->Id);
  if (auto player = session.Player(); player && completedStepsArePlayers) player->TutorialState = completedSteps;
  Bus().SendEvent(TutorialCompleteEvent, this);
  StoreCompletedSteps();
}

void TutorialController::OnTipTriggered(const std::shared_ptr<TutorialTipInstance>& tip) { tip->Display(); }

void TutorialController::OnTipEnded(const std::shared_ptr<TutorialTipInstance>& tip) {
  // Appended to the player's current list, so that ids other screens added meanwhile are sent too.
  auto player = TownSession::Current().Player();
  if (!player) return;
  if (!player->TutorialTipsState) player->TutorialTipsState.emplace();
  player->TutorialTipsState->push_back(tip->TipData->Id);
  tip->Deactivate();
  std::erase(tips, tip);
  // The reply goes to the player who finished the tip, if that object still exists, whereas the
  // reply for steps goes to whoever is signed in by then.
  std::weak_ptr<Common::Player> owner = player;
  TownSession::Current().UpdateTutorialTipsState(player->TutorialTipsState,
                                                 [owner](const TownSession::StateList& stored) {
                                                   if (auto p = owner.lock()) p->TutorialTipsState = stored;
                                                 });
}

void TutorialController::OnDestroyed() {
  if (steps)
    for (const auto& step : *steps) step->Deactivate();
  // Steps and tips are shared pointers that others may still hold, so they are deactivated
  // explicitly rather than left to destruction.
  for (const auto& tip : tips) tip->Deactivate();
  Singleton<TutorialController>::OnDestroyed();
}

}  // namespace Orrindel::Client
