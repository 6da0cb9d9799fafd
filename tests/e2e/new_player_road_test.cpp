// A new player's first minutes, by taps, against the local server: the intro story, the hero's name, the
// tutorial battle and its closing dialog, the town, and a battle entered from the town.
#include <gtest/gtest.h>

#include <SDL.h>

#include "client/collection/customization/character_customization_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/game_controller.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "common/player/player.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/text_field.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

template <class T>
T* Open() {
  auto* app = Platform::Application::Current();
  return app ? app->GetScene().FindFirst<T>() : nullptr;
}

using RoadTest = RoadFixture;

TEST_F(RoadTest, ANewPlayerGoesFromTheStoryThroughNamingAndTheTutorialToTheTownAndIntoABattleFromThere) {
  // The local server does not serve the hero's looks yet; the screen sends them as it closes.
  ExpectError("players/update_customizations");
  // The story.
  ASSERT_TRUE(Until([] { return Open<StorySequenceUI>() != nullptr; })) << "the intro story never opened";
  app->Step(90);
  Shot("road_story");
  ASSERT_TRUE(TapUntil(
      "TapArea", [] { return Open<StorySequenceUI>() == nullptr; }, 400))
      << "the story did not end after its frames were tapped through";

  // The hero's name.
  ASSERT_TRUE(Until([] { return Open<CharacterCustomizationUI>() != nullptr; })) << "no hero creation screen";
  app->Step(30);
  app->Tap(Open<CharacterCustomizationUI>()->nameLabel->GetNode());
  ASSERT_NE(Platform::TextField::WithFocus(), nullptr) << "a tap on the name field gives it the keyboard";
  // A signed-in game-services user's name is offered first; the player types over it.
  for (int keys = 0; keys < 64 && !Platform::TextField::WithFocus()->Text().empty(); ++keys)
    app->PressKey(SDLK_BACKSPACE);
  app->Type("Quillamy");
  app->Step(5);
  Shot("road_naming");
  app->Tap("Create");
  ASSERT_TRUE(Until([] { return Open<CharacterCustomizationUI>() == nullptr; })) << "the name was not taken";
  EXPECT_EQ(GameController::GetPlayer()->Name(), "Quillamy");

  // The tutorial battle, fought by taps on the nearest enemy.
  ASSERT_TRUE(Until([this] { return InPlace("tutorial_intro"); })) << "the tutorial battle was not joined";
  app->Step(60);
  int taps = 0;
  bool shot = false;
  ASSERT_TRUE(Until(
      [&] {
        if (Room() && Room()->IsBattleOver()) return true;
        if (++taps % 20 == 0) TapNearestEnemy();
        if (!shot && taps == 200) Shot("road_tutorial_battle"), shot = true;
        return false;
      },
      20000))
      << "the tutorial battle did not end";

  // Its dialog, then the town.
  ASSERT_TRUE(Until([] { return Open<DialogSequenceUI>() != nullptr; })) << "the tutorial's dialog did not open";
  ASSERT_TRUE(TapUntil("TapArea", [] { return Open<DialogSequenceUI>() == nullptr; }));
  // The town's own controller, which brings the hero into its room, is not part of the game yet: the room's
  // welcome is the town here.
  ASSERT_TRUE(Until([this] { return InRoom("town_hall"); })) << "the town was not reached after the tutorial";
  app->Step(60);
  Shot("road_town");

  // A battle entered from the town.
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("meadow_path"); })) << "the battle was not joined from the town";

  EXPECT_TRUE(UnexpectedErrors().empty()) << ::testing::PrintToString(UnexpectedErrors());
  EXPECT_LE(alertsSeen.size(), 1u) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
