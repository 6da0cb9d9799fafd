/*
 * Fills the labels, holds the two actions and turns an answer into one action followed by the
 * close. OnOK, OnCancel and Close each move their action into a local and empty both members
 * before running it, so an action that calls back into the alert finds nothing left to run.
 * CloseAlert comes last.
 */
#include "client/framework/ui/base_alert.h"

#include "client/framework/ui/ui_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void BaseAlert::Init(const std::string& titleText, const std::string& messageText, const std::string& okButtonTitle,
                     Action ok, const std::string& cancelButtonTitle, Action cancel) {
  if (title) title->SetText(titleText);
  if (message) message->SetText(messageText);
  if (okButtonLabel) okButtonLabel->SetText(okButtonTitle);
  if (cancelButtonLabel) cancelButtonLabel->SetText(cancelButtonTitle);
  okAction = std::move(ok);
  cancelAction = std::move(cancel);
  if (!cancelAction && cancelButtonGO) cancelButtonGO->Destroy();
  GetNode().SetLastSibling();
}

void BaseAlert::InitUnrecoverable(const std::string& titleText, const std::string& messageText) {
  Init(titleText, messageText, "OK", {}, "CANCEL", {});
  if (okButtonGO) okButtonGO->Destroy();
}

void BaseAlert::OnOK() {
  Action run = std::move(okAction);
  okAction = {};
  cancelAction = {};
  if (run) run();
  CloseAlert();
}

void BaseAlert::OnCancel() {
  Action run = std::move(cancelAction);
  okAction = {};
  cancelAction = {};
  if (run) run();
  CloseAlert();
}

void BaseAlert::Close() {
  Action run = cancelAction ? std::move(cancelAction) : std::move(okAction);
  // The state InitUnrecoverable leaves behind: both actions are empty, so the back key ends here.
  if (!run) return;
  okAction = {};
  cancelAction = {};
  run();
  CloseAlert();
}

void BaseAlert::CloseAlert() {
  // Taken before Remove, whose closed event may lead a listener to destroy this alert; no member
  // may be touched after that.
  auto self = Platform::HandleOf(this);
  if (UIManager* manager = UIManager::Instance()) manager->Remove(this);
  if (!self) return;
  double delay = 0;
  if (animator) {
    animator->Play("close");
    delay = animator->StateLength();
  }
  GetNode().Destroy(delay);
}

}  // namespace Orrindel::Client
