// A battle room run by the server against a test client that speaks the room protocol: the join sequence,
// waves that the server spawns, kills that its simulation decides, the one end, and the REST side paying out
// what the room recorded.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/json.h"
#include "common/simulation/attack_info.h"
#include "platform/net/http_client.h"
#include "support/room_test_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Server {
namespace {

using Platform::ParameterTable;
using Testing::PumpUntil;
using Testing::RoomTestClient;

// Plays whole battles against a live server: a test signs a device in over REST, enters a room
// through the master port, pumps the client until an awaited event arrives, strikes, and then asks
// REST what the battle paid. The fixture's server is the shared state, and the REST helper and the
// room clients both reach it. The checks read the events a client has collected since it entered,
// so they see its whole history and must allow for old entries. Nothing new arrives between pumps,
// so each message that a later check depends on is followed by a wait.
class BattleRoomTest : public ::testing::Test {
 protected:
  // The device name serves as the apikey, and the answer is the reply's "data" member. The checks
  // are EXPECT because a gtest ASSERT needs a void function, so a timeout or an error status is
  // reported and the caller goes on with whatever was parsed.
  Json Rest(const std::string& method, const std::string& path, const std::string& device, std::string body = "{}") {
    Platform::HttpClient client;
    auto transfer = client.Send({method,
                                 server.Url() + "/" + path,
                                 {{"Content-Type", "application/json"}, {"apikey", device}},
                                 method == "GET" ? std::string() : std::move(body)});
    // The transfer moves forward through Poll, so the wait has to keep calling it.
    EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }, 10));
    EXPECT_EQ(transfer->Response().Code, 200) << path << ": " << transfer->Response().Body;
    return Json::Parse(transfer->Response().Body)["data"];
  }
  // Answers the player id, which spawn events repeat under key 19. The name is spliced into the
  // JSON unescaped, so it must hold no quotes or backslashes.
  int32_t SignIn(const std::string& device) {
    return Rest("POST", "handshake", device, R"({"deviceId":")" + device + R"("})")["player"]["Id"].AsInt();
  }
  std::string Master() { return "127.0.0.1:" + std::to_string(server.Context().MasterPort); }

  // Services this one client. Events for a second client stay unread until that one is pumped too,
  // so tests that need both to advance call PumpUntil themselves.
  bool Pump(RoomTestClient& client, const std::function<bool()>& done, double seconds = 10) {
    return PumpUntil([&] { client.Service(); }, done, seconds);
  }
  static std::vector<ParameterTable> Payloads(const RoomTestClient& client, uint8_t code) {
    return client.Payloads(code);
  }
  static int32_t IntAt(const ParameterTable& table, uint8_t key) { return RoomTestClient::IntAt(table, key); }
  // Enters a new battle of `dungeon`, reports ready to spawn, and answers the hero's entity id.
  int32_t EnterAndSpawn(RoomTestClient& client, const std::string& dungeon) {
    // Operation 218 opens a new battle from a dungeon name; the tests that join a running one use
    // 226 with the room's name.
    client.Enter(Master(), 218, dungeon);
    EXPECT_TRUE(Pump(client, [&] { return client.stage == RoomTestClient::Stage::Entered; }));
    // The ready report, 241, goes out after event 130 has come, and the hero's spawn is awaited
    // after that.
    EXPECT_TRUE(Pump(client, [&] { return !client.EventsWithCode(130).empty(); })) << "no join operation";
    client.Send(241, {});
    // Entity ids found in spawns are 0 or more, so -1 means not seen yet. It is also what the
    // caller gets after a timeout, which is why most tests assert on the answer.
    int32_t hero = -1;
    EXPECT_TRUE(Pump(client, [&] {
      // A spawn must carry both this client's actor number and its player id. A stored hero that
      // the server fields itself can bear a player id too, so the id alone would not show who
      // controls the entity.
      for (const auto& spawn : Payloads(client, 100))
        if (IntAt(spawn, 16) == client.actorNumber && IntAt(spawn, 19) == client.playerId) hero = IntAt(spawn, 0);
      return hero >= 0;
    })) << "the hero was never spawned with its actor number";
    return hero;
  }
  // Collects side 2 in order of arrival. Dead monsters stay in the list and a repeated spawn would
  // be listed twice, so the size counts spawn events, not living monsters.
  std::vector<int32_t> SpawnedMonsters(const RoomTestClient& client) {
    std::vector<int32_t> monsters;
    for (const auto& spawn : Payloads(client, 100))
      if (IntAt(spawn, 2) == 2) monsters.push_back(IntAt(spawn, 0));
    return monsters;
  }
  // Searches the whole history, so an entity that died and came back still counts as dead. It
  // suits battles without respawns; the arena tests wait for round events instead.
  bool Died(const RoomTestClient& client, int32_t entity) {
    for (const auto& despawn : Payloads(client, 108))
      if (IntAt(despawn, 0) == entity) return true;
    return false;
  }
  // Sends one attack whose amount, 1e6, is meant to fell any target here in a single blow. Nothing
  // has happened when this returns: the server decides the death, and the caller must pump to see
  // it.
  void Strike(RoomTestClient& client, int32_t hero, int32_t target) {
    Common::AttackInfo blow(1e6, Common::AttackResult::Normal, true, Common::ThreatPriority::None, nullptr, 0);
    ParameterTable attack;
    attack.Set(0, hero);
    attack.Set(1, target);
    attack.Set(2, blow.ToOperationText());
    attack.Set(3, false);
    client.Raise(110, attack);
  }
  // Empty until the end event 128 has arrived, which keeps "still running" apart from any winner
  // number. It reads the first end; that there is no second one is checked separately through the
  // event count.
  std::optional<int32_t> Winner(const RoomTestClient& client) {
    auto ends = Payloads(client, 128);
    if (ends.empty()) return std::nullopt;
    return IntAt(ends.front(), 0);
  }

  Orrindel::Testing::ServerFixture server;
};

