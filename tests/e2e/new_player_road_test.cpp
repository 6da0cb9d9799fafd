// A new player's first minutes, by taps, against the local server: the intro story, the hero's name, the
// tutorial battle and its closing dialog, the town, and a battle entered from the town fought to its end, its
// summary closed and the town reached again with nothing of the battle left behind.
#include <gtest/gtest.h>

#include <SDL.h>

#include "client/battle/effects/death_effect.h"
#include "client/battle/summary/summary_popup.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/game_controller.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "common/player/player.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/text_field.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using RoadTest = RoadFixture;

TEST_F(RoadTest, ANewPlayerGoesFromTheStoryThroughTheTutorialToTheTownAndWinsABattleFromThere) {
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
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the tutorial";
  app->Step(60);
  Shot("road_town");

  auto townNodes = NodePaths();

  // A battle entered from the town, fought by taps to its end.
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("meadow_path"); })) << "the battle was not joined from the town";
  bool encounterShot = false;
  ASSERT_TRUE(FightToTheEnd(40000, [&](int tapsSoFar) {
    if (!encounterShot && tapsSoFar == 3) Shot("battle_encounter"), encounterShot = true;
  })) << "the battle did not end";

  // Its summary, closed by the player, and the way back. The summary tells what the room decided.
  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(Until([&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }))
      << "the summary did not open, or never offered its close";
  app->Step(30);
  bool lost = Greyed();
  Platform::Node* ribbon = summary->GetNode().FindChild(lost ? "Defeat" : "Victory");
  EXPECT_TRUE(ribbon && ribbon->ActiveInHierarchy()) << "the summary shows " << (lost ? "the defeat" : "the victory");
  EXPECT_FALSE(lost) << "a new hero wins the first battle of the campaign";
  Shot(lost ? "battle_defeat_first" : "battle_victory");
  app->Tap("Continue");
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the summary";
  app->Step(30);
  EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
  EXPECT_EQ(NodesAddedSince(townNodes), std::vector<std::string>{}) << "the town has nodes it lacked before the battle";

  EXPECT_TRUE(UnexpectedErrors().empty()) << ::testing::PrintToString(UnexpectedErrors());
  EXPECT_LE(alertsSeen.size(), 1u) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
