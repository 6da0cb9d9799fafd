// A request host for tests: fixed identity and addresses, and a record of every alert, widget toggle and
// input change that the request pipeline asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/net/request_host.h"
#include "client/net/server_request_manager.h"

namespace Orrindel::Testing {

struct RecordedAlert {
  std::string Title;
  std::string Message;
  std::string OkLabel;
  std::function<void()> OkAction;
  bool Unrecoverable = false;
  bool HasCancel = false;
};

class RequestRecorder : public Client::RequestHost {
 public:
  std::string Url;
  bool DevelopmentBuild = false;
  std::shared_ptr<Common::Player> Player;
  std::vector<RecordedAlert> Alerts;
  std::vector<bool> WidgetToggles;
  int InputDisables = 0;
  int InputEnables = 0;
  std::string LastHandshakeApiUrl;

  std::string DeviceId() override { return "device-1"; }
  std::string VersionHash() override { return "build-abc"; }
  std::string RestApiUrl() override { return Url; }
  std::string HandshakeServerUrl() override { return Url; }
  bool IsDevelopmentBuild() override { return DevelopmentBuild; }
  std::string PlatformIdentifier() override { return "Standalone"; }
  std::string SupportEmail() override { return "support@orrindel.example"; }
  void ShowAlert(const std::string& title, const std::string& message, const std::string& okLabel,
                 std::function<void()> okAction, const std::string&, std::function<void()> cancelAction) override {
    Alerts.push_back({title, message, okLabel, std::move(okAction), false, static_cast<bool>(cancelAction)});
  }
  void ShowUnrecoverableAlert(const std::string& title, const std::string& message) override {
    Alerts.push_back({title, message, "", {}, true, false});
  }
  void ToggleLoadingWidget(bool show) override { WidgetToggles.push_back(show); }
  void DisableInput() override { ++InputDisables; }
  void EnableInput() override { ++InputEnables; }
  std::shared_ptr<Common::Player> SignedInPlayer() override { return Player; }
  void SetHandshakeData(const Client::ApplicationHandshakeResponse& reply) override;
};

// Runs frames of `frameSeconds` engine time until `done` holds or ten real seconds have passed.
bool PumpRequests(Client::ServerRequestManager& manager, const std::function<bool()>& done, double frameSeconds = 0.02);

}  // namespace Orrindel::Testing
