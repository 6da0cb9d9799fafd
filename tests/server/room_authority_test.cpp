// A room with a simulation attached: the game server lets a client act only for its own hero.
#include "server/rooms/room_authority.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/net/realtime_listener.h"
#include "server/rooms/room_servers.h"
#include "support/room_test_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Server {
namespace {

using Platform::NetValue;
using Platform::ParameterTable;

// Heroes are entity 1000 + actor number; actor 1's hero has just been countered by entity 55.
class FakeAuthority : public RoomAuthority {
 public:
  // Actor numbers start at 1, so zero and negative ones have no hero.
  std::optional<int32_t> HeroOf(int32_t actor) const override {
    if (actor <= 0) return std::nullopt;
    return 1000 + actor;
  }
  // Covers 1001 to 1099, the heroes of actors 1 to 99. Entity 55 lies outside, so it can be acted
  // for only through the counter rule.
  bool IsPlayerHero(int32_t entity) const override { return entity > 1000 && entity < 1100; }
  bool MayCounterFor(int32_t actor, int32_t entity) const override { return actor == 1 && entity == 55; }
  // Accepts whatever it is given and writes it down, so the list shows exactly which operations
  // got past the check.
  bool Execute(int32_t actor, uint8_t code, const ParameterTable&) override {
    executed.push_back({actor, code});
    return true;
  }
  std::vector<std::pair<int32_t, uint8_t>> executed;
};

// Builds operation content that names its entity under key 0 as a 32-bit integer, the form the
// check accepts.
NetValue Subject(int32_t entity) {
  ParameterTable data;
  data.Set(0, entity);
  return data;
}

TEST(CheckClientOperationTest, AClientActsOnlyForItsOwnHeroSaveForRevivesAndCounters) {
  FakeAuthority authority;
  struct Case {
    uint8_t code;
    int32_t actor;
    NetValue content;
    bool allowed;
  };
  // Each row gives code, actor, content and whether it is allowed. Code 111 on entity 55 passes
  // for actor 1 but not for actor 2, since MayCounterFor knows only actor 1. Code 105 passes for
  // another player's hero, 1001, but not for 55, which is no player hero.
  Case cases[] = {
      {109, 1, Subject(1001), true},  {109, 1, Subject(1002), false},  // moving another player's hero
      {110, 2, Subject(1002), true},  {111, 1, Subject(55), true},     // the counter skill of the hit one
      {111, 2, Subject(55), false},   {105, 2, Subject(1001), true},   // reviving an ally
      {105, 2, Subject(55), false},   {128, 1, Subject(1001), false},  // ending the battle is the server's
      {100, 1, Subject(1001), false}, {101, 1, Subject(1001), false},    {115, 1, Subject(1001), false},
      {132, 1, Subject(1001), true},  {118, 1, Subject(1001), true},     {109, 1, NetValue(), false},  // no content
      {109, 1, Subject(0), false},    {109, 1, ParameterTable(), false},
  };
  for (const Case& c : cases) {
    // The result is an optional reason for refusal, so an empty one means that the operation may
    // go ahead.
    auto refusal = CheckClientOperation(authority, c.actor, c.code, c.content);
    EXPECT_EQ(!refusal, c.allowed) << int(c.code) << " by actor " << c.actor << ": " << refusal.value_or("");
  }
  ParameterTable wrongKind;
  // The number is that of actor 1's own hero, but as a 64-bit integer it is refused: the type has
  // to match as well as the value.
  wrongKind.Set(0, int64_t{1001});
  EXPECT_TRUE(CheckClientOperation(authority, 1, 109, wrongKind));
}

TEST(RoomAuthorityTest, RefusedOperationsAreNeitherExecutedNorRelayed) {
  std::mt19937_64 random(1);
  RoomRegistry rooms(random);
  Platform::RealtimeListener masterListener, gameListener;
  // Port 0 asks for any free port and Listen returns the one it got. The settings need the game
  // port, so both listeners open before the servers are built.
  uint16_t masterPort = masterListener.Listen("127.0.0.1", 0, 8);
  uint16_t gamePort = gameListener.Listen("127.0.0.1", 0, 8);
  FakeAuthority* authority = nullptr;
  RoomServerSettings settings;
  settings.GameServerAddress = "127.0.0.1:" + std::to_string(gamePort);
  // The room side takes ownership of the authority, and the test keeps a plain pointer to look
  // inside. It stays null until a room is created.
  settings.Authorities = [&](Room&, const RoomOutbox&) {
    auto made = std::make_unique<FakeAuthority>();
    authority = made.get();
    return made;
  };
  MasterServer master(settings, rooms, masterListener);
  GameServer game(settings, rooms, gameListener);

  Testing::RoomTestClient one(7, "device-7"), two(8, "device-8");
  // Servers and clients all run on this one thread, so nothing moves unless every one of them is
  // serviced in turn.
  auto pump = [&](const std::function<bool()>& done) {
    return Testing::PumpUntil(
        [&] {
          masterListener.Service();
          gameListener.Service();
          one.Service();
          two.Service();
        },
        done);
  };
  std::string master_ = "127.0.0.1:" + std::to_string(masterPort);
  one.Enter(master_, 218, "dungeon_cave");
  ASSERT_TRUE(pump([&] { return one.stage == Testing::RoomTestClient::Stage::Entered; }));
  // The second client joins by the room name the first one learned on entering, so the first must
  // be inside before this.
  two.Enter(master_, Platform::RoomCode::Operation::JoinGame, one.roomName);
  ASSERT_TRUE(pump([&] { return two.stage == Testing::RoomTestClient::Stage::Entered; }));
  ASSERT_NE(authority, nullptr);

  // The two refused operations go out before the permitted one, whose arrival at the first client
  // then marks the moment to check all three. The temporary made by Subject lives until the call
  // ends, so the pointer into it stays valid.
  two.Raise(109, *Subject(1000 + one.actorNumber).Get<ParameterTable>());  // moves the other's hero
  two.Raise(128, *Subject(1000 + two.actorNumber).Get<ParameterTable>());  // ends the battle
  two.Raise(109, *Subject(1000 + two.actorNumber).Get<ParameterTable>());  // moves its own
  ASSERT_TRUE(pump([&] { return !one.EventsWithCode(109).empty(); }));
  EXPECT_EQ(authority->executed, (std::vector<std::pair<int32_t, uint8_t>>{{two.actorNumber, 109}}));
  EXPECT_EQ(one.EventsWithCode(109).size(), 1u);
  EXPECT_TRUE(one.EventsWithCode(128).empty());
  // Counts the answers to RaiseEvent that carry an error code, one for each refused operation. The
  // sender is told, while the other client hears nothing.
  int refusals = 0;
  for (const auto& r : two.responses)
    refusals += r.Code == Platform::RoomCode::Operation::RaiseEvent && r.ReturnCode != 0;
  EXPECT_EQ(refusals, 2);
}

}  // namespace
}  // namespace Orrindel::Server
