// The two rankings: places and plates, the player's own rows, tabs that keep both lists, and rows that open
// the profile and the guild page.
#include <gtest/gtest.h>

#include "arena_fixture.h"
#include "client/arena/leaderboard_records.h"
#include "client/arena/leaderboard_ui.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"

namespace Orrindel::Client::Testing {
namespace {

// Drives the ranking screen with its two lists answered by different routes. Players come from a
// scripted HTTP reply that Open queues before spawning the screen; guilds come through a replaced
// link whose callback is held until AnswerGuilds calls it. A test can thus choose when the guilds
// arrive relative to the players. AnswerGuilds needs a screen that has already asked, and the
// handle is set by Open alone.
struct LeaderboardTest : ArenaFixture {
  std::function<void(const GuildLeaderboardResponse&)> guildReply;
  int guildRequests = 0;
  void SetUp() override {
    ArenaFixture::SetUp();
    ArenaLinks::GetGuildLeaderboard = [this](std::function<void(const GuildLeaderboardResponse&)> callback) {
      // Counts the requests as well as keeping the callback, because a repeated request would
      // replace the held callback without leaving another trace.
      ++guildRequests;
      guildReply = std::move(callback);
    };
    // Membership of guild 41 makes Dawnbreakers the player's own guild, so the highlighted guild
    // row is the one at index 1.
    player->JoinGuild(MakeGuild(41, "Dawnbreakers", "banner_gold_crown"), Common::GuildMemberStatus::Member);
  }
  static Json Player(uint32_t id, const std::string& name, int level, int trophies, std::optional<Json> guild = {}) {
    Json record(
        Json::Object{{"Id", Json(id)}, {"Name", Json(name)}, {"Level", Json(level)}, {"Trophies", Json(trophies)}});
    if (guild) record.Set("GuildMembership", Json(Json::Object{{"Guild", *guild}, {"Status", Json(1)}}));
    return record;
  }
  static Json Guild(uint32_t id, const std::string& name, int trophies, int members, const char* banner,
                    std::optional<std::string> leader) {
    Json g(Json::Object{{"Id", Json(id)},
                        {"Name", Json(name)},
                        {"trophies", Json(trophies)},
                        {"MemberCount", Json(members)},
                        {"banner", Json(banner)}});
    // Leader ids are 900 plus the guild's id, such as 940 for guild 40, which keeps them apart
    // from the ranked players' ids 3 to 13. Without a leader the key is absent, and the row's
    // leader text is empty.
    if (leader) g.Set("leader", Json(Json::Object{{"Id", Json(900 + id)}, {"Name", Json(*leader)}}));
    return g;
  }
  LeaderboardUI& Open() {
    // The players are listed by falling trophies, 2210 down to 640, so a player's place is the
    // index plus one. Two have guilds and three have none; the names cover Cyrillic, markup and
    // great length.
    Json players(Json::Array{Player(3, "Sigrun", 14, 2210, Guild(40, "Iron Wolves", 0, 0, "banner_crimson_sword", {})),
                             Player(7, "Ayla", 5, 1480, Guild(41, "Dawnbreakers", 0, 0, "banner_gold_crown", {})),
                             Player(11, "Добрыня", 9, 1210), Player(12, "<color=red>Zoë</color>", 8, 990),
                             Player(13, "Kestrel of the Very Long Name Indeed", 6, 640)});
    http.Script({200, Json(Json::Object{{"data", Json(Json::Object{{"Players", players}})}}).Dump()});
    auto& screen = ui->SpawnUIScreen<LeaderboardUI>(LeaderboardUI::Template);
    handle = Platform::HandleOf(&screen);
    // The 5 must match the number of players listed above, or the wait never succeeds.
    EXPECT_TRUE(Run([&] { return screen.leaderboardPlayerEntriesContainer->Children().size() == 5; }));
    return screen;
  }
  void AnswerGuilds() {
    // The callback is empty until the screen has asked, and calling an empty std::function throws.
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(guildReply);
    // Parsing from JSON rather than filling the struct by hand takes the reply through the
    // response's own key names and optional fields.
    GuildLeaderboardResponse reply = FromJson<GuildLeaderboardResponse>(Json(Json::Object{
        {"Guilds",
         Json(Json::Array{Guild(40, "Iron Wolves", 5120, 28, "banner_crimson_sword", "Sigrun"),
                          Guild(41, "Dawnbreakers", 3900, 12, "banner_gold_crown", "Ayla"),
                          Guild(42, "The <size=80>Loud</size> Ones", 2500, 7, "banner_violet_moon", std::nullopt),
                          Guild(43, "Moonlit Foxes", 900, 30, "banner_teal_wave", "Orm")})}}));
    // The callback runs within this call, so tests look for the guild rows right afterwards
    // without waiting for frames.
    guildReply(reply);
  }
  template <class Row>
  std::vector<Row*> Rows(const Platform::Handle<Platform::Node>& container) {
    return container->FindAllDown<Row>(true);
  }
  static std::string Shown(const Platform::Handle<Platform::Label>& label) {
    return Platform::Markup::Parse(label->Text).PlainText();
  }
  Platform::Handle<LeaderboardUI> handle;
};

TEST_F(LeaderboardTest, PlayersAreRankedWithPlatesAndThePlayersOwnRowStandsOut) {
  auto& screen = Open();
  auto rows = Rows<LeaderboardPlayerEntry>(screen.leaderboardPlayerEntriesContainer);
  ASSERT_EQ(rows.size(), 5u);
  // Places 1 to 3 take the sprite at their own index; places 4 and 5 both take the last sprite in
  // the list.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(rows[i]->positionBG->Picture, rows[i]->positionSprites[i]) << "place " << i + 1;
  EXPECT_EQ(rows[3]->positionBG->Picture, rows[3]->positionSprites.back());
  EXPECT_EQ(rows[4]->positionBG->Picture, rows[4]->positionSprites.back());
  EXPECT_EQ(rows[3]->positionLabel->Text, "4");
  EXPECT_EQ(rows[0]->rankingLabel->Text, "2,210") << "trophies are grouped";
  EXPECT_EQ(rows[0]->levelLabel->Text, "14");
  EXPECT_EQ(Shown(rows[3]->nameLabel), "<color=red>Zoë</color>") << "markup in a name shows as written";
  EXPECT_EQ(Shown(rows[0]->guildNameLabel), "Iron Wolves");
  for (size_t i = 0; i < rows.size(); ++i) {
    bool own = i == 1;
    // Comparing the match with a flag checks both directions: Ayla's row has the colour and the
    // other four do not.
    EXPECT_EQ(rows[i]->GetNode().Find<Platform::Image>()->Colour == LeaderboardEntryBase::OwnRowColor, own)
        << "row " << i + 1;
  }
  EXPECT_TRUE(screen.leaderboardPlayerEntriesGO->ActiveSelf());
  EXPECT_FALSE(screen.leaderboardGuildEntriesGO->ActiveSelf());
  EXPECT_FALSE(screen.playersButton->FindDown<Platform::Button>()->Interactable()) << "the shown tab";
  app.Step(5);
  app.SaveScreenshot("leaderboards");

  // The row at index 2 belongs to player 11, and the recorder holds bare ids here.
  app.Tap(rows[2]->GetNode());
  ASSERT_EQ(profilesLoaded.size(), 1u);
  EXPECT_EQ(profilesLoaded[0], 11u) << "the profile loads the player afresh by id";
}

TEST_F(LeaderboardTest, GuildsArriveInEitherOrderAndTabsSwitchWithoutAskingAgain) {
  auto& screen = Open();
  // Opening the screen asks for the guilds too, although the players' tab is the one shown.
  EXPECT_EQ(guildRequests, 1);
  AnswerGuilds();
  auto guilds = Rows<LeaderboardGuildEntry>(screen.leaderboardGuildEntriesContainer);
  ASSERT_EQ(guilds.size(), 4u) << "built while the players' tab is shown";

  app.Tap("GUILDS");
  EXPECT_FALSE(screen.IsPlayerTabSelected());
  EXPECT_TRUE(screen.leaderboardGuildEntriesGO->ActiveSelf());
  EXPECT_FALSE(screen.leaderboardPlayerEntriesGO->ActiveSelf());
  EXPECT_EQ(screen.guildsButton->FindDown<Platform::Label>()->Colour, Platform::Color::White());
  EXPECT_EQ(screen.playersButton->FindDown<Platform::Label>()->Colour, LeaderboardUI::UnselectedLabelColor);

  EXPECT_EQ(Shown(guilds[0]->nameLabel), "Leader: Sigrun");
  EXPECT_EQ(guilds[2]->nameLabel->Text, "") << "a guild without a leader record";
  EXPECT_EQ(Shown(guilds[2]->guildNameLabel), "The <size=80>Loud</size> Ones");
  // Only the 12 comes from this guild's record; the reply carries no limit.
  EXPECT_EQ(guilds[1]->membersLabel->Text, "12/30");
  EXPECT_EQ(guilds[0]->rankingLabel->Text, "5,120");
  for (size_t i = 0; i < guilds.size(); ++i)
    EXPECT_EQ(guilds[i]->GetNode().Find<Platform::Image>()->Colour == LeaderboardEntryBase::OwnRowColor, i == 1)
        << "guild row " << i + 1;
  EXPECT_FALSE(guilds[3]->guildBannerWrapper->Children().empty()) << "every guild row has its banner";
  app.Step(5);
  app.SaveScreenshot("leaderboards_guilds");

  // The guild tab must still be shown for this tap to reach its row, so it comes before the
  // switches back.
  app.Tap(guilds[3]->GetNode());
  ASSERT_EQ(guildsShown.size(), 1u);
  EXPECT_EQ(guildsShown[0]->Id, 43u);

  // Further switches must neither rebuild nor double the rows: the counts stay at 4 and 5, and
  // each list has still been asked for once.
  app.Tap("PLAYERS");
  app.Tap("GUILDS");
  app.Tap("PLAYERS");
  EXPECT_TRUE(screen.IsPlayerTabSelected());
  EXPECT_EQ(Rows<LeaderboardGuildEntry>(screen.leaderboardGuildEntriesContainer).size(), 4u);
  EXPECT_EQ(Rows<LeaderboardPlayerEntry>(screen.leaderboardPlayerEntriesContainer).size(), 5u);
  EXPECT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(guildRequests, 1);
}

TEST_F(LeaderboardTest, AFailedRankingLeavesItsTabEmptyAndTheOtherWhole) {
  // The screen is spawned directly because Open waits for five player rows, which a failed request
  // never brings.
  http.Script({500, R"({"message":"down"})"});
  auto& screen = ui->SpawnUIScreen<LeaderboardUI>(LeaderboardUI::Template);
  ASSERT_TRUE(Run([&] { return !services->Alerts.empty(); }));
  // The guilds answer after the players' failure, which shows that the failure does not stop the
  // other list from being built.
  AnswerGuilds();
  EXPECT_TRUE(screen.leaderboardPlayerEntriesContainer->Children().empty());
  EXPECT_EQ(Rows<LeaderboardGuildEntry>(screen.leaderboardGuildEntriesContainer).size(), 4u);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
