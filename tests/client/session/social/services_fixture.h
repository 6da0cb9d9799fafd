// A main canvas with a UI manager on the game's content and theme, the sample world's tuning, a signed-in
// player, and the services' links pointed at a scripted server. Frames step the scene and the requests
// together; the platform's stand-ins start fresh in every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../net/request_recorder.h"
#include "../../screen_support.h"
#include "client/framework/framework_components.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/service_links.h"
#include "common/player/player.h"
#include "platform/device/stored_settings.h"
#include "platform/services/game_services.h"
#include "platform/services/social_network.h"
#include "support/fresh_folder.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct ServicesFixture : ::testing::Test {
  std::filesystem::path root = Orrindel::Testing::FreshFolder("services");
  Orrindel::Testing::TestApp app{{.Width = 1280, .Height = 720, .Resources = {kContent}}};
  // Members are built in declaration order, so the app has to stand above this reference and the
  // recorder above the manager that takes it.
  Platform::Scene& scene = app.GetScene();
  UIManager* ui = nullptr;
  Orrindel::Testing::ScriptedHttpServer http;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  ServerRequestManager manager{services};
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();
  // The service links write here instead of restarting the game, so a test reads a restart as a
  // count.
  int restarts = 0;
  int restartTimeout = 10;
  bool developmentBuild = false;

  void SetUp() override {
    // Settings are kept in this test's own folder, so no stored value reaches it from another
    // test.
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    Platform::GameServices::Current().Reset();
    Platform::SocialNetwork::Current().Reset();
    RegisterFrameworkComponents();
    Common::Tuning::SetCurrentTuning(SampleTuning());
    ui = &AddMainCanvas(app);
    services->Url = http.Url();
    services->Player = player;
    player->Id = 4242;
    player->SetName("Ayla");
    player->SetLevel(7);
    // The links read the fixture's members when called, so a test may change the player or the
    // build flag after SetUp.
    ServiceLinks::LocalPlayer = [this] { return player; };
    ServiceLinks::Server = [this] { return &manager; };
    ServiceLinks::IsDevelopmentBuild = [this] { return developmentBuild; };
    // No session controller here: analytics stays quiet.
    ServiceLinks::SessionAlive = [] { return false; };
    ServiceLinks::DataFolder = [this] { return root / "data"; };
    ServiceLinks::RestartGame = [this] { ++restarts; };
    ServiceLinks::IncreaseRestartTimeout = [this](int seconds) { restartTimeout = seconds; };
  }
  // The links capture this fixture and would dangle after it, so they are dropped here. A derived
  // fixture clears its own hooks first and then calls this.
  void TearDown() override {
    ServiceLinks::Reset();
    ServiceLinks::ShowPlayerProfile = {};
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  bool Run(const std::function<bool()>& done, int frames = 600) { return RunFrames(app, manager, done, frames); }
  // The condition is never met, so the full number of frames runs. Tests use it before checking
  // that something did not happen.
  void Settle(int frames = 20) {
    Run([] { return false; }, frames);
  }

  // Wraps the payload as the server does on success: {"status":"ok"} goes out as
  // {"data":{"status":"ok"}}. Failures are scripted directly on the server, with their own code
  // and body.
  void Reply(const std::string& data) { http.Script({200, "{\"data\":" + data + "}"}); }
  void ReplyOk() { Reply(R"({"status":"ok"})"); }
  std::vector<Orrindel::Testing::RecordedRequest> RequestsTo(const std::string& path) {
    std::vector<Orrindel::Testing::RecordedRequest> found;
    // Matches the end of the target from a slash on: "systems/news" finds "/systems/news" under
    // any prefix, but not "/oldsystems/news" or a target with a query. The order of the recorded
    // requests is kept.
    for (const auto& request : http.Requests())
      if (request.Target.ends_with("/" + path)) found.push_back(request);
    return found;
  }
  static bool Shown(Platform::Node& from, const std::string& path) {
    // A missing node and a hidden one both give false, so a mistyped path looks like a hidden
    // control.
    Platform::Node* node = from.FindChild(path);
    return node && node->ActiveInHierarchy();
  }
  // Taps the control at `path` below `from` through the real input.
  void TapAt(Platform::Node& from, const std::string& path) {
    // A failed assertion leaves only this helper; the calling test goes on without the tap.
    Platform::Node* node = from.FindChild(path);
    ASSERT_NE(node, nullptr) << path;
    app.Tap(*node);
  }
};

}  // namespace Orrindel::Client::Testing
