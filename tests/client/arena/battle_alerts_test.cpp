// Live guild battles from the push channel, and their banners: texts by the player's side, join and dismiss.
#include <gtest/gtest.h>

#include "arena_fixture.h"
#include "client/arena/active_battle_entry.h"
#include "client/arena/battle_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/text/markup.h"
#include "platform/ui/layout_group.h"

namespace Orrindel::Client::Testing {
namespace {

// Hands BattleManager the payloads of the push channel directly, as lists of JSON arguments, and
// hangs banners in a column on the canvas. Joins are recorded instead of carried out, so a test
// can read back which instance was asked for.
struct BattleAlertsTest : ArenaFixture {
  BattleManager* battles = nullptr;
  Platform::Node* column = nullptr;
  std::vector<Common::Dungeon::DungeonInstance> joined;

  void SetUp() override {
    ArenaFixture::SetUp();
    battles = BattleManager::Instance();
    ArenaLinks::JoinDungeonInstance = [this](const Common::Dungeon::DungeonInstance& i) { joined.push_back(i); };
    Platform::Node& node = scene.CreateNode("Banners", canvas);
    node.SetLayer(canvas->Layer());
    auto& rect = node.AddComponent<Platform::UiRect>();
    // With anchors and pivot both at the top left, Offset places the column's corner 40 in and 40
    // down from the canvas corner, whatever its size.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.Pivot = {0, 1};
    rect.Size = {900, 700};
    rect.Offset = {40, -40};
    auto& layout = node.AddComponent<Platform::LayoutGroup>();
    layout.Spacing = {0, 16};
    column = &node;
  }
  static Json Start(const std::string& id, uint32_t attackingGuild, uint32_t defender, uint32_t defendingGuild,
                    const std::string& attacker = "Brakka", const std::string& defenderName = "Ayla") {
    Json entry(Json::Object{{"BattleId", Json(id)},
                            {"AttackerName", Json(attacker)},
                            {"AttackingGuildName", Json("Iron Wolves")},
                            {"AttackingGuildId", Json(attackingGuild)},
                            {"DefenderId", Json(defender)},
                            {"DefenderName", Json(defenderName)},
                            {"DefendingGuildId", Json(defendingGuild)}});
    return Json(entry.Dump());  // the channel sends the entry as JSON text
  }
  // Unlike a start, an end is sent as an object rather than as text, and its key is battleId with
  // a small b.
  static Json End(const std::string& id) { return Json(Json::Object{{"battleId", Json(id)}}); }
  // Spawns a banner in the column and fills it from the entry. The banner belongs to the scene and
  // may be destroyed by a tap or by the end of its battle, so keep a handle to it if it has to be
  // checked after that.
  ActiveBattleEntry& Banner(const BattleManager::BattleEntry& entry) {
    auto& banner = SceneObjectUtils::SpawnPrefab<ActiveBattleEntry>(ActiveBattleEntry::Template, column);
    banner.Init(entry);
    return banner;
  }
  static std::string Shown(const ActiveBattleEntry& banner) {
    return Platform::Markup::Parse(banner.label->Text).PlainText();
  }
};

TEST_F(BattleAlertsTest, AnEndedBattleLeavesTheListOnceAndTakesOnlyItsOwnBanner) {
  int ended = 0;
  std::string endedId;
  battles->BattleEndedEvent.Add(Delegate<const BattleManager::BattleEntry&>::Of(
      &ended, [&](const BattleManager::BattleEntry& e) { ++ended, endedId = e.BattleId; }));
  battles->OnBattleStarted({Start("arena_0`A", 0, 9, 0)});
  battles->OnBattleStarted({Start("arena_0`B", 0, 9, 0)});
  ASSERT_EQ(battles->Battles.size(), 2u);
  // Handles rather than references, because both banners are destroyed in this test and are asked
  // about afterwards.
  auto a = Platform::HandleOf(&Banner(battles->Battles[0]));
  auto b = Platform::HandleOf(&Banner(battles->Battles[1]));
  app.Step();

  battles->OnBattleEnded({End("never`started")});
  battles->OnBattleEnded({Json(Json::Object{})});
  EXPECT_EQ(ended, 0) << "unknown ids and payloads without an id change nothing";
  battles->OnBattleEnded({End("arena_0`A")});
  app.Step();
  ASSERT_EQ(battles->Battles.size(), 1u);
  EXPECT_EQ(battles->Battles[0].BattleId, "arena_0`B");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(endedId, "arena_0`A");
  EXPECT_FALSE(a) << "A's banner went with its battle";
  ASSERT_TRUE(b);

  app.Tap(*b->GetNode().FindChild("Dismiss"));
  app.Step();
  EXPECT_FALSE(b);
  EXPECT_EQ(battles->Battles.size(), 1u) << "dismissing keeps the battle";
  EXPECT_EQ(analytics.back(), "UI.Battle Notification.Dismiss");
}

TEST_F(BattleAlertsTest, PayloadsThatAreNoBattleAddNothing) {
  int started = 0;
  battles->BattleStartedEvent.Add(
      Delegate<const BattleManager::BattleEntry&>::Of(&started, [&](const BattleManager::BattleEntry&) { ++started; }));
  // Text that reads as null, text that does not parse, and no arguments at all: each has to end
  // without an entry, an event or an exception.
  battles->OnBattleStarted({Json("null")});
  battles->OnBattleStarted({Json("{not json")});
  battles->OnBattleStarted({});
  EXPECT_TRUE(battles->Battles.empty());
  EXPECT_EQ(started, 0);
}

TEST_F(BattleAlertsTest, TheBannerSaysWhoAttacksWhomFromThePlayersSide) {
  struct Case {
    const char* what;
    uint32_t playerGuild, attackingGuild, defender, defendingGuild;
    const char* text;
    bool attackIcon, defendIcon;
  };
  // The fixture's player has id 7, so defender 7 is the player and 9 is somebody else. In the last
  // row the guild ids are all 0; these equal zeros must not make the player the attacker's mate,
  // which would show the call for help.
  for (Case c :
       {Case{"an attacker's mate", 40, 40, 9, 50, "Brakka needs your help attacking Ayla!", true, false},
        Case{"the defender", 50, 40, 7, 50, "Brakka is attacking you!", false, true},
        Case{"a defender's mate", 50, 40, 9, 50, "Brakka is attacking your guildmate, Ayla!", false, true},
        Case{"a guildless defender of a guildless attacker", 0, 0, 7, 0, "Brakka is attacking you!", false, true}}) {
    // A 0 in the table means no guild, and then the membership left by the row before has to be
    // cleared.
    if (c.playerGuild)
      player->JoinGuild(MakeGuild(c.playerGuild, "Guild", "banner_gold_crown"), Common::GuildMemberStatus::Member);
    else
      player->GuildMembership = nullptr;
    BattleManager::BattleEntry entry;
    entry.BattleId = "arena_0`1";
    entry.AttackerName = "Brakka";
    entry.DefenderName = "Ayla";
    entry.AttackingGuildId = c.attackingGuild;
    entry.DefenderId = c.defender;
    entry.DefendingGuildId = c.defendingGuild;
    auto& banner = Banner(entry);
    EXPECT_EQ(Shown(banner), c.text) << c.what;
    EXPECT_EQ(banner.attackIconGO->ActiveSelf(), c.attackIcon) << c.what;
    EXPECT_EQ(banner.defendIconGO->ActiveSelf(), c.defendIcon) << c.what;
    banner.GetNode().Destroy();
  }
}

TEST_F(BattleAlertsTest, NamesShowAsWrittenInsideTheBannersOwnStyle) {
  player->JoinGuild(MakeGuild(40, "Guild", "banner_gold_crown"), Common::GuildMemberStatus::Member);
  // These names carry a size tag, numbered placeholders and a sprite tag. A banner that took them
  // as part of its own format would resize the text, swap the names or draw a picture.
  battles->OnBattleStarted({Start("arena_1`7", 40, 9, 50, "<size=90>{1}</size>", "Zoë {0} <sprite name=\"gem\">")});
  // Here the player is the defender, and in the next line a guildmate of the defender, so the
  // three banners between them show all three wordings.
  battles->OnBattleStarted({Start("arena_1`8", 0, 7, 40, "Ragnhild the Unyielding of the Northern Wastes")});
  battles->OnBattleStarted({Start("arena_2`9", 77, 9, 40, "Αλέξανδρος", "Ayla")});
  auto& injected = Banner(battles->Battles[0]);
  EXPECT_EQ(Shown(injected), "<size=90>{1}</size> needs your help attacking Zoë {0} <sprite name=\"gem\">!");
  auto parsed = Platform::Markup::Parse(injected.label->Text);
  ASSERT_GE(parsed.Styles.size(), 2u);
  // The first item belongs to the attacker's name, so its style tells whether the name stayed
  // inside the banner's font.
  EXPECT_EQ(parsed.Styles[parsed.Items.front().Style].Font, "Mixed Breed Bold SDF")
      << "the name keeps the banner's font";
  for (const auto& item : parsed.Items) EXPECT_FALSE(item.IsSprite()) << "no sprite came out of a name";
  Banner(battles->Battles[1]);
  Banner(battles->Battles[2]);
  app.Step(3);
  app.SaveScreenshot("battle_alert");

  app.Tap(*injected.GetNode().FindChild("Join"));
  ASSERT_EQ(joined.size(), 1u);
  // The battle's id is turned into a dungeon instance for the join, and its text form must come
  // back unchanged.
  EXPECT_EQ(joined[0].ToInstanceId(), "arena_1`7");
  EXPECT_EQ(analytics.back(), "UI.Battle Notification.Join");
}

TEST_F(BattleAlertsTest, TheSearchingCountSignalsOnlyWhenItFallsFromOneToZero) {
  int available = 0, none = 0;
  battles->OpponentAvailable.Add(
      Delegate<const BattleManager::SearchingPlayerEntry&>::Of(&available, [&](const auto& e) {
        ++available;
        EXPECT_EQ(e.Arena, 2);
      }));
  battles->NoOpponentsAvailable.Add(Delegate<>::Of(&none, [&] { ++none; }));
  Json searching(Json(Json::Object{{"PlayerId", Json(3)}, {"Arena", Json(2)}, {"Trophies", Json(900)}}).Dump());
  // Three starts bring the count to 3, and the stops take it to 2, 1, 0 and then -1. The signal
  // belongs to the step from 1 to 0, so the fourth stop lowers the count in silence.
  for (int i = 0; i < 3; ++i) battles->OnPlayerStartedSearching({searching});
  EXPECT_EQ(available, 3);
  // A stop carries no payload here; the count goes down without knowing who left.
  battles->OnPlayerStoppedSearching({});
  battles->OnPlayerStoppedSearching({});
  EXPECT_EQ(none, 0);
  battles->OnPlayerStoppedSearching({});
  EXPECT_EQ(none, 1);
  battles->OnPlayerStoppedSearching({});
  EXPECT_EQ(battles->AvailablePlayersCount(), -1) << "the count is never reset";
  EXPECT_EQ(none, 1);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
