/*
 * Checks the quest, dungeon and arena calls against a scripted local server, from the request they
 * send to the records read from their replies. One table of calls goes through the shared
 * ExpectRequests check, and the remaining tests cover bot ids that must not be sent and the
 * reading of arena replies. The fixture builds on the sample tuning, because dungeons and their
 * instances refer to definitions by id.
 */
#include <gtest/gtest.h>

#include "client/net/pvp_records.h"
#include "client/net/quest_records.h"
#include "client/net/server_request_manager.h"
#include "common/data/quest_definition.h"
#include "endpoint_fixture.h"
#include "support/sample_tuning.h"

namespace Orrindel::Client {
namespace {

using QuestEndpointTest = Testing::EndpointFixture<Testing::SampleTuningTest>;

TEST_F(QuestEndpointTest, EachWrapperSendsItsMethodPathBodyAndOptions) {
  QuestReference quest{"q-1", "daily_slimes", {}};
  // The progress is sent as the state object of an update, with the objective's id as key. The
  // other quest calls leave it out.
  quest.Progress.Set("qo_kill_slimes", 4);
  // A key with a capital first letter shows the conversion, which the lower-case key of the first
  // quest passes through unchanged.
  QuestReference upper{"q-2", "daily_gold", {}};
  upper.Progress.Set("GoldCollected", 9);
  // An instance id is a definition id, a backtick and a suffix. The loot and completion calls send
  // only the part before the backtick, dungeon_forest, while the battle calls below send the
  // arena's whole id.
  auto dungeon = std::make_shared<Common::Dungeon>(Common::Dungeon::DungeonInstance("dungeon_forest`00ab"));
  Common::Dungeon::DungeonInstance arena("arena_0`00cd");
  // The field names differ between neighbouring calls: accepting a quest sends id, abandoning it
  // sends questId. A bot id becomes one path segment, so a/b?c%d is escaped to a%2Fb%3Fc%25d and
  // cannot start a new segment or a query. The id ..x goes out as it is, since only a segment made
  // up entirely of one or two dots has a special meaning in a path.
  std::vector<Testing::RequestCase> cases = {
      {[&] { manager.GetQuests({}); }, "POST", "/players/quests", "{}", false},
      {[&] { manager.AcceptQuest(quest, {}); }, "POST", "/players/quests/accept",
       R"({"id":"q-1","definitionId":"daily_slimes"})", false},
      {[&] { manager.AbandonQuest(quest, {}); }, "POST", "/players/quests/abandon",
       R"({"questId":"q-1","definitionId":"daily_slimes"})", false},
      {[&] { manager.UpdateQuestState(quest, {}); }, "POST", "/players/quests/update",
       R"({"id":"q-1","state":{"qo_kill_slimes":4}})", true},
      // Progress keys pass through the camel-case conversion of ordinary bodies.
      {[&] { manager.UpdateQuestState(upper, {}); }, "POST", "/players/quests/update",
       R"({"id":"q-2","state":{"goldCollected":9}})", true},
      {[&] { manager.CompleteQuest(quest, {}); }, "POST", "/players/quests/complete", R"({"id":"q-1"})", false},
      {[&] { manager.RefreshQuests(Common::QuestType::Daily, {}); }, "POST", "/players/quests/refresh",
       R"({"questType":"daily"})", false},
      {[&] { manager.RefreshQuests(Common::QuestType::PVE, {}); }, "POST", "/players/quests/refresh",
       R"({"questType":"pve"})", false},
      {[&] { manager.RollKillLoot(*dungeon, {}); }, "POST", "/players/dungeon/roll_kill_loot",
       R"({"dungeonId":"dungeon_forest"})", true},
      {[&] { manager.CompleteDungeon(*dungeon, true, {}); }, "POST", "/players/dungeons/complete",
       R"({"dungeonId":"dungeon_forest","didWin":true})", false},
      {[&] { manager.ReportExpiredBattle(arena); }, "POST", "/players/battle/report_expired",
       R"({"battleId":"arena_0`00cd"})", false},
      {[&] { manager.GetSpecialBot("bot_arena_0_1", {}); }, "GET", "/players/bot/bot_arena_0_1", nullptr, false},
      {[&] { manager.GetSpecialBot("a/b?c%d", {}); }, "GET", "/players/bot/a%2Fb%3Fc%25d", nullptr, false},
      {[&] { manager.GetSpecialBot("..x", {}); }, "GET", "/players/bot/..x", nullptr, false},
      {[&] { manager.QueuePVPOpponent({}); }, "POST", "/players/pvp/queue_opponent", "{}", false},
      {[&] { manager.CancelQueuePVPOpponent({}); }, "POST", "/players/pvp/cancel_queue_opponent", "{}", false},
      {[&] { manager.FindSoloPVPOpponent({}); }, "POST", "/debug/battles/solo/pvp", "{}", false},
      {[&] { manager.FindPVPSpecialBotOpponent("bot_arena_1_1", {}); }, "POST",
       "/players/pvp/find_special_bot_opponent", R"({"botId":"bot_arena_1_1"})", false},
      {[&] { manager.FindPVPTutorialOpponent({}); }, "POST", "/players/pvp/find_tutorial_opponent", "{}", false},
      {[&] { manager.FindFixedPVPOpponent(4000000000u, {}); }, "POST", "/players/pvp/find_fixed_opponent",
       R"({"opponentId":4000000000})", false},
      {[&] { manager.GetPVPBattleResult(arena, {}); }, "POST", "/players/pvp/get_result",
       R"({"battleId":"arena_0`00cd"})", false},
      {[&] { manager.GetCurrentPlayerState({}); }, "GET", "/players/state/current", nullptr, false},
      {[&] { manager.GetPVPBattleLog({}); }, "GET", "/players/pvp/log", nullptr, false},
      {[&] { manager.GetPVPLeaderboard({}); }, "GET", "/players/social/leaderboard/pvp", nullptr, false},
      {[&] { manager.StartMatchmaking({}); }, "POST", "/players/matchmake/open", "{}", false},
      {[&] { manager.CancelMatchmaking({}); }, "POST", "/players/matchmake/cancel", "{}", false},
  };
  ExpectRequests(cases);
}

TEST_F(QuestEndpointTest, ABotIdThatIsADotSegmentSendsNothing) {
  // Escaping does not help with these two: a path ending in /players/bot/.. resolves to /players/,
  // which is a different endpoint. The call is therefore dropped before a request exists.
  for (const char* id : {".", ".."}) {
    // The callback must not run either, not even with a null player, so it fails the test if it is
    // reached.
    manager.GetSpecialBot(id, [](const std::shared_ptr<Common::Player>&) { FAIL() << "no reply expected"; });
    EXPECT_EQ(manager.ActiveRequestCount(), 0u) << id;
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(QuestEndpointTest, ArenaRepliesReadTheirRecordsAndLeaveUnknownDungeonsAbsent) {
  // The faction arrives here as a name and in the next reply as a number, and both forms must be
  // read. The dungeon id is not in the sample tuning.
  server.Script({200, R"({"data":{"TargetPlayer":{"Id":12,"Name":"Bramble"},"Faction":"Attacker",
                          "dungeon":"no_such_dungeon"}})"});
  std::optional<FindPVPOpponentResponse> found;
  manager.FindSoloPVPOpponent([&](const FindPVPOpponentResponse& reply) { found = reply; });
  Finish();
  // A player who has to wait gets no opponent, so TargetPlayer is left out of the reply and must
  // be read as null.
  server.Script({200, R"({"data":{"Wait":true,"Faction":2}})"});
  std::optional<QueuePVPOpponentResponse> queued;
  manager.QueuePVPOpponent([&](const QueuePVPOpponentResponse& reply) { queued = reply; });
  Finish();
  // Both the reply and its player are checked before they are dereferenced, so a callback that
  // never ran stops the test here.
  ASSERT_TRUE(found && found->TargetPlayer);
  EXPECT_EQ(found->TargetPlayer->Id, 12u);
  EXPECT_EQ(found->Faction, Common::CharacterFaction::Attacker);
  // An unknown dungeon gives null without spoiling the rest of the record: the opponent and the
  // faction are still read.
  EXPECT_EQ(found->Dungeon(), nullptr);
  ASSERT_TRUE(queued);
  EXPECT_TRUE(queued->Wait);
  EXPECT_EQ(queued->TargetPlayer, nullptr);
  // The number 2 in the reply stands for Defender.
  EXPECT_EQ(queued->Faction, Common::CharacterFaction::Defender);
}

}  // namespace
}  // namespace Orrindel::Client
