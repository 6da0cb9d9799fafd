// A scene with the delivery's links pointed at a scripted server, a signed-in player, a stored-settings file and
// a data folder of the test's own, and a clock the test sets. Frames step the scene and the requests together.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../net/request_recorder.h"
#include "../../screen_support.h"
#include "base/date_time.h"
#include "base/file_io.h"
#include "base/json.h"
#include "base/log.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/mixpanel_component.h"
#include "client/session/analytics/service_links.h"
#include "common/player/player.h"
#include "platform/device/stored_settings.h"
#include "support/fresh_folder.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct AnalyticsFixture : ::testing::Test {
  std::filesystem::path root = Orrindel::Testing::FreshFolder("analytics");
  std::filesystem::path dataFolder = root / "data";
  Orrindel::Testing::TestApp app;
  Orrindel::Testing::ScriptedHttpServer http;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  ServerRequestManager manager{services};
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();
  bool developmentBuild = false;
  int64_t unixNow = 1'000'000;
  std::vector<std::string> logged;
  Log::Watch watch{[this](Log::Level, std::string_view line) { logged.emplace_back(line); }};

  void SetUp() override {
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    Clock::SetSource([this] { return DateTime::FromUnixSeconds(unixNow); });
    services->Url = http.Url();
    player->Id = 4242;
    player->SetName("Ayla");
    player->SetLevel(7);
    ServiceLinks::LocalPlayer = [this] { return player; };
    ServiceLinks::Server = [this] { return &manager; };
    ServiceLinks::IsDevelopmentBuild = [this] { return developmentBuild; };
    ServiceLinks::SessionAlive = [] { return true; };
    ServiceLinks::DataFolder = [this] { return dataFolder; };
  }
  void TearDown() override {
    ServiceLinks::Reset();
    Clock::SetSource({});
  }

  // Frames for the scene and the requests together, until `done` holds.
  bool Run(const std::function<bool()>& done, int frames = 600) { return RunFrames(app, manager, done, frames); }
  // A few frames in which nothing is awaited: what was sent by then has arrived.
  void Settle(int frames = 20) {
    Run([] { return false; }, frames);
  }

  void ScriptOk(int count = 1) {
    for (int i = 0; i < count; ++i) http.Script({200, R"({"data":{"status":"ok"}})"});
  }
  // The requests to `path`, their bodies read as JSON.
  std::vector<Json> Bodies(const std::string& path) {
    std::vector<Json> bodies;
    for (const auto& request : http.Requests())
      if (request.Target.find(path) != std::string::npos) bodies.push_back(Json::Parse(request.Body));
    return bodies;
  }
  // The event names of one "analytics/track" body, in order.
  static std::vector<std::string> EventNames(const Json& body) {
    std::vector<std::string> names;
    for (const Json& event : body["payload"].AsArray()) names.push_back(event["event"].AsString());
    return names;
  }
  bool Logged(std::string_view text) const {
    for (const auto& line : logged)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace Orrindel::Client::Testing
