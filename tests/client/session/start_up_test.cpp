// The first scene of the game against a local server: the maker's intro, the splash with its status and bar, and
// the load chain through the handshakes, the content and the services into the town.
#include <gtest/gtest.h>

#include <thread>

#include "client/client_components.h"
#include "client/content/content_manager.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/config/settings_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/first_scene.h"
#include "client/session/game_controller.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "platform/device/stored_settings.h"
#include "platform/graphics/screen.h"
#include "platform/net/http_client.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "support/server_fixture.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct StartUpTest : ::testing::Test {
  std::filesystem::path root = Orrindel::Testing::FreshFolder("start-up");
  std::filesystem::path packed = ORRINDEL_PACKED_DIR;
  std::unique_ptr<Orrindel::Testing::ServerFixture> server;
  std::unique_ptr<Orrindel::Testing::TestApp> app;
  Bootstrap* bootstrap = nullptr;

  // With a server the chain runs; without one the first request keeps retrying behind the splash.
  void Start(bool withServer) {
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    if (withServer && !server) server = std::make_unique<Orrindel::Testing::ServerFixture>(root / "server");
    ConfigurationManager::Instance().SetHandshakeServerURL(server ? server->Url() : "http://127.0.0.1:9");
    app = std::make_unique<Orrindel::Testing::TestApp>(
        Orrindel::Testing::TestApp::Options{.Width = 1280,
                                            .Height = 720,
                                            .Resources = {packed / "Resources"},
                                            .Bundles = packed / "StreamingAssets" / "AssetBundles" / "Standalone"});
    RegisterClientComponents();
    ContentManager::SetStreamingAssetsPath(packed / "StreamingAssets");
    app->GetAssets().SetTheme("default");
    SpawnFirstScene(app->GetAssets(), app->GetScene());
    bootstrap = Bootstrap::Instance();
  }
  void TearDown() override {
    app.reset();
    server.reset();
    std::filesystem::remove_all(root);
  }
  // The game handshake of an earlier launch, which created the device's player, and the naming of its hero: a
  // player never named is new, and starts with the story.
  void SignInOnce(const std::string& deviceId) {
    Platform::HttpClient http;
    auto post = [&](const std::string& path, const Platform::HttpHeaders& headers, const std::string& body) {
      auto transfer = http.Send({.Method = "POST", .Url = server->Url() + path, .Headers = headers, .Body = body});
      for (int i = 0; i < 5000 && !transfer->IsDone(); ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      ASSERT_TRUE(transfer->IsDone());
      ASSERT_EQ(transfer->Response().Code, 200) << transfer->Response().Body;
    };
    post("/handshake", {{"Content-Type", "application/json"}},
         R"({"deviceId":")" + deviceId + R"(","platform":"Standalone"})");
    post("/players/name/update", {{"Content-Type", "application/json"}, {"apikey", deviceId}}, R"({"name":"Rowan"})");
  }
  // A device that signed in on an earlier launch starts the game again against the local server.
  void StartReturningPlayer(const std::string& deviceId) {
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    server = std::make_unique<Orrindel::Testing::ServerFixture>(root / "server");
    DeviceUtils::SetCachedDeviceId(deviceId);
    SignInOnce(deviceId);
    Start(true);
  }
  // Frames paced for the server's thread and the worker threads.
  bool Until(const std::function<bool()>& condition, int frames = 1200) {
    return app->WaitUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return condition();
        },
        frames);
  }
};

