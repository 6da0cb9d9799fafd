// An arena battle by taps against the local server, entered through the session's join with an opponent the
// server matched: the matchup splash while it loads, the rounds with their countdown and team respawns, and
// the summary with the change of trophies, closed back to the town.
#include <gtest/gtest.h>

#include "client/battle/battle_ui.h"
#include "client/battle/pvp/pvp_loading_splash.h"
#include "client/battle/summary/ranking_result_widget.h"
#include "client/battle/summary/summary_popup.h"
#include "client/net/pvp_records.h"
#include "client/net/server_request_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/game_controller.h"
#include "common/player/player.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class ArenaRoadTest : public RoadFixture {
 protected:
  // Above the floor of no trophies, so that a loss moves the ranking as a win does.
  void BeforeLaunch() override {
    int64_t id = SignInBeforeLaunch("arena-player-device", "Sefa");
    ASSERT_EQ(server->Command(fmt::format("set-trophies {} 100", id)), "ok");
  }
};

TEST_F(ArenaRoadTest, AnArenaBattleShowsItsSplashRoundsAndRespawnsAndEndsWithTheTrophyChange) {
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached";
  // As a player sees it: the maker's intro over the start-up has played before anything is tapped.
  ASSERT_TRUE(Until([] { return Open<VarnSplashScreen>() == nullptr; })) << "the start-up intro never ended";
  app->Step(30);
  int trophiesBefore = GameController::GetPlayer()->Trophies();

  // The server matches an opponent; the session joins the arena with it.
  std::optional<FindPVPOpponentResponse> match;
  GameController::Server().FindSoloPVPOpponent([&](const FindPVPOpponentResponse& found) { match = found; });
  ASSERT_TRUE(Until([&] { return match.has_value(); })) << "no opponent was matched";
  ASSERT_TRUE(match->TargetPlayer && match->dungeonDefId);
  std::string arena = *match->dungeonDefId;
  GameController::Instance()->JoinDungeon(arena, match->TargetPlayer, Common::CharacterFaction::Attacker);

  PVPLoadingSplash* splash = nullptr;
  ASSERT_TRUE(Until([&] { return (splash = Open<PVPLoadingSplash>()) != nullptr || InPlace(arena); }));
  ASSERT_NE(splash, nullptr) << "no matchup splash while the arena loads";
  EXPECT_EQ(splash->defenderLabel->ShownText().find(match->TargetPlayer->Name()) != std::string::npos, true)
      << "the splash names the opponent: " << splash->defenderLabel->ShownText();
  app->Step(10);
  Shot("pvp_road_splash");
  ASSERT_TRUE(Until([&] { return InPlace(arena); })) << "the arena battle was not joined";

  // The rounds: each cleared one lights a counter; the side that lost a round respawns on a timer.
  BattleUI* hud = nullptr;
  ASSERT_TRUE(Until([&] { return (hud = Open<BattleUI>()) != nullptr; }));
  EXPECT_TRUE(hud->pvpContainerGO->ActiveInHierarchy()) << "the arena's part of the HUD shows";
  bool respawnSeen = false, shot = false;
  auto countersLit = [&] {
    int lit = 0;
    for (const auto* counters : {&hud->player1RoundCounters, &hud->player2RoundCounters})
      for (const auto& counter : *counters) lit += counter && counter->ActiveSelf();
    return lit;
  };
  ASSERT_TRUE(FightToTheEnd(40000, [&](int taps) {
    if (!shot && taps == 3) Shot("arena_battle"), shot = true;
    respawnSeen = respawnSeen || hud->player1RespawnTimer->ActiveSelf() || hud->player2RespawnTimer->ActiveSelf();
  })) << "the arena battle did not end";
  EXPECT_GE(countersLit(), 2) << "the rounds' counters";
  EXPECT_TRUE(respawnSeen) << "a team respawn timer shows between rounds";

  // The summary counts the trophies to their new total.
  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(Until([&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }, 6000))
      << "the arena summary did not open, or never offered its close";
  auto* ranking = Open<RankingResultWidget>();
  ASSERT_NE(ranking, nullptr) << "no trophy count";
  EXPECT_EQ(ranking->totalLabel->Text, std::to_string(GameController::GetPlayer()->Trophies()));
  EXPECT_NE(GameController::GetPlayer()->Trophies(), trophiesBefore) << "the battle changed the trophies";
  app->Step(20);
  Shot("arena_summary");
  app->Tap("Continue");
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the summary";
  app->Step(30);
  EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