TEST_F(BattleRoomTest, TheServerRunsTheWavesToAWinAndTheRestSidePaysTheRoomsResult) {
  RoomTestClient client(SignIn("hero-1"), "hero-1");
  int32_t hero = EnterAndSpawn(client, "tutorial_intro");
  ASSERT_GE(hero, 0);
  client.Send(242, {});
  // The wave's start and its spawns are separate events, so the wait asks for both. Stopping at
  // 126 alone could leave fewer than two monsters to strike.
  ASSERT_TRUE(Pump(client, [&] { return !client.EventsWithCode(126).empty() && SpawnedMonsters(client).size() == 2; }))
      << "the wave's two slimes were not spawned";
  EXPECT_FALSE(client.EventsWithCode(129).empty());

  // What a client may not send is refused and changes nothing.
  ParameterTable end;
  // Claims a win for side 1, the same result the battle reaches later. The winner's number could
  // therefore not reveal an accepted claim, which makes the later check for exactly one end event
  // matter.
  end.Set(0, int32_t{1});
  client.Raise(128, end);
  ParameterTable moveMonster;
  // The target is a monster, which the server moves, so a position sent by the client has to be
  // refused.
  moveMonster.Set(0, SpawnedMonsters(client)[0]);
  moveMonster.Set(1, 1.0);
  moveMonster.Set(2, 1.0);
  client.Raise(109, moveMonster);
  ParameterTable broken;
  broken.Set(0, hero);
  client.Raise(110, broken);  // an attack without its target and record
  ASSERT_TRUE(Pump(client, [&] {
    int refusals = 0;
    // A raised event is answered under code 253, and a nonzero return code is a refusal. Each
    // comparison adds 0 or 1. Three messages were sent and two refusals are enough to go on.
    for (const auto& r : client.responses) refusals += r.Code == 253 && r.ReturnCode != 0;
    return refusals >= 2;
  }));

  // The list is taken once before the loop, so events that arrive while pumping inside it do not
  // disturb the iteration.
  for (int32_t monster : SpawnedMonsters(client)) {
    Strike(client, hero, monster);
    ASSERT_TRUE(Pump(client, [&] { return Died(client, monster); })) << "monster " << monster << " never died";
  }
  ASSERT_TRUE(Pump(client, [&] { return Winner(client).has_value(); })) << "the battle never ended";
  EXPECT_EQ(*Winner(client), 1);
  EXPECT_FALSE(client.EventsWithCode(127).empty());
  EXPECT_EQ(client.EventsWithCode(128).size(), 1u);

  // The client claims a loss; the room's win is what is paid: two slimes of 4 experience each.
  Json paid = Rest("POST", "players/dungeons/complete", "hero-1", R"({"dungeonId":"tutorial_intro","didWin":false})");
  ASSERT_EQ(paid["LootResults"].Size(), 1u) << paid.Dump();
  EXPECT_EQ(paid["LootResults"][0]["ExperienceDelta"].AsInt(), 8);
  // Claims the same battle again, this time with didWin true. The first claim used the result up,
  // so the request still succeeds with 200 but its loot list is empty.
  Json again = Rest("POST", "players/dungeons/complete", "hero-1", R"({"dungeonId":"tutorial_intro","didWin":true})");
  EXPECT_EQ(again["LootResults"].Size(), 0u);
}

