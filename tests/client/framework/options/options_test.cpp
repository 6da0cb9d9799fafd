/*
 * Drives the options popup in a running test application: a case stores settings or prepares a
 * game-services account, opens the popup, works its controls by taps, a drag or direct calls, then
 * compares the widgets with what was stored, requested or opened. Settings and sign-in come before
 * Open, because the cases check what the popup makes of a state that already exists. The developer
 * menu hook is static and shared by the whole run, so the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include "../../session/social/services_fixture.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/options/options_ui.h"
#include "client/session/social/facebook_friends_popup.h"
#include "client/session/social/recover_account_popup.h"
#include "common/data/dungeon_definition.h"
#include "platform/graphics/screen.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {
namespace {

class OptionsTest : public ServicesFixture {
 protected:
  // One test stores a lambda here that captures its local vector by reference. Left in place, the
  // hook would refer to a dead stack frame in later tests.
  void TearDown() override {
    OptionsUI::DeveloperTools::OpenDebugMenu = {};
    ServicesFixture::TearDown();
  }
  // The steps after spawning give the popup time to settle before its widgets are read or tapped.
  OptionsUI& Open() {
    auto& options = ui->SpawnPopup<OptionsUI>(OptionsUI::Template, true);
    app.Step(20);
    return options;
  }
  // The device id in the reply decides the outcome: one that differs from this device's brings up
  // the recovery button, while CachedDeviceId() keeps it hidden. The id is pasted into the JSON
  // unescaped, so it must hold no quotes or backslashes.
  void SignInElsewhere(const std::string& deviceId) {
    Platform::GameServices::Current().Account = Platform::GameServicesUser{"g-77", "AylaOnline", true};
    Platform::GameServices::Current().Authenticate({});
    Reply(R"({"DeviceId":")" + deviceId + R"(","Name":"Old Ayla","Level":23,"LastSeenAt":"2026-11-30T17:45:00Z"})");
  }
};

TEST_F(OptionsTest, TheControlsShowTheStoredSettingsAndTheDeveloperPanelStaysHiddenInARelease) {
  // Quarters are exact in binary, so a float widened to the slider's double still compares equal.
  // A value like 0.4f would widen to about 0.400000006 and fail against 0.4.
  DeviceUtils::SetMusicVolume(0.25f);
  DeviceUtils::SetSoundVolume(0.75f);
  DeviceUtils::SetLowPowerMode(true);
  OptionsUI& options = Open();
  EXPECT_DOUBLE_EQ(options.musicSlider->Value(), 0.25);
  EXPECT_DOUBLE_EQ(options.soundSlider->Value(), 0.75);
  EXPECT_TRUE(options.lowPowerModeToggle->IsOn());
  EXPECT_FALSE(options.debugPanel->ActiveSelf());
  EXPECT_FALSE(options.recoverAccountButtonGO->ActiveSelf());
  EXPECT_EQ(options.fbButtonLabel->Text, "DISCONNECTED");
  EXPECT_EQ(options.fbButtonImage->Picture, options.fbDisconnectedButtonSprite);
  EXPECT_TRUE(http.Requests().empty()) << "without a game-services user nothing is asked";
  app.SaveScreenshot("options");
}

TEST_F(OptionsTest, DraggingTheMusicToNothingStoresItForTheNextStartAndLowPowerSetsTheFrameRate) {
  OptionsUI& options = Open();
  Platform::Node& track = options.musicSlider->GetNode();
  Platform::Vec2 middle = app.ScreenPointOf(track);
  // The drag ends 400 left of the middle, far enough that the slider has to stop at exactly 0.0
  // instead of going negative.
  app.Drag(middle, {middle.X - 400, middle.Y});
  EXPECT_DOUBLE_EQ(options.musicSlider->Value(), 0.0);
  EXPECT_FLOAT_EQ(DeviceUtils::MusicVolume(), 0.0f);
  // Setting the store up again from its file drops what was held in memory, so the next check
  // fails if the drag never reached the disk.
  Platform::StoredSettings::SetCurrent(root / "settings.json");
  EXPECT_FLOAT_EQ(DeviceUtils::MusicVolume(), 0.0f) << "read back from the device after a restart";

  // Low power starts off, so the first tap turns it on and caps the clock at 30 frames, and the
  // second brings back 60. The stored flag and the running clock are checked separately because
  // both must follow the toggle.
  app.Tap(options.lowPowerModeToggle->GetNode());
  EXPECT_TRUE(DeviceUtils::LowPowerMode());
  EXPECT_EQ(scene.GetClock().TargetFrameRate(), 30);
  app.Tap(options.lowPowerModeToggle->GetNode());
  EXPECT_EQ(scene.GetClock().TargetFrameRate(), 60);
  EXPECT_FALSE(DeviceUtils::LowPowerMode());
}

TEST_F(OptionsTest, AnAccountOnAnotherDeviceShowsTheRecoveryWhichOpensOnIt) {
  SignInElsewhere("device-elsewhere");
  OptionsUI& options = Open();
  // The button depends on the account reply being handled, so this waits for it. The assertion
  // ends the case early, as the tap below needs an active button.
  ASSERT_TRUE(Run([&] { return options.recoverAccountButtonGO->ActiveSelf(); }));
  // at(0) throws when no such request was sent, which fails the test instead of reading past the
  // end.
  EXPECT_EQ(Json::Parse(RequestsTo("players/accounts/check_existing").at(0).Body).Dump(),
            R"({"socialId":"g-77","platform":"Standalone"})");
  app.Tap(*options.recoverAccountButtonGO);
  app.Step(20);
  auto* recovery = scene.FindFirst<RecoverAccountPopup>();
  ASSERT_NE(recovery, nullptr);
  EXPECT_EQ(recovery->nameLabel->Text, "Old Ayla");
}

TEST_F(OptionsTest, AnAccountOfThisDeviceKeepsTheRecoveryHiddenAndItsEntryDoesNothing) {
  SignInElsewhere(DeviceUtils::CachedDeviceId());
  OptionsUI& options = Open();
  // Waits for the link result first. Without that, the hidden button would prove nothing, since it
  // is also hidden before any reply has arrived.
  ASSERT_TRUE(Run([&] { return options.LinkAccountsResult().has_value(); }));
  EXPECT_FALSE(options.recoverAccountButtonGO->ActiveSelf());

  // No frame is stepped between spawning this popup and the call, so it has no link result of its
  // own yet.
  auto& fresh = ui->SpawnPopup<OptionsUI>(OptionsUI::Template, true);
  fresh.ShowRecoverAccountPopup();
  app.Step(5);
  EXPECT_EQ(scene.FindFirst<RecoverAccountPopup>(), nullptr) << "no reply, no recovery";
}

TEST_F(OptionsTest, TheCreditsShowTheVersionAndClosingTheFriendsRedrawsTheSocialButton) {
  Open();
  app.Tap("CREDITS");
  app.Step(20);
  auto* credits = scene.FindFirst<CreditsPopup>();
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(credits->versionLabel->Text, "v1.0.2 (3.99)");
  app.SaveScreenshot("credits");
  credits->Close();
  app.Step(30);

  OptionsUI& options = Open();
  // The user id is set after the popup was drawn, so the button still reads DISCONNECTED and can
  // be found by that text.
  Platform::SocialNetwork::Current().UserId = "fb-100";
  ReplyOk();
  app.Tap("DISCONNECTED");
  app.Step(5);
  auto* friends = scene.FindFirst<FacebookFriendsPopup>();
  ASSERT_NE(friends, nullptr);
  EXPECT_EQ(options.fbButtonLabel->Text, "DISCONNECTED") << "redrawn when the friends close, not before";
  friends->Close();
  EXPECT_EQ(options.fbButtonLabel->Text, "VIEW FRIENDS");
  EXPECT_EQ(options.fbButtonImage->Picture, options.fbConnectedButtonSprite);
}

TEST_F(OptionsTest, DeveloperEntriesWorkOnlyInADevelopmentBuildAndTheEncounterMenuSkipsTownAndTeamArenas) {
  std::vector<std::vector<OptionsUI::MenuEntry>> menus;
  OptionsUI::DeveloperTools::OpenDebugMenu = [&](std::vector<OptionsUI::MenuEntry> entries) {
    menus.push_back(std::move(entries));
  };
  // The methods are called directly because the hidden panel offers nothing to tap. Each must
  // therefore check the build itself: no menu may reach the hook and no restart may be counted.
  OptionsUI& release = Open();
  release.ShowEncounterMenu();
  release.ShowDialogMenu();
  release.ClearCache();
  EXPECT_TRUE(menus.empty());
  EXPECT_EQ(restarts, 0);

  developmentBuild = true;
  OptionsUI& development = Open();
  EXPECT_TRUE(development.debugPanel->ActiveSelf());
  // The developer buttons stand clear of the account and credits row and of the version line.
  app.SaveScreenshot("options_development");
  auto rectOf = [&](const char* path) {
    return development.GetNode().FindChild(path)->Find<Platform::UiRect>()->ScreenRect();
  };
  Platform::Rect debug = development.debugPanel->Find<Platform::UiRect>()->ScreenRect();
  for (const char* other : {"Panel/Buttons", "Panel/Version", "Panel/Settings", "Panel/Close"}) {
    Platform::Rect r = rectOf(other);
    // Two rectangles are apart when one ends before the other begins on at least one axis. With
    // debug spanning 0 to 100 across and the other 100 to 200, the first test holds and they count
    // as apart, whatever their heights; touching edges are allowed.
    bool apart = debug.Right() <= r.X || r.Right() <= debug.X || debug.Top() <= r.Y || r.Top() <= debug.Y;
    EXPECT_TRUE(apart) << "the developer buttons overlap " << other;
  }
  EXPECT_TRUE(debug.X >= 0 && debug.Right() <= Platform::Screen::Width()) << "the developer buttons run off the screen";
  app.Tap("ENCOUNTERS");
  ASSERT_EQ(menus.size(), 1u);
  std::vector<std::string> listed;
  for (const auto& [label, action] : menus[0]) listed.push_back(label);
  EXPECT_EQ(listed, OptionsUI::EncounterMenuDungeons());
  auto tuning = Common::Tuning::Current();
  using Type = Common::DungeonDefinition::DungeonType;
  // The expected count comes from the tuning, not from the menu. Each definition must be listed
  // exactly once or not at all, and the matching total then rules out entries that belong to no
  // definition.
  size_t expected = 0;
  for (const auto& [id, dungeon] : *tuning->DungeonDefinitions) {
    bool kept = dungeon->Type != Type::Social && dungeon->Type != Type::PvPTeam;
    expected += kept;
    EXPECT_EQ(std::ranges::count(listed, id), kept ? 1 : 0) << id;
  }
  EXPECT_EQ(listed.size(), expected);
  EXPECT_EQ(std::ranges::count(listed, "town_hall"), 0);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
