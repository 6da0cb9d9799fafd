// The life of one tutorial step and of one tip on the global bus.
#include "client/framework/ui/ui_manager.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {
Common::EventManager& Bus() { return Common::GlobalEventManager::Instance(); }
using Step = TutorialController::TutorialStepInstance;
using Tip = TutorialController::TutorialTipInstance;
}  // namespace

// Registers nothing yet: shared_from_this() works only once a shared_ptr owns the step, so the
// listeners wait for Activate.
Step::TutorialStepInstance(std::shared_ptr<const Common::TutorialStep> stepData, std::function<void()> completeCallback)
    : StepData(std::move(stepData)), completeCallback(std::move(completeCallback)) {}

bool Step::HasArrow() const { return static_cast<bool>(tutorialArrow); }

// A step without a start event starts inside this call, so its popup may be open when Activate
// returns.
void Step::Activate() {
  if (!StepData->StartEvent) {
    OnStart();
    return;
  }
  Bus().AddListener(*StepData->StartEvent, shared_from_this(), &Step::HandleStartEvent);
  startListenerRegistered = true;
}

void Step::HandleStartEvent(std::string_view, Object*, const std::any&) {
  // A listener removed during a send may still hear it; the flag says whether it still belongs.
  if (!startListenerRegistered) return;
  // Removed before OnStart, so the start event starts the step once even if it is sent again.
  Bus().RemoveListener(*StepData->StartEvent, shared_from_this(), &Step::HandleStartEvent);
  startListenerRegistered = false;
  OnStart();
}

void Step::OnStart() {
  auto* controller = TutorialController::Instance();
  // The delay event counts only while the controller's completedStepThisSession is set; otherwise
  // the arrow and the popup show at once, even for a step that names one.
  bool delayed = StepData->DelayPopupUntilEvent && controller && controller->completedStepThisSession;
  if (StepData->EndEvent) {
    Bus().AddListener(*StepData->EndEvent, shared_from_this(), &Step::HandleEndEvent);
    endListenerRegistered = true;
    // An arrow needs an end event: without one the step ends by the popup's button and its arrow
    // target is ignored.
    if (StepData->ArrowTarget) {
      if (delayed) {
        Bus().AddListener(*StepData->DelayPopupUntilEvent, shared_from_this(), &Step::HandleDelayArrow);
        delayArrowRegistered = true;
      } else {
        ShowArrow();
      }
    }
  }
  if (StepData->Message) {
    if (!delayed) {
      ShowMessagePopup();
    } else {
      // The popup listens apart from the arrow, with a flag of its own, since a step may have
      // either one or both.
      Bus().AddListener(*StepData->DelayPopupUntilEvent, shared_from_this(), &Step::HandleDelayPopup);
      delayPopupRegistered = true;
    }
  }
}

void Step::HandleDelayArrow(std::string_view, Object*, const std::any&) {
  if (!delayArrowRegistered) return;
  Bus().RemoveListener(*StepData->DelayPopupUntilEvent, shared_from_this(), &Step::HandleDelayArrow);
  delayArrowRegistered = false;
  ShowArrow();
}

void Step::HandleDelayPopup(std::string_view, Object*, const std::any&) {
  if (!delayPopupRegistered) return;
  Bus().RemoveListener(*StepData->DelayPopupUntilEvent, shared_from_this(), &Step::HandleDelayPopup);
  delayPopupRegistered = false;
  ShowMessagePopup();
}

// Callers must have checked ArrowTarget, which is read here without a test. The handle is kept so
// that OnEnd can destroy the arrow.
void Step::ShowArrow() {
  auto* ui = UIManager::Instance();
  if (!ui) return;
  auto& arrow = ui->SpawnPrefab<TutorialArrow>(TutorialController::ArrowTemplate);
  tutorialArrow = Platform::HandleOf(&arrow);
  arrow.Init(*StepData->ArrowTarget);
}

void Step::ShowMessagePopup() {
  auto* ui = UIManager::Instance();
  if (!ui) return;
  // A popup already in the handle is filled again instead of opening a second one.
  if (!MessagePopup)
    MessagePopup = Platform::HandleOf(&ui->SpawnPopup<TutorialMessagePopup>(TutorialController::MessageTemplate, true));
  std::function<void()> action;
  // Only a step without an end event gets a button. With an end event the action stays empty, and
  // the popup merely guides.
  if (!StepData->EndEvent) {
    // The popup stores this action, so a strong pointer would keep the step alive as long as the
    // popup holds it. With a weak one, a click after the step is gone does nothing.
    std::weak_ptr<Step> weak = weak_from_this();
    action = [weak] {
      if (auto step = weak.lock()) step->OnEnd();
    };
  }
  MessagePopup->Init(*StepData, std::move(action));
}