// One of the two slimes is killed before the player leaves. Without that kill there would be no
// experience to withhold, and the zero at the end would prove little.
TEST_F(BattleRoomTest, ABattleItsPlayersLeaveIsLostAndPaysNothing) {
  RoomTestClient client(SignIn("hero-2"), "hero-2");
  int32_t hero = EnterAndSpawn(client, "tutorial_intro");
  ASSERT_GE(hero, 0);
  client.Send(242, {});
  ASSERT_TRUE(Pump(client, [&] { return !SpawnedMonsters(client).empty(); }));
  int32_t monster = SpawnedMonsters(client)[0];
  Strike(client, hero, monster);
  ASSERT_TRUE(Pump(client, [&] { return Died(client, monster); }));
  client.Send(254, {});  // leaves the room
  // The answer to the leave must be in before REST is asked, or the claim could reach the server
  // while the player is still in the room.
  ASSERT_TRUE(Pump(client, [&] { return client.ResponseTo(254) != nullptr; }));

  Json paid = Rest("POST", "players/dungeons/complete", "hero-2", R"({"dungeonId":"tutorial_intro","didWin":true})");
  EXPECT_EQ(paid["LootResults"].Size(), 0u) << paid.Dump();
  // A second sign-in reads the stored record, so experience added without appearing in the loot
  // list would show up here.
  EXPECT_EQ(Rest("POST", "handshake", "hero-2", R"({"deviceId":"hero-2"})")["player"]["Experience"].AsInt(), 0);
}

TEST_F(BattleRoomTest, AThirdClientJoiningARunningBattleSeesWhatIsThereAndThenItsHero) {
  RoomTestClient host(SignIn("hero-5"), "hero-5");
  int32_t hostHero = EnterAndSpawn(host, "tutorial_intro");
  host.Send(242, {});
  // Both monsters must exist before the second client joins, because the count of existing
  // entities below relies on it.
  ASSERT_TRUE(Pump(host, [&] { return SpawnedMonsters(host).size() == 2; }));

  RoomTestClient late(SignIn("hero-6"), "hero-6");
  late.Enter(Master(), 226, host.roomName);
  ASSERT_TRUE(Pump(late, [&] { return late.stage == RoomTestClient::Stage::Entered; }));
  ASSERT_TRUE(Pump(late, [&] { return !late.EventsWithCode(130).empty(); }));
  late.Send(241, {});
  int32_t lateHero = -1;
  ASSERT_TRUE(Pump(late, [&] {
    for (const auto& spawn : Payloads(late, 100))
      if (IntAt(spawn, 16) == late.actorNumber) lateHero = IntAt(spawn, 0);
    return lateHero >= 0;
  }));
  // Before its own hero: the host's hero and both monsters as they exist, the properties and the running wave.
  std::vector<int32_t> existing;
  for (const auto& spawn : Payloads(late, 100))
    if (IntAt(spawn, 0) != lateHero) existing.push_back(IntAt(spawn, 0));
  // One host hero and two monsters make 3. No pumping takes place after the newcomer's own hero
  // was seen, so an entity announced later would be missing from this count.
  EXPECT_EQ(existing.size(), 3u);
  EXPECT_NE(std::find(existing.begin(), existing.end(), hostHero), existing.end());
  EXPECT_FALSE(late.EventsWithCode(129).empty());
  EXPECT_FALSE(late.EventsWithCode(126).empty());
  // The host was not serviced while the other client joined, so its copy of the new hero's spawn
  // is read here.
  ASSERT_TRUE(Pump(host, [&] {
    for (const auto& spawn : Payloads(host, 100))
      if (IntAt(spawn, 0) == lateHero) return true;
    return false;
  })) << "the host never saw the newcomer's hero";
  EXPECT_NE(lateHero, hostHero);
}

