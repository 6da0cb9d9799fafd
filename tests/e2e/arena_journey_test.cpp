// A returning player's arena, by taps against the local server: from the town to the arena map, which centres
// on the player's arena; a search cancelled; a search that finds a stored rival and takes the player into the
// battle's room; the battle fought to its end, its summary with the change of trophies, and back in the town the
// battle in the battle log and the new trophies on the leaderboard.
#include <gtest/gtest.h>

#include "client/arena/battle_log_ui.h"
#include "client/arena/leaderboard_ui.h"
#include "client/arena/pvp_map_area_entry.h"
#include "client/arena/pvp_map_searching_overlay.h"
#include "client/arena/pvp_world_map_ui.h"
#include "client/battle/summary/ranking_result_widget.h"
#include "client/battle/summary/summary_popup.h"
#include "client/battle/world_services.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/label.h"
#include "rest_account.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

constexpr const char* kDevice = "arena-journey-device";
constexpr int kStartingTrophies = 100;  // above the floor, so that a loss moves the ranking as a win does

class ArenaJourneyTest : public RoadFixture {
 protected:
  // The account of a player who has played before: the tutorial and its tips behind them and the first
  // campaign duel won, so that the arena's button queues for a rival instead of the campaign's scripted fight.
  void BeforeLaunch() override {
    RestAccount me(server->Url(), kDevice);
    Json signedIn = me.SignIn("Ayla");
    playerId = me.Id;
    me.SkipTutorial();
    for (const Json& quest : signedIn["questData"]["Quests"].AsArray())
      if (quest["definitionId"].AsString() == "campaign_arena_0_bot_1") {
        me.Post("players/quests/update",
                Json(Json::Object{{"id", quest["Id"]}, {"state", Json(Json::Object{{"qo_defeat_bot", Json(1)}})}}));
        me.Post("players/quests/complete", Json(Json::Object{{"id", quest["Id"]}}));
      }
    ASSERT_EQ(server->Command(fmt::format("set-trophies {} {}", playerId, kStartingTrophies)), "ok");
    DeviceUtils::SetCachedDeviceId(kDevice);
  }

  void ReachTown() {
    ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "a returning player did not reach the town";
    app->Step(30);
  }
  static std::shared_ptr<Common::Player> Me() { return GameController::GetPlayer(); }
  static bool Shown(const Platform::Handle<Platform::Button>& button) {
    return button && button->GetNode().ActiveInHierarchy();
  }
  static std::string Text(const Platform::Handle<Platform::Label>& label) { return label ? label->Text : ""; }
  // Taps the close button of the screen on top until no screen is open.
  bool CloseScreens() {
    for (int taps = 0; taps < 100; ++taps) {
      UIManager* ui = UIManager::Instance();
      if (ui->OpenUIs().empty()) return true;
      auto* top = dynamic_cast<Platform::Component*>(ui->OpenUIs().back());
      for (const char* path : {"Panel/Close", "UILayer/Close", "Close"})
        if (Platform::Node* close = top ? top->GetNode().FindChild(path) : nullptr;
            close && close->ActiveInHierarchy()) {
          app->Tap(*close);
          break;
        }
      app->Step(10);
    }
    return UIManager::Instance()->OpenUIs().empty();
  }
  // The arena of the area in the middle of the map.
  static int CentredArena(PVPWorldMapUI& map) {
    const PVPMapAreaEntry* centred = map.CenteredEntry();
    return centred ? centred->Arena : -1;
  }

  int64_t playerId = 0;
};

