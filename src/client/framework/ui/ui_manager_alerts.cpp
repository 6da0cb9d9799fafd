/*
 * Puts up plain and gem alerts through one shared slot, currentAlert, and holds work back until
 * that slot is free. Both kinds wrap the caller's actions so that the slot is emptied before the
 * action runs, then register the alert in the slot and on currentUIs. AfterAlert queues work, and
 * RunAfterAlert drains the queue for as long as no alert is up. The unrecoverable alert bypasses
 * all of this.
 */
#include "base/log.h"
#include "client/framework/ui/gem_alert.h"
#include "client/framework/ui/input_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "platform/ui/canvas.h"

namespace Orrindel::Client {

bool UIManager::ShowAlert(const std::string& title, const std::string& message, bool overrideCanvas) {
  return ShowAlert(title, message, "OK", {}, "CANCEL", {}, overrideCanvas);
}

bool UIManager::ShowAlert(const std::string& title, const std::string& message, const std::string& okTitle,
                          BaseAlert::Action okAction, const std::string& cancelTitle, BaseAlert::Action cancelAction,
                          bool overrideCanvas) {
  // One alert at a time: a second one is dropped with its actions, never queued.
  if (currentAlert) return false;
  // The actions run later, when the manager may be gone. The handle then tests false, and the
  // caller's action still runs.
  auto self = Platform::HandleOf(this);
  BaseAlert::Action ok = [self, okAction = std::move(okAction)] {
    // Emptied before the caller's action, so that an action which opens the next alert is not
    // turned away by the check above.
    if (self) self->currentAlert = {};
    if (okAction) okAction();
  };
  // Stays empty when the caller gave no cancel action, so Init receives an empty action and not a
  // wrapper around nothing.
  BaseAlert::Action cancel;
  if (cancelAction)
    cancel = [self, cancelAction = std::move(cancelAction)] {
      if (self) self->currentAlert = {};
      cancelAction();
    };
  Alert& alert = SpawnPrefab<Alert>(AlertTemplate);
  if (auto* canvas = alert.GetNode().Find<Platform::Canvas>(); canvas && overrideCanvas) {
    canvas->OverrideSorting = true;
    canvas->SortOrder = kAlertSortOrder;
  }
  alert.Init(title, message, okTitle, std::move(ok), cancelTitle, std::move(cancel));
  if (InputManager* input = InputManager::Instance()) input->EnableInput();
  currentAlert = Platform::HandleOf(static_cast<BaseAlert*>(&alert));
  currentUIs.push_back(Platform::HandleOf(&alert).As<ICloseableUI>());
  return true;
}

void UIManager::AfterAlert(std::function<void()> action) {
  if (action) afterAlert.push_back(std::move(action));
}

void UIManager::RunAfterAlert() {
  // One at a time: an action may open an alert of its own, which the rest then wait for.
  while (!currentAlert && !afterAlert.empty()) {
    // Taken off the queue before it runs, so an action that throws is not retried and one that
    // queues more work finds a consistent queue. With A, B and C waiting, if A opens an alert, B
    // and C stay for the next call.
    std::function<void()> action = std::move(afterAlert.front());
    afterAlert.pop_front();
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("[UIManager] An action waiting for an alert to close failed: {}", error.what());
    }
  }
}

void UIManager::ShowGemAlert(const std::string& title, const std::string& message, int gemCost,
                             BaseAlert::Action okAction, BaseAlert::Action cancelAction) {
  if (currentAlert) return;
  auto self = Platform::HandleOf(this);
  BaseAlert::Action ok = [self, okAction = std::move(okAction)] {
    if (self) self->currentAlert = {};
    if (okAction) okAction();
  };
  BaseAlert::Action cancel;
  if (cancelAction)
    cancel = [self, cancelAction = std::move(cancelAction)] {
      if (self) self->currentAlert = {};
      cancelAction();
    };
  GemAlert& alert = SpawnPrefab<GemAlert>(GemAlert::Template);
  alert.Init(title, message, gemCost, std::move(ok), std::move(cancel));
  if (InputManager* input = InputManager::Instance()) input->EnableInput();
  currentAlert = Platform::HandleOf(static_cast<BaseAlert*>(&alert));
  currentUIs.push_back(Platform::HandleOf(&alert).As<ICloseableUI>());
}

void UIManager::DismissAlert() {
  if (BaseAlert* alert = currentAlert.Get()) alert->OnCancel();
}

// Neither checks nor fills currentAlert, so it appears even while another alert is up, and
// DismissAlert does not reach it.
void UIManager::ShowUnrecoverableAlert(const std::string& title, const std::string& message) {
  Alert& alert = SpawnPrefab<Alert>(AlertTemplate);
  alert.InitUnrecoverable(title, message);
}

}  // namespace Orrindel::Client
