/*
 * Exercises the character customization screen, both for an existing player who changes looks and
 * for a new one who must first be named. Taps and typed text go through the app, while requests go
 * through a real request manager to a scripted local server. Nothing moves unless both are
 * advanced, so Run steps them together until a condition holds. Looks are read from the screen's
 * own list, from the rig drawn in the scene and, after the server agrees, from the player. The
 * naming tests also count requests, since a name must not be sent when it is invalid or unchanged,
 * nor sent twice.
 */
#include <gtest/gtest.h>

#include "../net/request_recorder.h"
#include "../preview_support.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/net/server_request_manager.h"
#include "collection_fixture.h"
#include "platform/animation/rig_view.h"
#include "platform/assets/theme.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Client::Testing {
namespace {

using Category = Common::CharacterCustomization::CustomizationCategory;

class CustomizationTest : public CollectionFixture {
 protected:
  // The server's address is known only once it has been constructed, so it is given to the
  // services here, before a screen can send anything.
  void SetUp() override {
    CollectionFixture::SetUp();
    services->Url = http.Url();
    CollectionLinks::Server = [this] { return &manager; };
    player->SetName("Ayla");
  }
  // The hook captures this and is global, so it has to be emptied before the members it points to
  // are destroyed.
  void TearDown() override {
    CollectionLinks::Server = {};
    CollectionFixture::TearDown();
  }
  // creating selects the new-player form, and the callback counts finished creations. The handle
  // tells later whether the screen has closed, when the reference may no longer be used.
  CharacterCustomizationUI& Open(bool creating) {
    auto& screen = ui->SpawnUIScreen<CharacterCustomizationUI>(CharacterCustomizationUI::Template);
    screen.Init(creating, [this] { ++created; });
    handle = Platform::HandleOf(&screen);
    app.Step();
    return screen;
  }
  // Frames for the screen and the requests together, until `done` holds.
  bool Run(const std::function<bool()>& done) {
    // Up to 600 rounds. The short sleep gives the server real time to answer, because stepping
    // frames alone advances only the app's clock. The condition is tested once more after the last
    // round, so success in that round still counts.
    for (int frame = 0; frame < 600; ++frame) {
      if (done()) return true;
      app.Step();
      manager.Update(Orrindel::Testing::TestApp::kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  size_t Options(const Platform::Handle<Platform::Node>& section) {
    return section->FindAllDown<CustomizationButton>(true).size();
  }
  // Returns null for an id that is not offered. The tests use the result directly, so they must
  // name a look that the section shows.
  CustomizationButton* OptionOf(const Platform::Handle<Platform::Node>& section, const std::string& id) {
    for (auto* button : section->FindAllDown<CustomizationButton>(true))
      if (button->Option()->Id == id) return button;
    return nullptr;
  }

  Orrindel::Testing::ScriptedHttpServer http;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  // Members are built in this order, so services must stay above the manager that takes it.
  ServerRequestManager manager{services};
  Platform::Handle<CharacterCustomizationUI> handle;
  int created = 0;
  GamePreviews previews{scene};  // the hero being dressed stands on the screen
};

TEST_F(CustomizationTest, EveryVisibleLookIsAnOptionAndAChoiceReplacesTheLookOfItsKind) {
  auto& screen = Open(false);
  EXPECT_EQ(Options(screen.hairStyleSection), 6u);
  EXPECT_EQ(Options(screen.hairColorSection), 5u) << "the hidden colour is left out";
  EXPECT_EQ(Options(screen.skinToneSection), 5u);
  EXPECT_EQ(Options(screen.genderSection), 4u);
  EXPECT_EQ(Options(screen.faceMarkingsSection), 3u);
  EXPECT_TRUE(screen.bodyTab->ActiveSelf());
  EXPECT_FALSE(screen.faceTab->ActiveSelf());
  app.SaveScreenshot("customization_body");

  // Two styles are chosen in a row. If a choice were added instead of replacing its kind, the
  // count below would be 2.
  app.Tap(OptionOf(screen.hairStyleSection, "hair_spiky")->GetNode());
  app.Tap(OptionOf(screen.hairStyleSection, "hair_long")->GetNode());
  int hairStyles = 0;
  for (const auto& look : screen.Customizations()) hairStyles += look->Category == Category::HairStyle;
  EXPECT_EQ(hairStyles, 1);
  EXPECT_EQ(screen.Customizations().back()->Id, "hair_long") << "the newest choice is last";

  app.Tap("FaceTabButton");
  EXPECT_TRUE(screen.faceTab->ActiveSelf());
  EXPECT_FALSE(screen.bodyTab->ActiveSelf());
  app.Step(5);
  app.SaveScreenshot("customization_face");
}

// The hair's picture is drawn in the chosen colour whatever the style: a style whose own picture carried a
// colour would darken every tint towards it, and blonde or white hair would show brown.
TEST_F(CustomizationTest, TheHeroPreviewShowsEachHairColourOnEachStyle) {
  // Each of three styles is tried with each colour offered, five in the sample content, so a style
  // that spoils a tint is named in the failure.
  auto& screen = Open(false);
  for (const char* style : {"hair_short", "hair_long", "hair_mohawk"}) {
    app.Tap(OptionOf(screen.hairStyleSection, style)->GetNode());
    for (auto* swatch : screen.hairColorSection->FindAllDown<CustomizationButton>(true)) {
      app.Tap(swatch->GetNode());
      app.Step();
      // The rig is looked up after the step, once the tap has had a frame to reach the preview.
      auto* rig = scene.FindFirst<Platform::RigView>();
      ASSERT_NE(rig, nullptr);
      const int hairSlot = rig->Data()->FindSlot("hair");
      const Platform::Color wanted = *Platform::ParseHexColour(swatch->Option()->Tint->Color);
      // Without this flag the test would pass when no hair is drawn at all, since the loop below
      // would then have nothing to compare.
      bool drawn = false;
      for (const auto& item : rig->Pose().DrawItems()) {
        if (item.Slot != hairSlot) continue;
        drawn = true;
        // The tolerance of 0.02 is about 5 steps of a 0 to 255 channel. It allows for rounding but
        // not for a visibly darkened tint.
        EXPECT_NEAR(item.Color.R, wanted.R, 0.02) << style << " in " << swatch->Option()->Id;
        EXPECT_NEAR(item.Color.G, wanted.G, 0.02) << style << " in " << swatch->Option()->Id;
        EXPECT_NEAR(item.Color.B, wanted.B, 0.02) << style << " in " << swatch->Option()->Id;
      }
      EXPECT_TRUE(drawn) << style;
    }
  }
}

TEST_F(CustomizationTest, ClosingStoresTheLooksAndAnnouncesThemAfterTheServerAgrees) {
  Recorder avatar(CharacterCustomizationUI::AvatarUpdatedEvent);
  auto& screen = Open(false);
  screen.OnCustomizationClicked(Common::Tuning::Current()->CharacterCustomizations->At("hair_mohawk"));
  // The last argument holds the reply back until Release, which opens a gap between the request
  // and its answer.
  http.Script({200, R"({"data":{"Status":"ok"}})", {}, true});
  app.Tap("Close");
  // The screen closes without waiting for the server, so at this point the request is out and
  // still unanswered.
  ASSERT_TRUE(Run([&] { return !handle && http.Requests().size() == 1; }));
  EXPECT_EQ(http.Requests()[0].Target, "/players/update_customizations");
  EXPECT_NE(http.Requests()[0].Body.find("hair_mohawk"), std::string::npos);
  EXPECT_TRUE(avatar.heard.empty()) << "nothing is announced before the reply";
  http.Release();
  ASSERT_TRUE(Run([&] { return !avatar.heard.empty(); }));
  ASSERT_TRUE(player->CustomizationIds());
  EXPECT_EQ(player->CustomizationIds()->back(), "hair_mohawk");
}

TEST_F(CustomizationTest, ANameCountsAsValidOnlyWhenNewAndLongerThanTwoCharacters) {
  auto& screen = Open(false);
  struct Case {
    const char* text;
    bool valid;
  };
  // Length is counted in characters, not bytes. The accented letter takes two bytes in UTF-8, so
  // the fourth name has 4 bytes but 3 characters and is valid, while the last has 3 bytes but 2
  // characters and is not. The first name differs from the current one only in case.
  for (Case c : {Case{"aYLA", false}, Case{"Bo", false}, Case{"Bob", true}, Case{"\xC3\x89va", true},
                 Case{"\xC3\x89v", false}}) {
    screen.PlayerNameChanged(c.text);
    EXPECT_EQ(screen.IsCurrentNameValid(), c.valid) << c.text;
  }
  screen.PlayerNameChanged("aYLA");
  screen.OnEndEdit("aYLA");
  EXPECT_EQ(manager.ActiveRequestCount(), 0u) << "the current name in another case is not sent";
}

TEST_F(CustomizationTest, ANewPlayerLeavesOnlyThroughANameTheServerAccepts) {
  auto& screen = Open(true);
  EXPECT_TRUE(screen.createPlayerButton->GetNode().ActiveSelf());
  EXPECT_FALSE(screen.closeButtonGO->ActiveSelf());
  EXPECT_EQ(screen.nameLabel->Text(), "Ayla");
  app.Step(5);
  app.SaveScreenshot("customization_create");
  // Both ways out are tried, the direct call and the Escape key. The handle would turn false if
  // either had closed the screen.
  screen.Close();
  app.PressKey(SDLK_ESCAPE);
  ASSERT_TRUE(handle) << "a new player cannot close the screen";

  screen.nameLabel->SetText("Al");
  app.Tap("Create");
  EXPECT_EQ(manager.ActiveRequestCount(), 0u) << "a two-character name is not sent";

  screen.nameLabel->SetText("Taken");
  // A refusal by the server must leave everything as it was: screen open, no creation counted, old
  // name kept.
  http.Script({409, R"({"title":"Name Taken","message":"Someone has that name."})"});
  app.Tap("Create");
  ASSERT_TRUE(Run([&] { return manager.ActiveRequestCount() == 0; }));
  EXPECT_TRUE(handle) << "a refused name leaves the screen up";
  EXPECT_EQ(created, 0);
  EXPECT_EQ(player->Name(), "Ayla");

  screen.nameLabel->SetText("Rowan");
  // Creation takes three replies, queued in the order in which they are used: the new name, the
  // state tracking, then the status.
  http.Script({200, R"({"data":{"Name":"Rowan"}})"});
  http.Script({200, R"({"data":{"NewStateTracking":{}}})"});
  http.Script({200, R"({"data":{"Status":"ok"}})"});
  app.Tap("Create");
  // Waits for the closed screen and for idle requests, so the checks below do not run while one of
  // the three is still open.
  ASSERT_TRUE(Run([&] { return !handle && manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(created, 1);
  EXPECT_EQ(player->Name(), "Rowan");
}

// A new player's first tap on the name clears the offered one, so that typing makes a name of its own rather than
// one appended to "Ayla"; and the tap on Create that ends the edit is not lost to a rename sent on the way.
TEST_F(CustomizationTest, ANewPlayerTypesANameOfItsOwnAndOneTapOnCreateSendsItOnce) {
  auto& screen = Open(true);
  app.Tap(screen.nameLabel->GetNode());
  EXPECT_EQ(screen.nameLabel->Text(), "") << "the offered name was not cleared by the first tap";
  // Escape ends the edit while the field is empty, which is the case that restores the offered
  // name.
  app.PressKey(SDLK_ESCAPE);
  EXPECT_EQ(screen.nameLabel->Text(), "Ayla") << "an edit left empty brings the offered name back";

  app.Tap(screen.nameLabel->GetNode());
  EXPECT_EQ(screen.nameLabel->Text(), "Ayla") << "the offered name is cleared only once";
  app.PressKey(SDLK_ESCAPE);
  // The field is emptied by code because the tap no longer clears it; typing would otherwise add
  // to the offered name.
  screen.nameLabel->SetText("");
  app.Tap(screen.nameLabel->GetNode());
  app.Type("Rowan");
  app.Step();
  EXPECT_EQ(screen.nameLabel->Text(), "Rowan");

  http.Script({200, R"({"data":{"Name":"Rowan"}})"});
  http.Script({200, R"({"data":{"NewStateTracking":{}}})"});
  http.Script({200, R"({"data":{"Status":"ok"}})"});
  // The field is still being edited here, so this one tap both ends the edit and presses Create.
  // Each could send the name, and the count below requires a single rename among all requests.
  app.Tap("Create");
  ASSERT_TRUE(Run([&] { return !handle && manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(created, 1) << "the one tap on Create did not create the hero";
  ASSERT_FALSE(http.Requests().empty());
  // The rename has to come first, before the other two requests of the creation.
  EXPECT_EQ(http.Requests()[0].Target, "/players/name/update");
  int renames = 0;
  for (const auto& request : http.Requests()) renames += request.Target == "/players/name/update";
  EXPECT_EQ(renames, 1) << "the name was sent more than once";
  EXPECT_EQ(player->Name(), "Rowan");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