TEST_F(BattleRoomTest, AnArenaBattleIsWonInTwoRoundsWithATeamRespawnBetweenAndIsPaidOnce) {
  RoomTestClient client(SignIn("hero-7"), "hero-7");
  // The match names both the rival's player id and the dungeon to open, so it has to be made
  // before the room.
  Json match = Rest("POST", "players/pvp/find_special_bot_opponent", "hero-7", R"({"botId":"bot_arena_0_1"})");
  int32_t rival = match["TargetPlayer"]["Id"].AsInt();
  int32_t hero = EnterAndSpawn(client, match["dungeon"].AsString());
  ASSERT_GE(hero, 0);
  client.Send(242, {});
  int32_t defender = -1;
  ASSERT_TRUE(Pump(client, [&] {
    // The rival is known by its player id together with side 2; the attacker's hero has a
    // different id. Event 139, which says the battle is ready, may come before or after this
    // spawn, so both are awaited.
    for (const auto& spawn : Payloads(client, 100))
      if (IntAt(spawn, 19) == rival && IntAt(spawn, 2) == 2) defender = IntAt(spawn, 0);
    return defender >= 0 && !client.EventsWithCode(139).empty();
  })) << "the stored rival never took the field";
  // Kept in a local because the pointer taken from its last entry must not outlive it. A round
  // opens with two of these events.
  auto prelude = Payloads(client, 137);
  ASSERT_EQ(prelude.size(), 2u);
  const auto* last = prelude.back().Find(0);  // an empty prelude frees the players' taps
  EXPECT_TRUE(!last || last->IsNull() || (last->Get<std::string>() && last->Get<std::string>()->empty()));

  // Round one: the rival falls, the round goes to the attackers and the defenders respawn.
  Strike(client, hero, defender);
  // Waits for the team respawn, which follows the end of the round, so the round's result can be
  // read right after without another wait.
  ASSERT_TRUE(Pump(client, [&] { return !client.EventsWithCode(138).empty(); }));
  auto rounds = Payloads(client, 127);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(IntAt(rounds[0], 1), 1) << "the attackers won round one";
  EXPECT_EQ(IntAt(Payloads(client, 138)[0], 0), 2) << "the defenders respawn";
  EXPECT_FALSE(Winner(client).has_value()) << "one round is not the battle";
  ASSERT_TRUE(Pump(client, [&] {
    // The rival returns under the same entity id, which is what lets the second strike reuse the
    // id found in round one.
    for (const auto& respawn : Payloads(client, 107))
      if (IntAt(respawn, 0) == defender) return true;
    return false;
  })) << "the rival never came back";
  // Two preludes for each round make 4 by now. Striking earlier would hit the rival before round
  // two has opened.
  ASSERT_TRUE(Pump(client, [&] { return Payloads(client, 137).size() == 4; })) << "round two opens like the first";
  bool buffed = false;
  // No pumping follows the fourth prelude, so the buff must have been announced by the time the
  // round opened.
  for (const auto& status : Payloads(client, 134)) buffed |= IntAt(status, 0) == defender;
  EXPECT_TRUE(buffed) << "a defender that lost a round fights the next with the defender buff";

  // Round two ends the battle.
  Strike(client, hero, defender);
  ASSERT_TRUE(Pump(client, [&] { return Winner(client).has_value(); }));
  EXPECT_EQ(*Winner(client), 1);
  // The last round reports its own end as well, so two rounds give two round events beside the
  // single end of the battle.
  EXPECT_EQ(Payloads(client, 127).size(), 2u);
  EXPECT_EQ(client.EventsWithCode(128).size(), 1u);

  // The room's name doubles as the battle id on the REST side.
  std::string battle = R"({"battleId":")" + client.roomName + R"("})";
  Json result = Rest("POST", "players/pvp/get_result", "hero-7", battle);
  EXPECT_EQ(result["Ranking"]["Delta"].AsInt(), 30);
  EXPECT_EQ(result["SpecialBotOpponentId"].AsString(), "bot_arena_0_1");
  Json log = Rest("GET", "players/pvp/log", "hero-7");
  ASSERT_EQ(log["BattleEntries"].Size(), 1u);
  EXPECT_EQ(log["BattleEntries"][0]["Attacker"]["roundsWon"].AsInt(), 2);
  EXPECT_EQ(log["BattleEntries"][0]["Defender"]["roundsWon"].AsInt(), 0);
}

