// A new player's first minutes, by taps, against the local server: the intro story, the hero's name, the
// tutorial battle and its closing dialog, the town, and a battle entered from the town fought to its end, its
// summary closed and the town reached again with nothing of the battle left behind. Then the first fight of the
// campaign, the arena duel against its scripted rival, fought by taps with the new hero's skill.
#include <gtest/gtest.h>

#include "client/arena/pvp_world_map_ui.h"
#include "client/battle/battle_ui.h"
#include "client/battle/effects/death_effect.h"
#include "client/battle/skill_button.h"
#include "client/battle/summary/summary_popup.h"
#include "client/battle/world_services.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/game_controller.h"
#include "client/town/quests/campaign_quest_popup.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "rest_account.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using RoadTest = RoadFixture;

TEST_F(RoadTest, ANewPlayerGoesFromTheStoryThroughTheTutorialToTheTownAndWinsABattleFromThere) {
  PlayTheIntro("Quillamy", true);
  if (HasFatalFailure()) return;
  app->Step(60);
  Shot("road_town");

  auto townNodes = NodePaths();

  // A battle entered from the town, fought by taps to its end.
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("meadow_path"); })) << "the battle was not joined from the town";
  bool encounterShot = false;
  ASSERT_TRUE(FightToTheEnd(40000, [&](int tapsSoFar) {
    if (!encounterShot && tapsSoFar == 3) Shot("road_battle_encounter"), encounterShot = true;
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

  EXPECT_LE(alertsSeen.size(), 1u) << ::testing::PrintToString(alertsSeen);
}

// A player who has just finished the tutorial, as the server made the account.
class FirstDuelTest : public RoadFixture {
 protected:
  void BeforeLaunch() override {
    RestAccount me(server->Url(), "first-duel-device");
    me.SignIn("Brannoc");
    me.SkipTutorial();
    DeviceUtils::SetCachedDeviceId("first-duel-device");
  }
};

TEST_F(FirstDuelTest, ANewHeroFightsOnItsOwnAndUsesItsSkillButtonInTheFirstCampaignDuel) {
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached";
  app->Step(30);

  // The arena's button leads to the campaign's first fight, confirmed in its popup; its dialogs are tapped away.
  PVPWorldMapUI* map = OpenTheArenaMap();
  ASSERT_NE(map, nullptr) << "the arena map did not open and settle";
  ASSERT_NE(OfferTheCampaignStep(*map), nullptr) << "the campaign fight was not offered";
  app->Step(20);
  Shot("first_duel_offer");
  // Confirmed, the duel's intro dialog plays first, with the popup out of sight behind it.
  ASSERT_TRUE(TapUntil(
      "FIGHT!", [] { return Open<DialogSequenceUI>() != nullptr || Open<CampaignQuestPopup>() == nullptr; }, 100))
      << "the fight was not confirmed";
  ASSERT_TRUE(TapUntil(
      "TapArea", [this] { return PlaceReached().starts_with("arena_"); }, 2000))
      << "the campaign duel was not joined";
  auto local = WorldServices::Current().LocalCharacter;
  ASSERT_NE(local, nullptr);

  // A new hero has a skill on its bar, and the HUD a button for it.
  BattleUI* hud = nullptr;
  ASSERT_TRUE(Until([&] { return (hud = Open<BattleUI>()) && !hud->SkillButtons().empty(); }))
      << "the new hero's HUD has no skill button";
  EXPECT_NE(hud->SkillButtons()[0]->icon->Picture, nullptr) << "the skill button shows no icon";

  // Untouched, the hero meets its rival: it is not left standing while the rival strikes it.
  std::shared_ptr<Common::Character> rival;
  ASSERT_TRUE(Until([&] {
    rival = Room()->Characters.GetCharacter(
        [&](const Common::Character& c) { return c.IsPlayer() && c.FactionId != local->FactionId; }, false);
    return rival != nullptr;
  })) << "no rival stands in the arena";
  ASSERT_TRUE(Until(
      [&] {
        auto target = local->Target();
        return (target && target->FactionId != local->FactionId) || Room()->IsBattleOver();
      },
      3000))
      << "the hero never took on its rival by itself";

  // Fought by taps: on the rival when the hero has no target, and on the skill button whenever it is ready.
  int skillTaps = 0;
  ASSERT_TRUE(FightToTheEnd(60000, [&](int) {
    for (const auto& button : hud->SkillButtons())
      if (button && button->button && button->button->Interactable() && button->GetNode().ActiveInHierarchy()) {
        app->Tap(button->GetNode());
        ++skillTaps;
        break;
      }
  })) << "the duel did not end";
  EXPECT_GT(skillTaps, 0) << "the skill button was never ready";

  // A won duel of the campaign has its closing dialog, tapped through.
  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(TapUntil(
      "TapArea", [&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }, 2000))
      << "the summary did not open, or never offered its close";
  app->Step(30);
  // The first rival is a novice with neither helmet nor boots: a fight a new player should win, though either
  // side may.
  RecordProperty("won", Greyed() ? "no" : "yes");
  Shot(Greyed() ? "battle_defeat_first_duel" : "battle_victory_first_duel");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
