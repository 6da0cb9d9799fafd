// A returning player's road, by taps against the local server: launch straight into the town, a battle the
// hero cannot win, which ends grey in the defeat summary and goes back to the town, and battles left while
// they load, while they are fought and while their summary shows, each leaving nothing of itself behind.
#include <gtest/gtest.h>

#include "client/battle/effects/death_effect.h"
#include "client/battle/summary/summary_popup.h"
#include "client/session/game_controller.h"
#include "client/town/story/story_sequence_ui.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class ReturningRoadTest : public RoadFixture {
 protected:
  void BeforeLaunch() override { SignInBeforeLaunch("returning-player-device", "Brannoc"); }

  // Launch to the town, as a returning player sees it: no story, no naming, no tutorial.
  void ReachTown() {
    bool storySeen = false;
    ASSERT_TRUE(Until([&] {
      storySeen = storySeen || Open<StorySequenceUI>() != nullptr;
      return InPlace("town_hall");
    })) << "a returning player did not reach the town";
    EXPECT_FALSE(storySeen) << "a returning player sees the intro story again";
    app->Step(30);
  }
};

TEST_F(ReturningRoadTest, LosesABattleItCannotWinInGreyAndGoesBackToTheTown) {
  ReachTown();
  Shot("road_town_returning");
  auto townNodes = NodePaths();

  // The dragon's hoard, far above a new hero: it stands there until it falls.
  GameController::Instance()->StartGame("dragon_hoard", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("dragon_hoard"); })) << "the battle was not joined";
  ASSERT_TRUE(FightToTheEnd(40000)) << "the battle did not end";
  EXPECT_TRUE(Until([] { return Greyed(); }, 60)) << "a lost battle greys the screen";

  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(Until([&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }))
      << "the defeat summary did not open, or never offered its close";
  app->Step(30);
  Platform::Node* defeat = summary->GetNode().FindChild("Defeat");
  EXPECT_TRUE(defeat && defeat->ActiveInHierarchy()) << "a lost battle's summary shows its defeat";
  Shot("road_battle_defeat");
  app->Tap("Continue");
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the summary";
  app->Step(30);
  EXPECT_FALSE(Greyed()) << "the town is not grey";
  EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
  EXPECT_EQ(NodesAddedSince(townNodes), std::vector<std::string>{}) << "the town has nodes it lacked before the battle";
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

TEST_F(ReturningRoadTest, LeavingABattleWhileItLoadsFightsOrShowsItsSummaryLeavesNothingBehind) {
  ReachTown();
  auto townNodes = NodePaths();
  auto backInTown = [&](const char* moment) {
    ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "no town after leaving " << moment;
    app->Step(30);
    EXPECT_EQ(LeftBehind(), std::vector<std::string>{}) << "left " << moment;
    EXPECT_EQ(NodesAddedSince(townNodes), std::vector<std::string>{}) << "nodes new after leaving " << moment;
  };

  // While it loads: the room is asked for, the hero is not there yet.
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  app->Step(2);
  ASSERT_FALSE(InPlace("meadow_path"));
  GameController::Instance()->LoadTownHall();
  backInTown("while loading");

  // While it is fought.
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("meadow_path"); }));
  ASSERT_TRUE(Until([this] { return TapNearestEnemy(); })) << "no enemy came";
  app->Step(60);
  GameController::Instance()->LoadTownHall();
  backInTown("while fighting");

  // While its summary shows, before the player closes it.
  GameController::Instance()->StartGame("dragon_hoard", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("dragon_hoard"); }));
  ASSERT_TRUE(FightToTheEnd(40000)) << "the battle did not end";
  ASSERT_TRUE(Until([] { return Open<SummaryPopup>() != nullptr; })) << "no summary";
  GameController::Instance()->LoadTownHall();
  backInTown("from the summary");
  EXPECT_FALSE(Greyed()) << "the town is not grey";

  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
