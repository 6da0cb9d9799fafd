// The guild screens' scene: a main canvas with its UI manager on the game's content and theme, the sample
// world's tuning, a signed-in player, and a request manager whose replies come from a scripted server. Sprites
// load by asset name from the content folders that the bundles pack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../net/request_recorder.h"
#include "../screen_support.h"
#include "client/collection/collection_links.h"
#include "client/framework/framework_components.h"
#include "client/guild/guild_components.h"
#include "client/guild/guild_links.h"
#include "client/net/server_request_manager.h"
#include "common/player/player.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct GuildFixture : ::testing::Test {
  Orrindel::Testing::TestApp app{{.Width = 1280, .Height = 720, .Resources = {kContent}}};
  Platform::Scene& scene = app.GetScene();
  UIManager* ui = nullptr;
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();
  Orrindel::Testing::ScriptedHttpServer http;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  ServerRequestManager manager{services};

  void SetUp() override {
    RegisterFrameworkComponents();
    RegisterGuildComponents();
    Common::Tuning::SetCurrentTuning(SampleTuning());
    ui = &AddMainCanvas(app);
    player->Id = 7;
    player->SetName("Ayla");
    player->SetLevel(5);
    services->Url = http.Url();
    GuildLinks::LocalPlayer = [this] { return player; };
    GuildLinks::Server = [this] { return &manager; };
    CollectionLinks::TryLoadSprite = ContentSprites(app);
  }
  void TearDown() override {
    GuildLinks::LocalPlayer = {};
    GuildLinks::Server = {};
    GuildLinks::ShowPlayerProfile = {};
    CollectionLinks::TryLoadSprite = {};
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  // A guild record as the server writes it.
  static std::shared_ptr<Common::Guild> MakeGuild(uint32_t id, const std::string& name, Common::GuildPrivacy privacy,
                                                  int members = 3, const char* banner = "banner_azure_star") {
    Json record = Json::MakeObject();
    record.Set("Id", id);
    record.Set("Name", name);
    record.Set("Description", "A fine guild.");
    record.Set("Privacy", static_cast<int>(privacy));
    record.Set("MemberCount", members);
    record.Set("banner", banner);
    return std::make_shared<Common::Guild>(FromJson<Common::Guild>(record));
  }
  void JoinAs(const std::shared_ptr<Common::Guild>& guild, Common::GuildMemberStatus status) {
    player->JoinGuild(guild, status);
  }
  // A player record of the guild as the member list gives it.
  static Json MemberJson(uint32_t id, const std::string& name, uint32_t guildId, int status, int trophies = 100) {
    return Json(Json::Object{
        {"Id", id},
        {"Name", name},
        {"Level", 4},
        {"Trophies", trophies},
        {"LastSeenAt", DateTime::UtcNow().ToIso8601()},
        {"GuildMembership", Json(Json::Object{{"Guild", Json(Json::Object{{"Id", guildId}})}, {"Status", status}})}});
  }
  static std::string Data(const Json& data) { return Json(Json::Object{{"data", data}}).Dump(); }
  void Reply(const Json& data) { http.Script({200, Data(data)}); }
  static std::string Ok() { return Data(Json(Json::Object{{"Status", "ok"}})); }

  // Frames for the screens and the requests together, until `done` holds.
  bool Run(const std::function<bool()>& done) { return RunFrames(app, manager, done); }
  bool Settle() {
    return Run([this] { return manager.ActiveRequestCount() == 0; });
  }
  // Taps the open alert's confirm button (its label may also name a control behind it).
  void ConfirmAlert() {
    ASSERT_NE(ui->CurrentAlert(), nullptr);
    app.Tap(*ui->CurrentAlert()->okButtonGO);
  }
  using Recorder = EventRecorder;
};

}  // namespace Orrindel::Client::Testing