void Step::HandleEndEvent(std::string_view, Object*, const std::any&) {
  if (!endListenerRegistered) return;
  Bus().RemoveListener(*StepData->EndEvent, shared_from_this(), &Step::HandleEndEvent);
  endListenerRegistered = false;
  OnEnd();
}

void Step::OnEnd() {
  // The completion action may release the last other reference to this step while it is still
  // running. The message popup is left open here; only the arrow goes.
  auto keepAlive = shared_from_this();
  TownSession::Current().SendAnalyticsEvent("Tutorial", StepData->Id);
  // A dead step must not open its arrow or popup later.
  RemoveDelayListeners();
  if (tutorialArrow) tutorialArrow->GetNode().Destroy();
  tutorialArrow = {};
  if (completeCallback) {
    // Taken out before the call, so an OnEnd reached from within the action cannot run it twice.
    // The explicit null is needed because a moved-from std::function has an unspecified value.
    auto action = std::move(completeCallback);
    completeCallback = nullptr;
    action();
  }
}

void Step::Deactivate() {
  if (startListenerRegistered) Bus().RemoveListener(*StepData->StartEvent, shared_from_this(), &Step::HandleStartEvent);
  if (endListenerRegistered) Bus().RemoveListener(*StepData->EndEvent, shared_from_this(), &Step::HandleEndEvent);
  startListenerRegistered = false;
  endListenerRegistered = false;
  RemoveDelayListeners();
  // After this, a late OnEnd, such as one from a popup button, no longer completes the step.
  completeCallback = nullptr;
}

void Step::RemoveDelayListeners() {
  if (delayArrowRegistered)
    Bus().RemoveListener(*StepData->DelayPopupUntilEvent, shared_from_this(), &Step::HandleDelayArrow);
  if (delayPopupRegistered)
    Bus().RemoveListener(*StepData->DelayPopupUntilEvent, shared_from_this(), &Step::HandleDelayPopup);
  delayArrowRegistered = false;
  delayPopupRegistered = false;
}

// ---- tips

Tip::TutorialTipInstance(std::shared_ptr<const Common::TutorialTip> tipData) : TipData(std::move(tipData)) {}

void Tip::Register() {
  // Repeated calls add one listener. A tip without a start event never listens.
  if (startListenerRegistered || !TipData->StartEvent) return;
  Bus().AddListener(*TipData->StartEvent, shared_from_this(), &Tip::HandleStartEvent);
  startListenerRegistered = true;
}

void Tip::HandleStartEvent(std::string_view, Object*, const std::any&) {
  if (!startListenerRegistered || finished) return;
  auto player = TownSession::Current().Player();
  // The listener stays in place, so a tip that comes too early gets another chance: with a
  // requirement of 5, the event is ignored at level 4 and triggers the tip when sent again at
  // level 5.
  if (!player || player->Level() < TipData->LevelRequirement) return;
  auto keepAlive = shared_from_this();
  // Runs a copy, so the handler may replace or clear TriggerEvent while it is being called.
  if (auto trigger = TriggerEvent) trigger(keepAlive);
}

void Tip::Display() {
  if (auto* ui = UIManager::Instance()) ui->ShowFlashText(TipData->Message);
  // Without an end event the tip completes even if there was no UI manager to show its text.
  if (!TipData->EndEvent) {
    Complete();
    return;
  }
  if (endListenerRegistered) return;
  Bus().AddListener(*TipData->EndEvent, shared_from_this(), &Tip::HandleEndEvent);
  endListenerRegistered = true;
}

void Tip::HandleEndEvent(std::string_view, Object*, const std::any&) {
  if (!endListenerRegistered) return;
  Complete();
}

void Tip::Complete() {
  if (finished) return;
  // Set before EndEvent is called, so a nested call reports nothing twice. The start listener may
  // remain until Deactivate, but HandleStartEvent ignores a finished tip.
  finished = true;
  auto keepAlive = shared_from_this();
  if (endListenerRegistered) Bus().RemoveListener(*TipData->EndEvent, keepAlive, &Tip::HandleEndEvent);
  endListenerRegistered = false;
  if (auto ended = EndEvent) ended(keepAlive);
}

// Only stops listening: the tip is not marked finished and EndEvent is not called.
void Tip::Deactivate() {
  if (startListenerRegistered) Bus().RemoveListener(*TipData->StartEvent, shared_from_this(), &Tip::HandleStartEvent);
  if (endListenerRegistered) Bus().RemoveListener(*TipData->EndEvent, shared_from_this(), &Tip::HandleEndEvent);
  startListenerRegistered = false;
  endListenerRegistered = false;
}

}  // namespace Orrindel::Client