TEST_F(BattleRoomTest, ADefenderWhoJoinsARunningArenaBattleFightsAndIsPaidOnTheDefendersSide) {
  RoomTestClient attacker(SignIn("hero-11"), "hero-11");
  RoomTestClient defender(SignIn("hero-12"), "hero-12");
  // The opponent must have signed in already, since the match is asked for by its player id,
  // written as a bare JSON number.
  Json match = Rest("POST", "players/pvp/find_fixed_opponent", "hero-11",
                    R"({"opponentId":)" + std::to_string(defender.playerId) + "}");
  int32_t hero = EnterAndSpawn(attacker, match["dungeon"].AsString());
  attacker.Send(242, {});
  // Waiting for the ready event makes sure that the defender enters a battle already under way.
  ASSERT_TRUE(Pump(attacker, [&] { return !attacker.EventsWithCode(139).empty(); })) << "the battle never got ready";

  defender.Enter(Master(), 226, attacker.roomName);
  ASSERT_TRUE(Pump(defender, [&] { return defender.stage == RoomTestClient::Stage::Entered; }));
  ASSERT_TRUE(Pump(defender, [&] { return !defender.EventsWithCode(130).empty(); }));
  defender.Send(241, {});
  int32_t liveHero = -1, side = -1;
  // The comma in the assignment puts both the entity id and the side under the one condition.
  ASSERT_TRUE(Pump(defender, [&] {
    for (const auto& spawn : Payloads(defender, 100))
      if (IntAt(spawn, 16) == defender.actorNumber) liveHero = IntAt(spawn, 0), side = IntAt(spawn, 2);
    return liveHero >= 0;
  }));
  EXPECT_EQ(side, 2) << "the defender joins its own side";

  // Two rounds in which the attacker fells every defender: the stored hero and the one who came to help it.
  auto defenders = [&] {
    // Keeps each entity id once, so a size of 2 means two different defenders even if a spawn is
    // repeated.
    std::vector<int32_t> found;
    for (const auto& spawn : Payloads(attacker, 100))
      if (IntAt(spawn, 2) == 2 && std::find(found.begin(), found.end(), IntAt(spawn, 0)) == found.end())
        found.push_back(IntAt(spawn, 0));
    return found;
  };
  // The condition reads the attacker's events alone, yet both clients are serviced so that neither
  // connection is left idle.
  auto both = [&] {
    return PumpUntil([&] { attacker.Service(), defender.Service(); }, [&] { return defenders().size() == 2; }, 10);
  };
  ASSERT_TRUE(both()) << "the attacker never saw both defenders";
  for (size_t round = 1; round <= 2; ++round) {
    // Preludes add up over the battle: round 1 opens at 2 events and round 2 at 4. Strikes sent
    // before that would fall between the rounds.
    ASSERT_TRUE(PumpUntil([&] { attacker.Service(), defender.Service(); },
                          [&] { return Payloads(attacker, 137).size() >= 2 * round; }, 15))
        << "round " << round << " never opened";
    // Ids gathered from all spawns so far stay valid across the respawn, so the same two targets
    // are struck in both rounds.
    for (int32_t target : defenders()) Strike(attacker, hero, target);
    ASSERT_TRUE(PumpUntil([&] { attacker.Service(), defender.Service(); },
                          [&] { return Payloads(attacker, 127).size() == round; }, 10))
        << "round " << round << " never ended";
  }
  ASSERT_TRUE(
      PumpUntil([&] { attacker.Service(), defender.Service(); }, [&] { return Winner(attacker).has_value(); }, 10));
  EXPECT_EQ(*Winner(attacker), 1);

  std::string battle = R"({"battleId":")" + attacker.roomName + R"("})";
  // Both players ask about the same battle, and each answer is told from the caller's side. The
  // winner must gain, while the loser may stay at zero or drop.
  EXPECT_GT(Rest("POST", "players/pvp/get_result", "hero-11", battle)["Ranking"]["Delta"].AsInt(), 0);
  EXPECT_LE(Rest("POST", "players/pvp/get_result", "hero-12", battle)["Ranking"]["Delta"].AsInt(), 0)
      << "the defender lost with its side";
}

