/*
 * Recomputes a button's enabled state from the tutorial controller on the first frame and whenever
 * the tutorial advances or completes. The events only say that something changed; the state itself
 * is always read from the controller.
 */
#include "client/town/tutorial/tutorial_button_suppressor.h"

#include <algorithm>

#include "client/town/tutorial/tutorial_controller.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void TutorialButtonSuppressor::OnCreated() { button = Platform::HandleOf(GetNode().Find<Platform::Button>()); }

void TutorialButtonSuppressor::OnFirstFrame() {
  // Must be read before UpdateButtonState first writes to the button. Until then the started flag
  // turns away events, which would otherwise apply the default initialState.
  if (button) initialState = button->Enabled();
  started = true;
  UpdateButtonState();
}

void TutorialButtonSuppressor::OnEnabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(TutorialController::TutorialAdvanceEvent, Platform::HandleOf(this),
                  &TutorialButtonSuppressor::OnTutorialChanged);
  bus.AddListener(TutorialController::TutorialCompleteEvent, Platform::HandleOf(this),
                  &TutorialButtonSuppressor::OnTutorialChanged);
}

void TutorialButtonSuppressor::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  // Event, handle and method repeat those given in OnEnabled, so that each registration is undone.
  bus.RemoveListener(TutorialController::TutorialAdvanceEvent, Platform::HandleOf(this),
                     &TutorialButtonSuppressor::OnTutorialChanged);
  bus.RemoveListener(TutorialController::TutorialCompleteEvent, Platform::HandleOf(this),
                     &TutorialButtonSuppressor::OnTutorialChanged);
}

void TutorialButtonSuppressor::OnTutorialChanged(std::string_view, Object*, const std::any&) { UpdateButtonState(); }

void TutorialButtonSuppressor::UpdateButtonState() {
  if (!button || !started) return;
  auto* controller = TutorialController::Instance();
  bool active = controller && controller->IsTutorialActive();
  if (active && !ActionName.empty()) {
    // Kept in a local because PermittedActions returns a new vector per call, and both iterators
    // must come from the same one.
    auto permitted = controller->PermittedActions();
    button->SetEnabled(std::ranges::find(permitted, ActionName) != permitted.end());
  } else {
    // Covers two cases: a running tutorial with an empty ActionName gives off, and no running
    // tutorial gives the initial state back.
    button->SetEnabled(!active && initialState);
  }
}

}  // namespace Orrindel::Client
