// A main canvas with a UI manager on the game's content and theme, the sample world's tuning, a signed-in player
// and a request manager talking to a scripted HTTP server. The arena's links point at these; every borrowed
// screen records what it was asked to show.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../net/request_recorder.h"
#include "../screen_support.h"
#include "client/arena/arena_links.h"
#include "client/collection/collection_links.h"
#include "client/framework/framework_components.h"
#include "client/net/server_request_manager.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct ArenaFixture : ::testing::Test {
  Orrindel::Testing::TestApp app{{.Width = 1280, .Height = 720, .Resources = {kContent}}};
  Platform::Scene& scene = app.GetScene();
  Platform::Node* canvas = nullptr;
  UIManager* ui = nullptr;
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();
  Orrindel::Testing::ScriptedHttpServer http;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  ServerRequestManager manager{services};

  // What the borrowed screens and the session were asked to do.
  std::vector<std::shared_ptr<Common::Player>> profilesShown;
  std::vector<uint32_t> profilesLoaded;
  std::vector<std::shared_ptr<Common::Guild>> guildsShown;
  std::vector<std::string> analytics;
  std::vector<std::string> tutorialEvents;

  void SetUp() override {
    RegisterFrameworkComponents();
    Common::Tuning::SetCurrentTuning(SampleTuning());
    ui = &AddMainCanvas(app);
    canvas = &ui->GetNode();
    services->Url = http.Url();
    player->Id = 7;
    player->SetName("Ayla");
    player->SetLevel(5);

    ArenaLinks::LocalPlayer = [this] { return player; };
    ArenaLinks::Server = [this] { return &manager; };
    ArenaLinks::LocalCharacter = [] { return nullptr; };
    ArenaLinks::IsDevelopmentBuild = [] { return false; };
    ArenaLinks::TrySprite = ContentSprites(app);
    // The card views load their pictures through the collection's links.
    CollectionLinks::LocalPlayer = [this] { return player; };
    CollectionLinks::TryLoadSprite = ArenaLinks::TrySprite;
    ArenaLinks::SendAnalytics = [this](const std::string& field, bool) { analytics.push_back(field); };
    ArenaLinks::SendTutorialEvent = [this](const std::string& name, Object*) { tutorialEvents.push_back(name); };
    ArenaLinks::IsTutorialActive = [] { return false; };
    ArenaLinks::OpenPlayerProfile = [this](std::shared_ptr<Common::Player> p) { profilesShown.push_back(p); };
    ArenaLinks::OpenPlayerProfileById = [this](uint32_t id) { profilesLoaded.push_back(id); };
    ArenaLinks::OpenGuildInfo = [this](std::shared_ptr<Common::Guild> g) { guildsShown.push_back(g); };
    ArenaLinks::SpawnGuildBanner = {};
  }
  void TearDown() override {
    CollectionLinks::LocalPlayer = {};
    CollectionLinks::TryLoadSprite = {};
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  // Frames for the screens and the requests together, until `done` holds.
  bool Run(const std::function<bool()>& done, int frames = 600) { return RunFrames(app, manager, done, frames); }

  static std::shared_ptr<Common::Guild> MakeGuild(uint32_t id, const std::string& name, const std::string& banner) {
    Json json = Json::MakeObject();
    json.Set("Id", Json(id));
    json.Set("Name", Json(name));
    json.Set("banner", Json(banner));
    return std::make_shared<Common::Guild>(FromJson<Common::Guild>(json));
  }
};

}  // namespace Orrindel::Client::Testing