TEST_F(StartUpTest, TheMakersIntroEndsInTheSplashWithItsStatusAndBar) {
  Start(false);
  ASSERT_NE(bootstrap, nullptr);
  app->Step();
  EXPECT_FALSE(bootstrap->SplashShown()) << "the maker's intro plays first";
  EXPECT_EQ(bootstrap->Status(), "Logging in...");
  ASSERT_TRUE(Until([&] { return bootstrap->SplashShown(); }, 400));
  app->Step(2);
  app->SaveScreenshot("start_up_splash");
  EXPECT_EQ(bootstrap->Status(), "Logging in...") << "the handshake is still being tried";

  // The new-player flow shows its story and hero creation over the splash; while a place is joined, the splash
  // covers whatever the UI manager still holds (a popup playing its close, the next place's HUD), out of sight
  // and out of reach.
  Platform::Node& held = app->GetScene().CreateNode("Held", UIManager::Instance()->GetNode().FindChild("UIs"));
  held.AddComponent<Platform::UiRect>().Stretch();
  held.AddComponent<Platform::Image>();
  auto hitAtCentre = [&] {
    auto hit = app->App().Events().HitTest(Platform::Screen::Size() * 0.5);
    return hit ? hit->Target->Path() : std::string("nothing");
  };
  EXPECT_EQ(hitAtCentre(), "MainCanvas/UIs/Held") << "a UI of the new-player flow went under the splash";
  Common::GlobalEventManager::Instance().SendEvent(UIPopup::JoinDungeonEvent, nullptr);
  EXPECT_EQ(bootstrap->Status(), "Joining...");
  EXPECT_NE(hitAtCentre().find("MainCanvas/Splash"), std::string::npos)
      << "a tap on the splash reached " << hitAtCentre();
  // Hidden, then shown again by the intro's end as in the new-player flow: behind the UIs once more.
  bootstrap->HideSplash();
  Common::GlobalEventManager::Instance().SendEvent(VarnSplashScreen::FinishedEvent, nullptr);
  ASSERT_TRUE(bootstrap->SplashShown());
  EXPECT_EQ(hitAtCentre(), "MainCanvas/UIs/Held") << "the splash stayed over the UIs after the join";
}

// A returning player: this device signed in once before, so the chain goes straight to the town.
TEST_F(StartUpTest, TheLoadChainSignsInLoadsEverythingAndJoinsTheTown) {
  StartReturningPlayer("start-up-test-device");
  GameController* controller = GameController::Instance();
  ASSERT_TRUE(Until([&] {
    auto* room = controller->GetVovoruVovizav();
    return room && (room->ActorNumber() > 0 || room->IsOffline());
  }));
  ASSERT_NE(GameController::GetPlayer(), nullptr);
  EXPECT_NE(Common::Tuning::CurrentTuning(), nullptr);
  EXPECT_TRUE(ContentManager::Instance()->AssetsLoaded());
  EXPECT_EQ(controller->GetDungeon()->Instance.DefinitionId, "town_hall");
  EXPECT_FALSE(bootstrap->NewPlayer());

  // The town was reached before the maker's intro ended: its end leaves the town in view.
  ASSERT_TRUE(Until([&] { return !bootstrap->SplashShown(); })) << "the splash stayed over the town";
  Common::GlobalEventManager::Instance().SendEvent(VarnSplashScreen::FinishedEvent, nullptr);
  app->Step(2);
  EXPECT_FALSE(bootstrap->SplashShown()) << "the intro's end covered the town with the splash";
}

// The lighter resume: both handshakes again, the tuning only when its version changed, and the town kept
// while its room stays connected.
TEST_F(StartUpTest, ResettingTheSessionRenewsThePlayerAndFetchesTheTuningOnlyForANewVersion) {
  StartReturningPlayer("reset-test-device");
  GameController* controller = GameController::Instance();
  ASSERT_TRUE(Until([&] {
    auto* room = controller->GetVovoruVovizav();
    return room && room->ActorNumber() > 0;
  }));
  int completed = 0;
  auto listener = Common::EventManager::HandleEventDelegate::Of(
      &completed, [&](std::string_view, Object*, const std::any&) { ++completed; });
  Common::GlobalEventManager::Instance().AddListener(GameController::HandshakeCompletedEvent, listener);

  auto tuning = Common::Tuning::CurrentTuning();
  auto player = GameController::GetPlayer();
  auto* room = controller->GetVovoruVovizav();
  Promise<void> reset = controller->ResetSessionState();
  ASSERT_TRUE(Until([&] { return !reset.IsPending(); }));
  EXPECT_TRUE(reset.IsResolved());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Common::Tuning::CurrentTuning(), tuning) << "the same version: no new tuning";
  ASSERT_NE(GameController::GetPlayer(), nullptr);
  EXPECT_NE(GameController::GetPlayer(), player) << "the player comes from the new handshake";
  EXPECT_EQ(controller->GetVovoruVovizav(), room) << "a connected town stays as it is";

  SettingsManager::ServerSettings->TuningVersionId += 1;  // as if the server had moved on since
  Promise<void> again = controller->ResetSessionState();
  ASSERT_TRUE(Until([&] { return !again.IsPending(); }));
  EXPECT_TRUE(again.IsResolved());
  EXPECT_EQ(completed, 2);
  EXPECT_NE(Common::Tuning::CurrentTuning(), tuning) << "another version: the tuning is fetched again";
  Common::GlobalEventManager::Instance().RemoveListener(GameController::HandshakeCompletedEvent, listener);
}

}  // namespace Orrindel::Client::Testing
