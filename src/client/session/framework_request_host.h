// The game's host of the request pipeline: identity and addresses from the configuration and the
// device, alerts and the loading widget through the UI manager, input through the input manager, and the
// session's player. Made by the session controller together with its REST client.
#pragma once

#include "client/net/request_host.h"

namespace Orrindel::Client {

class FrameworkRequestHost final : public RequestHost {
 public:
  // The address that players write to when something goes wrong.
  static constexpr const char* kSupportEmail = "support@orrindel.example";

  std::string DeviceId() override;
  std::string VersionHash() override;
  std::string RestApiUrl() override;
  std::string HandshakeServerUrl() override;
  bool IsDevelopmentBuild() override;
  std::string PlatformIdentifier() override;
  std::string SupportEmail() override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& okLabel,
                 std::function<void()> okAction, const std::string& cancelLabel,
                 std::function<void()> cancelAction) override;
  void ShowUnrecoverableAlert(const std::string& title, const std::string& message) override;
  void ToggleLoadingWidget(bool show) override;
  void DisableInput() override;
  void EnableInput() override;
  std::shared_ptr<Common::Player> SignedInPlayer() override;
  void SetHandshakeData(const ApplicationHandshakeResponse& reply) override;
};

}  // namespace Orrindel::Client
