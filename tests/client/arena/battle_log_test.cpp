// The battle log: a row a battle, seen from the signed-in player's side, opened from the server's log.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "arena_fixture.h"
#include "client/arena/battle_log_ui.h"
#include "platform/text/markup.h"

namespace Orrindel::Client::Testing {
namespace {

// Feeds the log screen a scripted server reply and reads back what its rows show. Record builds
// one side of a battle, Battle pairs two sides with a result, and Open queues the wrapped list
// before it spawns the screen, then runs frames until rows appear. Open also sets the handle that
// Rows searches through, so Rows needs a prior Open. Taps and requests are read from the recorders
// of the base fixture.
struct BattleLogTest : ArenaFixture {
  static Json Record(uint32_t id, const std::string& name, int level, int trophies, int roundsWon,
                     std::optional<uint32_t> guild = {}) {
    Json record(Json::Object{{"Id", Json(id)},
                             {"Name", Json(name)},
                             {"Level", Json(level)},
                             {"Trophies", Json(trophies)},
                             {"roundsWon", Json(roundsWon)}});
    // Without a guild the key is left out altogether, not set to null; Brakka's side then reads
    // "No Guild".
    if (guild) {
      Json g(Json::Object{
          {"Id", Json(*guild)}, {"Name", Json("Iron <b>Wolves</b>")}, {"banner", Json("banner_teal_wave")}});
      record.Set("GuildMembership", Json(Json::Object{{"Guild", g}, {"Status", Json(1)}}));
    }
    return record;
  }
  static Json Battle(Json attacker, Json defender, int winningSide, int delta, const std::string& endedAt) {
    return Json(Json::Object{{"Attacker", std::move(attacker)},
                             {"Defender", std::move(defender)},
                             {"WinningSide", Json(winningSide)},
                             {"EndedAt", Json(endedAt)},
                             {"RankResults", Json(Json::Object{{"Delta", Json(delta)}})}});
  }
  // The wait ends when the list has a child, so the entries must hold at least one battle; an
  // empty array would never meet the condition. The check is an EXPECT because the method returns
  // a reference, and ASSERT works only in functions that return void.
  BattleLogUI& Open(const Json& entries) {
    Json reply(Json::Object{{"BattleEntries", entries}, {"CurrentRanking", Json(3)}});
    http.Script({200, Json(Json::Object{{"data", reply}}).Dump()});
    auto& screen = ui->SpawnUIScreen<BattleLogUI>(BattleLogUI::Template);
    handle = Platform::HandleOf(&screen);
    EXPECT_TRUE(Run([&] { return !screen.battleLogContainer->Children().empty(); }));
    return screen;
  }
  std::vector<BattleLogEntry*> Rows() { return handle->battleLogContainer->FindAllDown<BattleLogEntry>(true); }
  // Gives the text as a reader sees it once markup is applied. A name's tags survive this only if
  // the row escaped them, so a match with the literal name proves the escaping.
  static std::string Shown(const Platform::Handle<Platform::Label>& label) {
    return Platform::Markup::Parse(label->Text).PlainText();
  }
  Platform::Handle<BattleLogUI> handle;
};

TEST_F(BattleLogTest, EachRowShowsTheBattleFromThePlayersSide) {
  // One clock reading dates all four battles, so their ages stay fixed relative to each other:
  // five minutes, three hours, none and two days.
  DateTime now = DateTime::UtcNow();
  Json me = Record(7, "Ayla", 1500, 2400, 2, 40u);
  Json entries(Json::Array{
      // Defended and the defenders won: the player's own record goes on the left.
      Battle(Record(9, "Brakka", 6, 380, 1), Record(7, "Ayla", 1500, 2400, 2, 40u), 2, -12,
             (now - TimeSpan::FromSeconds(300)).ToIso8601()),
      Battle(me, Record(12, "Zoë", 3, 120, 0), 2, -12, (now - TimeSpan::FromSeconds(3 * 3600)).ToIso8601()),
      Battle(me, Record(13, "Kestrel", 4, 300, 1), 1, 12, now.ToIso8601()),
      Battle(Record(14, "Orm", 2, 10, 2), me, 1, 12, (now - TimeSpan::FromDays(2)).ToIso8601())});
  auto& screen = Open(entries);
  auto rows = Rows();
  // A wrong count stops the test here, since the lines below index rows 0 to 3.
  ASSERT_EQ(rows.size(), 4u) << "a row a battle, in the server's order";

  BattleLogEntry& defended = *rows[0];
  EXPECT_EQ(Shown(defended.playerNameLabel), "Ayla");
  EXPECT_EQ(Shown(defended.opponentNameLabel), "Brakka");
  EXPECT_EQ(defended.outcomeLabel->Text, "VICTORY");
  EXPECT_EQ(defended.outcomeLabel->Colour, defended.victoryColor);
  // The reply's delta is -12, but side 2 won and Ayla defended, so the row keeps the size 12 and
  // takes a plus.
  EXPECT_EQ(defended.trophiesChangedLabel->Text, "+ 12") << "the sign comes from the outcome";
  EXPECT_EQ(defended.playerLevelLabel->Text, "1,500") << "the level is grouped";
  EXPECT_EQ(defended.playerTrophiesLabel->Text, "2400") << "the trophies are not";
  // The player's rounds come first although Ayla is the defender: her 2, then Brakka's 1.
  EXPECT_EQ(defended.scoreLabel->Text, "2  -  1");
  EXPECT_EQ(Shown(defended.playerGuildNameLabel), "Iron <b>Wolves</b>") << "a guild name is shown as written";
  EXPECT_FALSE(defended.playerGuildBannerWrapper->Children().empty()) << "a member's banner";
  EXPECT_TRUE(defended.opponentGuildBannerWrapper->FindChild("GuildBanner") == nullptr);
  EXPECT_EQ(defended.opponentGuildNameLabel->Text, "No Guild") << "a player without guild keeps the authored text";

  BattleLogEntry& lost = *rows[1];
  EXPECT_EQ(lost.outcomeLabel->Text, "DEFEAT");
  EXPECT_EQ(lost.outcomeLabel->Colour, lost.lossColor);
  EXPECT_EQ(lost.trophiesChangedLabel->Text, "- 12");
  EXPECT_EQ(rows[2]->outcomeLabel->Text, "VICTORY");
  EXPECT_EQ(rows[2]->endedAtLabel->Text, "Just Now");
  EXPECT_EQ(rows[3]->outcomeLabel->Text, "DEFEAT") << "defended, and the attacker won";
  EXPECT_EQ(rows[3]->trophiesChangedLabel->Text, "- 12") << "a positive delta on a defeat still reads as a loss";
  app.Step(5);
  app.SaveScreenshot("battle_log");

  // In row 1 Ayla attacked Zoë. The opponent is tapped first, so the recorder holds id 12 and then
  // id 7.
  app.Tap(*rows[1]->GetNode().FindChild("OpponentSide"));
  app.Tap(*rows[1]->GetNode().FindChild("PlayerSide"));
  ASSERT_EQ(profilesShown.size(), 2u);
  EXPECT_EQ(profilesShown[0]->Id, 12u);
  EXPECT_EQ(profilesShown[1]->Id, 7u);
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(http.Requests()[0].Target, "/players/pvp/log");
  screen.Close();
}

TEST_F(BattleLogTest, AFailedOrEmptyLogLeavesAnEmptyList) {
  http.Script({500, R"({"message":"down"})"});
  auto& screen = ui->SpawnUIScreen<BattleLogUI>(BattleLogUI::Template);
  // The alert marks that the failure has been handled. Checking the list straight after the spawn
  // would pass before the reply had arrived.
  ASSERT_TRUE(Run([&] { return !services->Alerts.empty(); }));
  EXPECT_TRUE(screen.battleLogContainer->Children().empty());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
