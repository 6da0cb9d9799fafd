// The client that hosts the request pipeline, as the pipeline sees it: the device's identity, the build, the
// REST address, the screen's alerts, the loading widget, input suspension and the signed-in player. In the game
// it is FrameworkRequestHost, which hands each call to the framework's managers one for one. It is a seam on
// purpose, for two reasons. The signed-in player and the session's configuration belong to the session
// controller, which owns the request manager; reaching them from here would turn the layers upside down. And
// the pipeline's own tests and its fuzzing run thousands of requests against scripted servers with no window;
// they need to see every alert the pipeline asks for, even the ones the UI manager would drop because another
// alert is open. Everything here runs on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

struct ApplicationHandshakeResponse;

struct RequestHost {
  virtual ~RequestHost() = default;

  virtual std::string DeviceId() = 0;
  virtual std::string VersionHash() = 0;
  virtual std::string RestApiUrl() = 0;  // known once the application handshake is done
  virtual std::string HandshakeServerUrl() = 0;
  virtual bool IsDevelopmentBuild() = 0;
  // "iOS", "Android" or "Standalone"; empty on a platform of none of those.
  virtual std::string PlatformIdentifier() = 0;
  virtual std::string SupportEmail() = 0;

  // An ordinary alert with one confirming button; the cancel button shows only when it has an action. While
  // another alert is open this one is dropped, and its cancel action runs once that alert has gone: the caller of
  // a request that failed for good learns so even when its alert could not be shown.
  virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& okLabel,
                         std::function<void()> okAction, const std::string& cancelLabel,
                         std::function<void()> cancelAction) = 0;
  // An alert without buttons; the app stays behind it.
  virtual void ShowUnrecoverableAlert(const std::string& title, const std::string& message) = 0;
  virtual void ToggleLoadingWidget(bool show) = 0;
  virtual void DisableInput() = 0;
  virtual void EnableInput() = 0;

  // The player of this session, or null before the game handshake.
  virtual std::shared_ptr<Common::Player> SignedInPlayer() = 0;
  // Applies the new configuration of an application handshake.
  virtual void SetHandshakeData(const ApplicationHandshakeResponse& reply) = 0;
};

}  // namespace Orrindel::Client
