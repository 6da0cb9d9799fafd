// The REST endpoints of the main road: signing in, the town, quests, dungeon results and the arena, against the
// sample world.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/data/general_tuning.h"
#include "common/data/quest_definition.h"
#include "common/simulation/dungeon.h"
#include "endpoint_fixture.h"
#include "server/storage/database.h"
#include "server/world/battle_book.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {
namespace {

using Testing::EndpointFixture;
using Testing::Reply;

// Battles are written straight into the battle book, standing in for the room, so the endpoints
// can be asked about results without a battle being played.
class MainRoadEndpointsTest : public EndpointFixture {
 protected:
  // A battle that the room recorded for `device` on side 1 and ended with `winner`.
  void RecordBattle(const std::string& device, const std::string& battleId, bool pvp, int kills, int winner) {
    // Looking the player up and writing the whole battle share one transaction, which is committed
    // only after End. If the player is missing, the ASSERT leaves before the Commit.
    Transaction transaction(database);
    auto player = PlayerStore(database).FindByDevice(device);
    ASSERT_TRUE(player);
    BattleBook book(database);
    // The definition is taken from the battle id: "meadow_path`01" gives "meadow_path", the name
    // under which the endpoints are later asked for the result.
    book.Open(battleId, Common::Dungeon::DungeonInstance(battleId).DefinitionId, pvp, context.Clock.UtcNow());
    book.AddPlayer(battleId, player->Id, 1);
    // Each kill is recorded with an experience of 20, so two kills in a won battle pay 40.
    for (int i = 0; i < kills; ++i) book.RecordKill(battleId, player->Id, 20);
    // A won arena battle counts as one round for the player. A lost one records none, and battles
    // outside the arena carry no rounds here.
    if (pvp && winner == 1) book.RecordRoundWon(battleId, player->Id);
    book.End(battleId, winner, context.Clock.UtcNow());
    transaction.Commit();
  }
  // A player who never received gold may have no entry for it, which counts as 0 here, so tests
  // can compare sums from the very start.
  int Gold(const std::string& device) {
    Json player = SignIn(device);  // held: Find points into it
    const Json* gold = player["Resources"].Find("gold");
    return gold ? (*gold)["Quantity"].AsInt() : 0;
  }
};

bool HasQuest(const Json& questData, const std::string& definitionId) {
  for (const Json& quest : questData["Quests"].AsArray())
    if (quest["definitionId"].AsString() == definitionId) return true;
  return false;
}

TEST_F(MainRoadEndpointsTest, ANewPlayerStartsWithTheStarterSetQuestsAndAVendor) {
  // There is no session yet, so the device argument is empty and the device is named in the body.
  Reply first = Post("handshake", "", R"({"deviceId":"dev-a","platform":"Standalone","timezoneUtcOffset":2})");
  ASSERT_EQ(first.Status, 200) << first.Body.Dump();
  const Json& data = first.Data();
  EXPECT_TRUE(data["newPlayer"].AsBool());
  const Json& player = data["player"];
  EXPECT_EQ(player["DeviceId"].AsString(), "dev-a");  // its own device may see it
  EXPECT_EQ(player["Level"].AsInt(), 1);
  EXPECT_EQ(player.Find("NextCardId"), nullptr);
  // ASSERT, because the next lines read element 0 and would have nothing to read in an empty
  // inventory.
  ASSERT_GT(player["Inventory"].Size(), 0u);
  EXPECT_EQ(player["Inventory"][0]["DefinitionId"].AsString(), "item_starter_sword");
  EXPECT_TRUE(player["Inventory"][0]["IsEquipped"].AsBool());
  // The warrior's sword brings the warrior's first skill onto the bar, so the first battle has a skill button.
  ASSERT_EQ(player["Skills"].Size(), 1u) << player["Skills"].Dump();
  EXPECT_EQ(player["Skills"][0]["DefinitionId"].AsString(), "cleave");
  EXPECT_EQ(player["Skills"][0]["EquippedSlot"].AsInt(), 0);
  EXPECT_EQ(data["settings"]["tuning.version_id"].AsInt(), 1);
  // Adds up the goods of the vendors, so one with empty shelves does not fail the test as long as
  // another has something to sell.
  size_t products = 0;
  for (const Json& vendor : data["vendors"].AsArray()) products += vendor["Inventory"].Size();
  EXPECT_GT(products, 0u);
  // Refers into `first` and is read again after the later handshakes, so that reply must stay
  // alive to the end of the test.
  const Json& quests = data["questData"];
  EXPECT_TRUE(HasQuest(quests, "campaign_arena_0_bot_1"));
  EXPECT_TRUE(HasQuest(quests, "main_quest"));
  // StartsWith answers a bool, which adds 0 or 1 for each quest.
  int dailies = 0;
  for (const Json& quest : quests["Quests"].AsArray())
    dailies += StartsWith(quest["definitionId"].AsString(), "daily_");
  EXPECT_EQ(dailies, 2);  // the daily limit of level 1

  // Until the hero is named the player is still new, so a game quit before that begins again with the story.
  Reply unnamed = Post("handshake", "", R"({"deviceId":"dev-a"})");
  EXPECT_TRUE(unnamed.Data()["newPlayer"].AsBool()) << "a player without a hero is not new";
  // The second handshake finds the stored player by device and does not make another, even while
  // the hero is unnamed.
  EXPECT_EQ(unnamed.Data()["player"]["Id"], player["Id"]);
  // Naming the hero is the step that ends the new-player state, as the next handshake shows.
  ASSERT_EQ(Post("players/name/update", "dev-a", R"({"name":"Quillamy"})").Status, 200);
  Reply again = Post("handshake", "", R"({"deviceId":"dev-a"})");
  EXPECT_FALSE(again.Data()["newPlayer"].AsBool());
  EXPECT_EQ(again.Data()["player"]["Id"], player["Id"]);
  EXPECT_EQ(again.Data()["questData"]["Quests"].Size(), quests["Quests"].Size());  // nothing handed out twice

  Reply tuning = Get("tuning", "dev-a");
  ASSERT_EQ(tuning.Status, 200);
  EXPECT_NE(tuning.Data().Find("Dungeon Definitions"), nullptr);
}

TEST_F(MainRoadEndpointsTest, TheTownHandsOutEachLevelRewardOnce) {
  SignIn("dev-a");
  // 60 experience takes a level 1 player past the 50 that the first level costs: level 2, with 10
  // left over, as checked below. The reward is not paid at this point but waits to be collected.
  ChangePlayer("dev-a", [&](StoredPlayer& player) {
    PlayerRecord(player.State, *context.Game, context.Clock.UtcNow()).GrantExperience(60, database);
  });
  Reply join = Get("players/town_hall/join", "dev-a");
  ASSERT_EQ(join.Status, 200) << join.Body.Dump();
  EXPECT_EQ(join.Data()["Level"].AsInt(), 2);
  EXPECT_EQ(join.Data()["Experience"].AsInt(), 10);
  const Json& chests = join.Data()["CurrentRewards"];
  // These counts come from the player's own chest slots: one free, four for battles and one prize.
  EXPECT_EQ(chests["Free"].Size(), 1u) << "the town's chest deck is the player's own: " << chests.Dump();
  EXPECT_EQ(chests["Battle"].Size(), 4u);
  EXPECT_EQ(chests["Prize"].Size(), 1u);
  const Json& reward = join.Data()["OldestReward"];
  EXPECT_EQ(reward["Title"].AsString(), "Level 2!");
  ASSERT_EQ(reward["Rewards"].Size(), 1u);
  EXPECT_EQ(reward["Rewards"][0]["Amount"].AsInt(), 100);
  // Entering the town has already paid the reward it shows, so the 100 gold is there without a
  // further request.
  EXPECT_EQ(Gold("dev-a"), 100);

  EXPECT_EQ(reward["chestId"].AsString(), "chest_level_up") << "revealed as the town's level-up chest";

  // The second visit has nothing to hand out: the OldestReward key is absent altogether, and the
  // gold stays at 100.
  Reply next = Get("players/town_hall/join", "dev-a");
  EXPECT_EQ(next.Data().Find("OldestReward"), nullptr);
  EXPECT_EQ(Gold("dev-a"), 100);

  // A level gained in play is collected on its own, once; then nothing waits.
  ChangePlayer("dev-a", [&](StoredPlayer& player) {
    // Added to the 10 left over this makes 210, which reaches level 3. The total matters: the test
    // expects a single reward to be waiting afterwards.
    PlayerRecord(player.State, *context.Game, context.Clock.UtcNow()).GrantExperience(200, database);
  });
  Reply collected = Post("players/rewards/collect_oldest", "dev-a");
  ASSERT_EQ(collected.Status, 200) << collected.Body.Dump();
  EXPECT_EQ(collected.Data()["Title"].AsString(), "Level 3!");
  // The 100 from level 2 and 150 for level 3.
  EXPECT_EQ(Gold("dev-a"), 250);
  // With no reward waiting the answer is null data, not a refusal, and the gold does not move.
  EXPECT_TRUE(Post("players/rewards/collect_oldest", "dev-a").Data().IsNull());
  EXPECT_EQ(Gold("dev-a"), 250);
  EXPECT_EQ(Get("players/town_hall/join", "").Status, 409);  // nobody signed in
}

TEST_F(MainRoadEndpointsTest, SessionRequestsStoreWhatTheyMayAndRefuseTheRest) {
  SignIn("dev-a");
  struct Case {
    const char* method;
    const char* path;
    const char* body;
    int status;
  };
  // The rows run in order against one player, so a refused row must leave behind what an accepted
  // one stored. 400 answers input of the wrong kind, such as a number for a name or letters for an
  // id. 409 answers well-formed input that is turned down: an empty name, one of 21 letters, a
  // player or a quest that does not exist.
  const Case cases[] = {
      {"POST", "players/name/update", R"({"name":"  Aria  "})", 200},
      {"POST", "players/name/update", R"({"name":""})", 409},
      {"POST", "players/name/update", R"({"name":"Abcdefghijklmnopqrstu"})", 409},
      {"POST", "players/name/update", R"({"name":7})", 400},
      {"POST", "players/update_tutorial_state", R"({"state":["intro","move"]})", 200},
      {"POST", "players/update_tutorial_state", R"({"state":[1]})", 400},
      {"POST", "players/update_new_state_tracking", R"({"trackingType":["Quests","Skills"]})", 200},
      {"POST", "players/update_new_state_tracking", R"({"trackingType":"Bogus"})", 400},
      {"GET", "players/abc", "", 400},
      {"GET", "players/999999", "", 409},
      {"POST", "players/quests/update", R"({"id":"q","state":{"a":"text"}})", 409},  // no such quest
  };
  for (const Case& c : cases) {
    Reply reply = Call(c.method, c.path, "dev-a", c.body);
    EXPECT_EQ(reply.Status, c.status) << c.path << " " << c.body << ": " << reply.Body.Dump();
  }
  Json player = SignIn("dev-a");
  // The spaces around the name were trimmed, and the three refused names after it changed nothing.
  EXPECT_EQ(player["Name"].AsString(), "Aria");
  // The whole list is compared, so this also shows that the refused [1] did not replace it.
  EXPECT_EQ(player["TutorialState"], Json::Parse(R"(["intro","move"])"));
  // One request named both types, and each must have got its own entry. Only their presence is
  // checked.
  EXPECT_NE(player["NewStateTracking"].Find("Quests"), nullptr);
  EXPECT_NE(player["NewStateTracking"].Find("Skills"), nullptr);

  Reply other = Get("players/" + std::to_string(player["Id"].AsInt()), "dev-b");
  ASSERT_EQ(other.Status, 200);
  EXPECT_EQ(other.Data().Find("DeviceId"), nullptr);  // never another player's secret
  EXPECT_EQ(other.Data()["Name"].AsString(), "Aria");
}

TEST_F(MainRoadEndpointsTest, AQuestPaysOnceWhenItsGoalIsMet) {
  Json quests = SignIn("dev-a");
  // The sign-in above made the player. The variable now holds the quest data, and `daily` will
  // point into it, so it must not be assigned again.
  quests = Post("players/quests", "dev-a").Data();
  const Json* daily = nullptr;
  for (const Json& quest : quests["Quests"].AsArray())
    if (StartsWith(quest["definitionId"].AsString(), "daily_")) daily = &quest;
  ASSERT_TRUE(daily);
  std::string id = (*daily)["Id"].AsString();
  // The objective, the goal and the rewards are read from the rules and not written here, so the
  // test works whichever daily quest was handed out.
  auto definition = *context.Game->Rules->Quests->Find((*daily)["definitionId"].AsString());
  std::string complete = R"({"id":")" + id + R"("})";
  // Collecting before the goal is met is refused. The quest must stay open, since the same id is
  // completed further down.
  EXPECT_EQ(Post("players/quests/complete", "dev-a", complete).Status, 409);

  Json progress = Json::MakeObject();
  // Progress is stored under the objective's id, not under the quest's.
  progress.Set(*definition->ObjectiveId, definition->Count + 100);  // kept at the goal
  Json update(Json::Object{{"id", id}, {"state", progress}});
  ASSERT_EQ(Post("players/quests/update", "dev-a", update.Dump()).Status, 200);
  Reply paid = Post("players/quests/complete", "dev-a", complete);
  ASSERT_EQ(paid.Status, 200) << paid.Body.Dump();
  EXPECT_EQ(paid.Data()["Resources"]["gold"]["Quantity"].AsInt(), definition->Gold);
  // The paid quest must already be gone from the list in the same reply, as the client gets its
  // new quests from there.
  for (const Json& quest : paid.Data()["QuestData"]["Quests"].AsArray()) EXPECT_NE(quest["Id"].AsString(), id);
  // The loot is searched for an experience entry because its place in the list is not part of the
  // rule.
  bool experience = false;
  for (const Json& loot : paid.Data()["LootResults"].AsArray()) experience |= loot["Type"].AsString() == "Experience";
  EXPECT_TRUE(experience);

  // The repeat is refused, and the gold equals a single reward. A new player begins without gold,
  // so the sum needs no starting value.
  EXPECT_EQ(Post("players/quests/complete", "dev-a", complete).Status, 409);
  EXPECT_EQ(Gold("dev-a"), definition->Gold);
  // The daily's points went to the main quest, once.
  const Json* main = nullptr;
  // Held in a variable because `main` points into it.
  Json after = Post("players/quests", "dev-a").Data();
  for (const Json& quest : after["Quests"].AsArray())
    if (quest["definitionId"].AsString() == "main_quest") main = &quest;
  ASSERT_TRUE(main);
  // Checked after the refused repeat, so points added twice would show here as double the
  // definition's value.
  EXPECT_EQ((*main)["Progress"]["qo_quest_points"].AsInt(), definition->QuestPoints);
}

TEST_F(MainRoadEndpointsTest, ACollectedMainQuestStartsAgainWithThePointsBeyondItsGoal) {
  SignIn("dev-a");
  // Answers a copy, since the quest data often belongs to a reply that is gone after the
  // statement. A null Json stands for "no main quest", which the callers test with IsObject.
  auto mainOf = [](const Json& data) {
    for (const Json& quest : data["Quests"].AsArray())
      if (quest["definitionId"].AsString() == "main_quest") return quest;
    return Json();
  };
  Json main = mainOf(Post("players/quests", "dev-a").Data());
  ASSERT_TRUE(main.IsObject());
  std::string id = main["Id"].AsString();
  // Points that other quests brought, three beyond the goal; a client's report could not pass the goal.
  int goal = (*context.Game->Rules->Quests->Find("main_quest"))->Count;
  // Written straight into the table. fmt turns the doubled braces into single ones, so a goal of
  // 10 would store {"qo_quest_points":13}.
  Statement(database, "UPDATE quests SET progress = ? WHERE id = ?")
      .Bind(fmt::format(R"({{"qo_quest_points":{}}})", goal + 3))
      .Bind(id)
      .Run();
  std::string complete = R"({"id":")" + id + R"("})";
  Reply paid = Post("players/quests/complete", "dev-a", complete);
  ASSERT_EQ(paid.Status, 200) << paid.Body.Dump();
  // The successor comes back in the same reply as the payment, so there is no moment when the
  // client sees no main quest.
  Json next = mainOf(paid.Data()["QuestData"]);
  ASSERT_TRUE(next.IsObject()) << "no main quest after the first was collected";
  // The next round is a new quest with an id of its own, not the old one reset. That is why the
  // old id can be refused below when it is sent again.
  EXPECT_NE(next["Id"].AsString(), id);
  // The points stored were the goal plus three. The goal is used up and the three carry over.
  EXPECT_EQ(next["Progress"]["qo_quest_points"].AsInt(), 3) << next.Dump();
  EXPECT_EQ(Post("players/quests/complete", "dev-a", complete).Status, 409);
  EXPECT_EQ(mainOf(Post("players/quests", "dev-a").Data())["Id"], next["Id"]) << "one main quest at a time";
}

TEST_F(MainRoadEndpointsTest, ADungeonPaysWhatItsRoomRecordedOnce) {
  // The list is copied out of the sign-in reply so that it can be compared with the one the
  // dungeon result sends.
  Json features = SignIn("dev-a")["unlockedFeatures"];
  ASSERT_GT(features.Size(), 0u) << "a new player starts with the trainers' features";
  RecordBattle("dev-a", "meadow_path`01", false, 2, 1);
  // The client's claim does not decide: the room says the battle was won.
  Reply won = Post("players/dungeons/complete", "dev-a", R"({"dungeonId":"meadow_path","didWin":false})");
  ASSERT_EQ(won.Status, 200) << won.Body.Dump();
  EXPECT_EQ(won.Data()["UnlockedFeatures"], features) << "the client replaces its list with this one";
  EXPECT_EQ(won.Data().Find("Ranking"), nullptr) << "an encounter moves no trophies, so it names no ranking";
  ASSERT_EQ(won.Data()["LootResults"].Size(), 1u);
  // Two recorded kills at 20 each.
  EXPECT_EQ(won.Data()["LootResults"][0]["ExperienceDelta"].AsInt(), 40);
  // The battle has been paid, so asking again is still answered but brings no loot. A client that
  // repeats its report gains nothing.
  Reply again = Post("players/dungeons/complete", "dev-a", R"({"dungeonId":"meadow_path","didWin":true})");
  EXPECT_EQ(again.Data()["LootResults"].Size(), 0u);

  // The reverse of the first battle: side 2 won, and the client claims a victory. Neither loot nor
  // experience follows, so the total below is 40 and not 60.
  RecordBattle("dev-a", "meadow_path`02", false, 1, 2);
  Reply lost = Post("players/dungeons/complete", "dev-a", R"({"dungeonId":"meadow_path","didWin":true})");
  EXPECT_EQ(lost.Data()["LootResults"].Size(), 0u);
  EXPECT_EQ(SignIn("dev-a")["Experience"].AsInt(), 40);

  // One kill drop per kill that the room counted.
  Reply drop = Post("players/dungeon/roll_kill_loot", "dev-a", R"({"dungeonId":"meadow_path"})");
  // The latest battle counted one kill, and the two from the battle before add nothing. That the
  // battle was lost does not take the drop away.
  ASSERT_EQ(drop.Data().Size(), 1u);
  // A drop is used up once it is rolled, so the second request gets an empty list.
  EXPECT_EQ(Post("players/dungeon/roll_kill_loot", "dev-a", R"({"dungeonId":"meadow_path"})").Data().Size(), 0u);
  // A dungeon that the rules do not know is a bad request, unlike a known one with nothing left to
  // pay.
  EXPECT_EQ(Post("players/dungeons/complete", "dev-a", R"({"dungeonId":"nowhere","didWin":true})").Status, 400);
}

TEST_F(MainRoadEndpointsTest, AnArenaBattleAgainstAStoredRivalIsPaidOnceAndLogged) {
  SignIn("dev-a");
  // The first poll enters the player into the queue, and later polls ask whether the wait is over.
  // Time is the test's own clock, so nothing really sleeps.
  Reply waiting = Post("players/pvp/queue_opponent", "dev-a");
  ASSERT_EQ(waiting.Status, 200) << waiting.Body.Dump();
  EXPECT_TRUE(waiting.Data()["Wait"].AsBool()) << "the first poll queues the player";
  context.Clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(Post("players/pvp/queue_opponent", "dev-a").Data()["Wait"].AsBool());
  // 2.5 seconds since the first poll. One second was not enough, but now, with no other player
  // queued, a stored rival is given.
  context.Clock.Advance(TimeSpan::FromSeconds(1.5));
  Reply queued = Post("players/pvp/queue_opponent", "dev-a");
  ASSERT_EQ(queued.Status, 200) << queued.Body.Dump();
  EXPECT_FALSE(queued.Data()["Wait"].AsBool());
  EXPECT_EQ(queued.Data()["DungeonId"].AsString(), "arena_0");
  // Side 1 is the attacker's, the same side on which RecordBattle enters the player.
  EXPECT_EQ(queued.Data()["Faction"].AsInt(), 1);
  // Refers into `queued` and is compared with the log further down, so that reply must stay alive.
  const Json& rival = queued.Data()["TargetPlayer"];
  EXPECT_EQ(rival.Find("DeviceId"), nullptr);
  EXPECT_EQ(rival["Platform"].AsString(), "Bot");

  // The battle id begins with the arena that the queue named. The record holds only the player,
  // not the rival.
  RecordBattle("dev-a", "arena_0`0a", true, 0, 1);
  // The client reports every battle's end first and then collects an arena battle's result: the report must
  // leave the arena result to its own request.
  EXPECT_EQ(Post("players/dungeons/complete", "dev-a", R"({"dungeonId":"arena_0","didWin":true})").Status, 200);
  std::string battle = R"({"battleId":"arena_0`0a"})";
  Reply result = Post("players/pvp/get_result", "dev-a", battle);
  ASSERT_EQ(result.Status, 200) << result.Body.Dump();
  // A win is worth 30 trophies, and from 0 this gives a new rank of 30.
  EXPECT_EQ(result.Data()["Ranking"]["Delta"].AsInt(), 30);
  EXPECT_EQ(result.Data()["Ranking"]["NewRank"].AsInt(), 30);
  EXPECT_EQ(result.Data()["VictoryGold"].AsInt(), 5);
  // The result can be collected once. The refused repeat adds no gold, so the sum stays at the 5
  // of the first.
  EXPECT_EQ(Post("players/pvp/get_result", "dev-a", battle).Status, 409);
  EXPECT_EQ(Gold("dev-a"), 5);

  Reply log = Get("players/pvp/log", "dev-a");
  ASSERT_EQ(log.Data()["BattleEntries"].Size(), 1u);
  const Json& entry = log.Data()["BattleEntries"][0];
  EXPECT_EQ(entry["WinningSide"].AsInt(), 1);
  // RecordBattle never entered a defender, so the rival in the log comes from the match that the
  // queue made.
  EXPECT_EQ(entry["Defender"]["Id"], rival["Id"]);
  EXPECT_EQ(entry["RankResults"]["Delta"].AsInt(), 30);
  // The one round that RecordBattle counted for a won arena battle.
  EXPECT_EQ(entry["Attacker"]["roundsWon"].AsInt(), 1);
  EXPECT_EQ(entry["Defender"]["roundsWon"].AsInt(), 0) << "both sides carry their rounds";

  Reply board = Get("players/social/leaderboard/pvp", "dev-a");
  const Json& players = board.Data()["Players"];
  ASSERT_GT(players.Size(), 10u);
  // Compares each entry with the one before it, hence the start at 1. Equal trophies may stand in
  // either order.
  for (size_t i = 1; i < players.Size(); ++i) {
    EXPECT_GE(players[i - 1]["Trophies"].AsInt(), players[i]["Trophies"].AsInt());
    EXPECT_EQ(players[i].Find("DeviceId"), nullptr);
  }

  Reply bot = Get("players/bot/bot_arena_0_1", "dev-a");
  EXPECT_EQ(bot.Data()["Name"].AsString(), "Pip the Eager");
  EXPECT_EQ(Get("players/bot/nobody", "dev-a").Status, 409);
  // Asking for a bot by its key gives exactly that bot without a wait. The reply names the arena
  // under "dungeon", where the queue's reply uses "DungeonId".
  Reply special = Post("players/pvp/find_special_bot_opponent", "dev-a", R"({"botId":"bot_arena_0_1"})");
  EXPECT_EQ(special.Data()["TargetPlayer"]["Id"], bot.Data()["Id"]);
  EXPECT_EQ(special.Data()["dungeon"].AsString(), "arena_0");
}

TEST_F(MainRoadEndpointsTest, AnArenaResultMovesBothSidesAndPaysVictoryGoldUpToTheDailyLimit) {
  SignIn("dev-a");
  // 0 means that no rival was found. The lambda below captures it by reference, so it reads the id
  // set later and must not be called before the ASSERT has passed.
  int64_t rivalId = 0;
  auto rivalTrophies = [&] {
    Transaction transaction(database);
    return PlayerStore(database).FindById(rivalId)->State["Trophies"].AsInt();
  };
  {
    Reply board = Get("players/social/leaderboard/pvp", "dev-a");
    // The rival loses 15 trophies twice. Starting from 50 or more leaves at least 20, so the full
    // loss can be taken both times.
    for (const Json& entry : board.Data()["Players"].AsArray())
      if (entry["Platform"].AsString() == "Bot" && entry["Trophies"].AsInt() >= 50) rivalId = entry["Id"].AsInt64();
  }
  ASSERT_NE(rivalId, 0) << "the sample world has a stored rival with trophies to lose twice";
  int limit = context.Game->General().VictoryGoldLimit;
  // Sets today's count to one short of the limit, so the first win still pays gold and the second
  // does not, whatever the limit in the tuning is.
  ChangePlayer("dev-a", [&](StoredPlayer& player) {
    player.State.Set("VictoryGoldPaid",
                     Json(Json::Object{{"Day", context.Clock.UtcNow().Date().Ticks()}, {"Count", limit - 1}}));
  });
  std::string fixed = R"({"opponentId":)" + std::to_string(rivalId) + "}";

  Json state = Get("players/state/current", "dev-a").Data();
  EXPECT_EQ(state["PrizeReward"]["Wins"].AsInt(), 0) << "the summary counts the prize up from here";

  struct Fight {
    std::string BattleId;
    int Winner;
    int AttackerDelta, DefenderDelta, VictoryGold, PrizeWins;
  };
  // The first win takes the last paid place of the day. The second moves the same trophies and
  // counts toward the prize but pays no gold. The loss costs 15, gives the rival 15 and leaves the
  // prize count at 2.
  for (const Fight& fight : {Fight{"arena_0`1a", 1, 30, -15, 5, 1}, Fight{"arena_0`1b", 1, 30, -15, 0, 2},
                             Fight{"arena_0`1c", 2, -15, 15, 0, 2}}) {
    SCOPED_TRACE(fight.BattleId);
    // The opponent is chosen anew before each battle, because the recorded battle does not say who
    // the defender was.
    ASSERT_EQ(Post("players/pvp/find_fixed_opponent", "dev-a", fixed).Status, 200);
    // Measured just before the battle, so the check is on the change and does not depend on the
    // sample rival's starting trophies.
    int defenderBefore = rivalTrophies();
    RecordBattle("dev-a", fight.BattleId, true, 0, fight.Winner);
    Reply result = Post("players/pvp/get_result", "dev-a", R"({"battleId":")" + fight.BattleId + R"("})");
    ASSERT_EQ(result.Status, 200) << result.Body.Dump();
    EXPECT_EQ(result.Data()["Ranking"]["Delta"].AsInt(), fight.AttackerDelta);
    EXPECT_EQ(rivalTrophies() - defenderBefore, fight.DefenderDelta) << "the stored rival's trophies move too";
    EXPECT_EQ(result.Data()["VictoryGold"].AsInt(), fight.VictoryGold) << "gold pays only up to the day's limit";
    // The key itself is missing after a loss, so its presence is compared and not its contents.
    EXPECT_EQ(result.Data().Find("BattleReward") != nullptr, fight.Winner == 1) << "a win fills a chest slot";
    EXPECT_EQ(result.Data()["PrizeReward"]["Wins"].AsInt(), fight.PrizeWins);
  }
  Reply log = Get("players/pvp/log", "dev-a");
  ASSERT_GE(log.Data()["BattleEntries"].Size(), 3u);
  // The log has the newest battle first: the loss was the last of the three and stands at index 0.
  EXPECT_EQ(log.Data()["BattleEntries"][0]["RankResults"]["Delta"].AsInt(), -15);

