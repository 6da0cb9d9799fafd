/*
 * Supplies identity, server addresses, alerts, the loading widget, input control and the signed-in
 * player by forwarding to the framework's managers and the session controller. The getters read
 * their source on each call, so callers see the current configuration. UI and input instances are
 * tested for null before use, because they may be absent while the scene is starting or closing.
 */
#include "client/session/framework_request_services.h"

#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/config/platform_utils.h"
#include "client/framework/ui/input_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"

namespace Orrindel::Client {

std::string FrameworkRequestServices::DeviceId() { return DeviceUtils::CachedDeviceId(); }
std::string FrameworkRequestServices::VersionHash() { return ConfigurationManager::Instance().VersionHash(); }
// The configuration's address is optional; a missing one becomes an empty string, so callers must
// test for empty before building a request from it.
std::string FrameworkRequestServices::RestApiUrl() {
  return ConfigurationManager::Instance().RESTAPIServerURL().value_or("");
}
std::string FrameworkRequestServices::HandshakeServerUrl() {
  return ConfigurationManager::Instance().HandshakeServerURL();
}
bool FrameworkRequestServices::IsDevelopmentBuild() { return ConfigurationManager::Instance().IsDevelopmentBuild(); }
// An unknown platform is likewise reported as an empty string.
std::string FrameworkRequestServices::PlatformIdentifier() {
  return PlatformUtils::RuntimePlatformIdentifier().value_or("");
}
std::string FrameworkRequestServices::SupportEmail() { return kSupportEmail; }

void FrameworkRequestServices::ShowAlert(const std::string& title, const std::string& message,
                                         const std::string& okLabel, std::function<void()> okAction,
                                         const std::string& cancelLabel, std::function<void()> cancelAction) {
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert(title, message, okLabel, std::move(okAction), cancelLabel, std::move(cancelAction), true);
}
void FrameworkRequestServices::ShowUnrecoverableAlert(const std::string& title, const std::string& message) {
  if (UIManager* ui = UIManager::Instance()) ui->ShowUnrecoverableAlert(title, message);
}
// Does nothing without a UI manager, so a call that comes too early is not remembered for later.
void FrameworkRequestServices::ToggleLoadingWidget(bool show) {
  if (UIManager* ui = UIManager::Instance()) ui->ToggleLoadingWidget(show);
}
void FrameworkRequestServices::DisableInput() {
  if (InputManager* input = InputManager::Instance()) input->DisableInput();
}
void FrameworkRequestServices::EnableInput() {
  if (InputManager* input = InputManager::Instance()) input->EnableInput();
}
// Goes through the static getter, which gives null when the controller is gone.
std::shared_ptr<Common::Player> FrameworkRequestServices::SignedInPlayer() { return GameController::GetPlayer(); }
void FrameworkRequestServices::SetHandshakeData(const ApplicationHandshakeResponse& reply) {
  ConfigurationManager::Instance().SetHandshakeData(reply);
}

}  // namespace Orrindel::Client
