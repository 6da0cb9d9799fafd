/*
 * Answers the request pipeline's questions and carries out its requests by forwarding to the
 * configuration, the device helpers, the UI and input managers and the session controller. Values
 * are looked up on each call, so a changed configuration shows at once. The managers are reached
 * through instances that may be absent, and each use tests for that first.
 */
#include "client/session/framework_request_host.h"

#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/config/platform_utils.h"
#include "client/framework/ui/input_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"

namespace Orrindel::Client {

std::string FrameworkRequestHost::DeviceId() { return DeviceUtils::CachedDeviceId(); }
std::string FrameworkRequestHost::VersionHash() { return ConfigurationManager::Instance().VersionHash(); }
// An address that the configuration does not have yet comes back as an empty string, not as an
// error.
std::string FrameworkRequestHost::RestApiUrl() {
  return ConfigurationManager::Instance().RESTAPIServerURL().value_or("");
}
std::string FrameworkRequestHost::HandshakeServerUrl() { return ConfigurationManager::Instance().HandshakeServerURL(); }
bool FrameworkRequestHost::IsDevelopmentBuild() { return ConfigurationManager::Instance().IsDevelopmentBuild(); }
std::string FrameworkRequestHost::PlatformIdentifier() {
  return PlatformUtils::RuntimePlatformIdentifier().value_or("");
}
std::string FrameworkRequestHost::SupportEmail() { return kSupportEmail; }

void FrameworkRequestHost::ShowAlert(const std::string& title, const std::string& message, const std::string& okLabel,
                                     std::function<void()> okAction, const std::string& cancelLabel,
                                     std::function<void()> cancelAction) {
  UIManager* ui = UIManager::Instance();
  // With no UI manager nobody can answer the alert, so it counts as cancelled at once and the
  // caller is not left waiting.
  if (!ui) {
    if (cancelAction) cancelAction();
    return;
  }
  // Copied before the call below, which moves cancelAction away; the copy is what AfterAlert gets
  // when ShowAlert returns false.
  std::function<void()> dropped = cancelAction;
  if (!ui->ShowAlert(title, message, okLabel, std::move(okAction), cancelLabel, std::move(cancelAction), true))
    ui->AfterAlert(std::move(dropped));
}
void FrameworkRequestHost::ShowUnrecoverableAlert(const std::string& title, const std::string& message) {
  if (UIManager* ui = UIManager::Instance()) ui->ShowUnrecoverableAlert(title, message);
}
void FrameworkRequestHost::ToggleLoadingWidget(bool show) {
  if (UIManager* ui = UIManager::Instance()) ui->ToggleLoadingWidget(show);
}
void FrameworkRequestHost::DisableInput() {
  if (InputManager* input = InputManager::Instance()) input->DisableInput();
}
void FrameworkRequestHost::EnableInput() {
  if (InputManager* input = InputManager::Instance()) input->EnableInput();
}
// Null when there is no session controller or nobody is signed in yet.
std::shared_ptr<Common::Player> FrameworkRequestHost::SignedInPlayer() { return GameController::GetPlayer(); }
void FrameworkRequestHost::SetHandshakeData(const ApplicationHandshakeResponse& reply) {
  ConfigurationManager::Instance().SetHandshakeData(reply);
}

}  // namespace Orrindel::Client