  // The count is kept for a day and is at its limit by now. With the clock on the next date it no
  // longer applies, so the same kind of win pays 5 again.
  context.Clock.Advance(TimeSpan::FromDays(1));
  ASSERT_EQ(Post("players/pvp/find_fixed_opponent", "dev-a", fixed).Status, 200);
  RecordBattle("dev-a", "arena_0`1d", true, 0, 1);
  EXPECT_EQ(Post("players/pvp/get_result", "dev-a", R"({"battleId":"arena_0`1d"})").Data()["VictoryGold"].AsInt(), 5)
      << "a new day pays again";
}

TEST_F(MainRoadEndpointsTest, TheArenaQueueWaitsCanBeCancelledAndLapsesWhenNobodyPolls) {
  SignIn("dev-a");
  auto poll = [&] { return Post("players/pvp/queue_opponent", "dev-a").Data(); };
  EXPECT_TRUE(poll()["Wait"].AsBool());
  // Time already waited, which the cancel must throw away.
  context.Clock.Advance(TimeSpan::FromSeconds(1.5));
  EXPECT_EQ(Post("players/pvp/cancel_queue_opponent", "dev-a").Status, 200);
  // Three seconds since the first poll would be enough for a match if the cancelled entry had been
  // kept.
  context.Clock.Advance(TimeSpan::FromSeconds(1.5));
  EXPECT_TRUE(poll()["Wait"].AsBool()) << "after a cancel the wait starts again";
  // Far longer than the wait for a rival. An entry that still counted would give a match here, so
  // a further Wait shows that it was dropped.
  context.Clock.Advance(TimeSpan::FromSeconds(30));
  EXPECT_TRUE(poll()["Wait"].AsBool()) << "a silent entry lapsed: the poll queues afresh";
  // Counted from the poll just above, which queued the player again. Two seconds are enough for
  // the stored rival.
  context.Clock.Advance(TimeSpan::FromSeconds(2));
  Json found = poll();
  EXPECT_FALSE(found["Wait"].AsBool());
  EXPECT_EQ(found["Faction"].AsInt(), 1);
  // The match is handed out once, and the next poll begins a new wait.
  EXPECT_TRUE(poll()["Wait"].AsBool()) << "a found match leaves the queue";
}

TEST_F(MainRoadEndpointsTest, ABoundSocialIdentityLeadsAnotherDeviceToItsAccount) {
  SignIn("dev-a");
  SignIn("dev-b");
  std::string social = R"({"socialId":"s-1","platform":"Standalone"})";
  // Nobody has bound the identity yet, so the answer is the asking device itself. This has to be
  // asked before the link below.
  EXPECT_EQ(Post("players/accounts/check_existing", "dev-a", social).Data()["DeviceId"].AsString(), "dev-a");
  EXPECT_EQ(Post("players/accounts/link", "dev-a", social).Data()["DeviceId"].AsString(), "dev-a");
  // Now the identity is bound, and dev-b is told the device whose account it leads to.
  EXPECT_EQ(Post("players/accounts/check_existing", "dev-b", social).Data()["DeviceId"].AsString(), "dev-a");
  // Linking again from another device does not move the identity: the first binding stays, and
  // dev-b is sent to that account.
  EXPECT_EQ(Post("players/accounts/link", "dev-b", social).Data()["DeviceId"].AsString(), "dev-a");
}

}  // namespace
}  // namespace Orrindel::Server