TEST_F(ArenaJourneyTest, FromTheMapThroughACancelledSearchAndAStoredRivalsBattleToTheLogAndTheLeaderboard) {
  ReachTown();
  ASSERT_EQ(Me()->Trophies(), kStartingTrophies);

  // The map, from the HUD's arena button: it settles on the player's own arena with the enter button ready.
  PVPWorldMapUI* map = OpenTheArenaMap();
  ASSERT_NE(map, nullptr) << "the arena map did not open and settle";
  EXPECT_EQ(CentredArena(*map), Me()->Arena()) << "the map centres on the player's arena";
  ASSERT_TRUE(Shown(map->enterBattleButton));
  app->Step(20);
  Shot("arena_journey_map");

  // A search, cancelled: the overlay goes, the enter button comes back, and no battle follows.
  app->Tap(map->enterBattleButton->GetNode());
  ASSERT_TRUE(Until([&] { return map->searchingOverlay && map->searchingOverlay->GetNode().ActiveSelf(); }))
      << "entering shows the searching overlay";
  app->Step(40);
  Shot("arena_journey_searching");
  app->Tap(map->cancelBattleButton->GetNode());
  ASSERT_TRUE(Until([&] { return !map->searchingOverlay->GetNode().ActiveSelf(); })) << "cancel hides the overlay";
  EXPECT_TRUE(Shown(map->enterBattleButton));
  app->Step(300);  // longer than the server's wait before it pairs a queued player
  EXPECT_EQ(Open<PVPWorldMapUI>(), map) << "a cancelled search starts no battle";
  EXPECT_EQ(PlaceReached(), "town_hall");

  // A search that finds a stored rival: the map closes and the arena's room takes the player in.
  app->Tap(map->enterBattleButton->GetNode());
  ASSERT_TRUE(Until([this] { return PlaceReached().starts_with("arena_"); })) << "the search found no rival's battle";
  // The rival is another player's stored hero, standing on the other side.
  auto local = WorldServices::Current().LocalCharacter;
  std::shared_ptr<Common::Character> rival;
  ASSERT_TRUE(Until([&] {
    rival = Room()->Characters.GetCharacter(
        [&](const Common::Character& c) { return c.IsPlayer() && c.FactionId != local->FactionId; }, false);
    return rival != nullptr;
  })) << "no rival stands in the arena";
  EXPECT_NE(rival->Name().value_or("Ayla"), "Ayla");
  EXPECT_EQ(Open<PVPWorldMapUI>(), nullptr) << "the map closed for the battle";
  std::string rivalName = rival->Name().value_or("");

  // The battle, fought by taps to its end; its summary counts the trophies to the stored total.
  ASSERT_TRUE(FightToTheEnd(60000)) << "the arena battle did not end";
  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(Until([&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }, 6000))
      << "the arena summary did not open, or never offered its close";
  auto* ranking = Open<RankingResultWidget>();
  ASSERT_NE(ranking, nullptr) << "the summary shows no trophy count";
  int trophies = Me()->Trophies();
  EXPECT_NE(trophies, kStartingTrophies) << "the battle changed the trophies";
  EXPECT_EQ(ranking->totalLabel->Text, std::to_string(trophies));
  bool won = trophies > kStartingTrophies;
  app->Tap("Continue");
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the summary";
  ASSERT_TRUE(Until([] { return UIManager::Instance()->OpenUIs().empty(); }));
  app->Step(30);

  // The battle log lists the battle: the rival, the outcome and the trophies it moved.
  app->Tap("BattleLog");
  const BattleLogEntry* entry = nullptr;
  ASSERT_TRUE(Until([&] {
    for (auto* row : app->GetScene().FindAll<BattleLogEntry>())
      if (row->Opponent() && row->Opponent()->Name() == rivalName) entry = row;
    return entry != nullptr;
  })) << "the battle log does not list the battle against "
      << rivalName;
  EXPECT_EQ(Text(entry->outcomeLabel), won ? "VICTORY" : "DEFEAT");
  EXPECT_EQ(Text(entry->trophiesChangedLabel),
            fmt::format("{} {}", won ? "+" : "-", std::abs(trophies - kStartingTrophies)));
  app->Step(30);
  Shot("arena_battle_log");
  ASSERT_TRUE(CloseScreens()) << "the battle log did not close";

  // The leaderboard has the player's row with the new trophies.
  app->Tap("Ranks");
  const LeaderboardPlayerEntry* own = nullptr;
  ASSERT_TRUE(Until([&] {
    for (auto* row : app->GetScene().FindAll<LeaderboardPlayerEntry>())
      if (row->Player() && row->Player()->Id == playerId) own = row;
    return own != nullptr;
  })) << "the leaderboard has no row of the player";
  EXPECT_EQ(Text(own->rankingLabel), std::to_string(trophies));
  app->Step(30);
  Shot("arena_leaderboard");
  ASSERT_TRUE(CloseScreens()) << "the leaderboard did not close";

  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
