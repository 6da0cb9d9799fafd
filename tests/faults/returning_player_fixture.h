// The whole game for a device that signed in before, so that a launch goes straight to the town, with the
// waits and alert readers that fault tests share. Alerts are left open for the test to read and answer.
#pragma once

#include <chrono>
#include <thread>

#include "client/framework/config/device_utils.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/vovoru_vovizav.h"
#include "client/session/game_controller.h"
#include "e2e/road_fixture.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client::Testing {

class ReturningPlayerFixture : public RoadFixture {
 protected:
  static constexpr const char* kDevice = "faults-returning-device";

  void StartServer() override {
    RoadFixture::StartServer();
    SignInBeforeLaunch();
  }
  // A player whose hero is made, so that start-up goes to the town rather than to a new player's story.
  void SignInBeforeLaunch() { RoadFixture::SignInBeforeLaunch(kDevice, "Faultless"); }

  // Frames, without answering alerts, until `condition` holds.
  bool Wait(const std::function<bool()>& condition, int frames = 3000) {
    return app->WaitUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        frames);
  }
  static BaseAlert* Alert() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentAlert() : nullptr;
  }
  static std::string Text(const Platform::Handle<Platform::Label>& label) { return label ? label->Text : ""; }
  static bool AlertTitled(std::string_view title) { return Alert() && Text(Alert()->title) == title; }
  bool InTownOnline() const { return InPlace("town_hall") && InRoom("town_hall"); }
  static VovoruVovizav* RoomClient() {
    GameController* controller = GameController::Instance();
    return controller ? controller->GetVovoruVovizav() : nullptr;
  }
};

// The same player against a server on fixed ports, so that a test can kill it and start it again where the
// game looks for it.
class KillableServerFixture : public ReturningPlayerFixture {
 protected:
  void StartServer() override {
    server = Orrindel::Testing::ServerFixture::OnFixedPorts(root / "server");
    port = server->Context().HttpPort;
    SignInBeforeLaunch();
  }
  // Gone at once: its sockets close and its room peers hear nothing more.
  void KillServer() { server.reset(); }
  void RestartServer() { server = std::make_unique<Orrindel::Testing::ServerFixture>(root / "server", 7, port); }

  uint16_t port = 0;
};

}  // namespace Orrindel::Client::Testing