TEST_F(BattleRoomTest, ABossPlaysItsIntroBeforeItIsActivatedAndALateJoinerSeesItActive) {
  RoomTestClient host(SignIn("hero-8"), "hero-8");
  ASSERT_GE(EnterAndSpawn(host, "golem_lair"), 0);
  host.Send(242, {});
  ASSERT_TRUE(Pump(host, [&] { return !host.EventsWithCode(136).empty(); })) << "the boss was never activated";
  int32_t boss = IntAt(Payloads(host, 136).front(), 0);
  // In order: its spawn, its intro, and only then the activation.
  std::vector<uint8_t> codes;
  // Payloads filters by a single code and so loses the order between codes. The raw event list
  // keeps the order of arrival.
  for (const auto& event : host.events) {
    const auto* data = event.Parameters.Find(Platform::RoomCode::Parameter::Data);
    const auto* table = data ? data->Get<ParameterTable>() : nullptr;
    // These three events carry the entity under key 0. Matching it to the boss keeps other spawns
    // out, and events without a table are skipped.
    if (table && IntAt(*table, 0) == boss && (event.Code == 100 || event.Code == 102 || event.Code == 136))
      codes.push_back(event.Code);
  }
  EXPECT_EQ(codes, (std::vector<uint8_t>{100, 102, 136}));

  RoomTestClient late(SignIn("hero-9"), "hero-9");
  late.Enter(Master(), 226, host.roomName);
  ASSERT_TRUE(Pump(late, [&] { return !late.EventsWithCode(130).empty(); }));
  late.Send(241, {});
  // The activation happened before this client joined, so it sees the event because the server
  // repeats it for newcomers.
  ASSERT_TRUE(Pump(late, [&] {
    for (const auto& activation : Payloads(late, 136))
      if (IntAt(activation, 0) == boss) return true;
    return false;
  })) << "a late joiner's copy of the boss stays inactive";
}

TEST_F(BattleRoomTest, ADungeonThatTheTuningLacksGetsNoRoom) {
  RoomTestClient client(SignIn("hero-4"), "hero-4");
  client.Enter(Master(), 218, "no_such_dungeon");
  ASSERT_TRUE(Pump(client, [&] { return client.stage == RoomTestClient::Stage::Failed; }));
  // The exact code is compared, so a failure that carries another code does not pass as a missing
  // dungeon.
  EXPECT_EQ(client.failure, int16_t{-2});
}

}  // namespace
}  // namespace Orrindel::Server
