// Mutated operations from a player's device to the room servers, and mutated room events into the client's
// bridge: the server refuses or takes each one and keeps serving everyone, and the client drops what it
// cannot read and keeps its battle running.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>

#include "base/log.h"
#include "client/net/operation_payload.h"
#include "common/simulation/actions/action_fixture.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/attack_info.h"
#include "fuzz/mutator.h"
#include "platform/net/realtime_wire.h"
#include "platform/net/room_codes.h"
#include "support/room_test_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Testing {
namespace {

using Platform::NetValue;
using Platform::ParameterTable;
namespace Op = Platform::RoomCode::Operation;
namespace Param = Platform::RoomCode::Parameter;

// Operations a battle's device sends: a move, a strike, an emote, readiness, a property change.
std::vector<Platform::OperationRequest> DeviceOperations(int32_t hero, int32_t foe) {
  auto raise = [](uint8_t code, ParameterTable content) {
    ParameterTable p;
    p.Set(Param::Code, code);
    p.Set(Param::Data, std::move(content));
    return Platform::OperationRequest{Op::RaiseEvent, std::move(p)};
  };
  ParameterTable move, strike, emote, properties, change;
  move.Set(0, hero);
  move.Set(1, 6.5);
  move.Set(2, 3.0);
  strike.Set(0, hero);
  strike.Set(1, foe);
  strike.Set(2, Common::AttackInfo(1, Common::AttackResult::Normal, true, Common::ThreatPriority::None, nullptr, 0)
                    .ToOperationText());
  strike.Set(3, false);
  emote.Set(0, hero);
  emote.Set(1, std::string("wave"));
  Platform::PropertyTable props;
  props.Set(std::string("ready"), true);
  change.Set(Param::Properties, props);
  return {raise(109, move), raise(110, strike), raise(119, emote), {241, {}}, {242, {}}, {Op::SetProperties, change}};
}

// A value of any kind, with the edges of each.
NetValue AnyValue(Mutator& random) {
  switch (random.Below(12)) {
    case 0: return NetValue();
    case 1: return static_cast<uint8_t>(random.Below(256));
    case 2: return random.Chance(50);
    case 3: return static_cast<int16_t>(random.Chance(50) ? -32768 : 32767);
    case 4: {
      constexpr int32_t kInts[] = {0, -1, 1, 2, 3, 1000000, INT32_MIN, INT32_MAX};
      return kInts[random.Below(8)];
    }
    case 5: return static_cast<int64_t>(INT64_MIN + random.Below(3));
    case 6: return std::numeric_limits<float>::quiet_NaN();
    case 7: {
      constexpr double kDoubles[] = {-1e308, 1e308, 0.0, -0.0, 1e-320};
      return random.Chance(30) ? std::numeric_limits<double>::infinity() : kDoubles[random.Below(5)];
    }
    case 8: return std::string(static_cast<size_t>(random.Below(3) * 500), 'x');
    case 9: return std::vector<int32_t>(static_cast<size_t>(random.Below(40)), -1);
    case 10: return std::vector<std::string>{"", "poison", std::string(300, 'y')};
    default: {
      ParameterTable nested;
      nested.Set(0, int32_t{1});
      return nested;
    }
  }
}

// One to three keys of `table` replaced by values of any kind, removed, or added.
void MutateTable(ParameterTable& table, Mutator& random) {
  int edits = 1 + random.Below(3);
  for (int i = 0; i < edits; ++i) {
    auto key = static_cast<uint8_t>(random.Chance(70) ? random.Below(6) : random.Below(256));
    if (random.Chance(20))
      table.Erase(key);
    else
      table.Set(key, AnyValue(random));
  }
}

// The operation with its parameters, or mostly its event's content, mutated.
Platform::OperationRequest MutateOperation(Platform::OperationRequest request, Mutator& random) {
  NetValue* data = request.Parameters.Find(Param::Data);
  ParameterTable* content = data ? data->Get<ParameterTable>() : nullptr;
  MutateTable(content && random.Chance(80) ? *content : request.Parameters, random);
  return request;
}

// A device in a battle of its own, with its hero spawned.
struct BattleDevice {
  std::unique_ptr<RoomTestClient> Client;
  int32_t Hero = 1;
  bool Over() const { return !Client->EventsWithCode(128).empty() || !Client->peer.IsConnected(); }
};

TEST(RoomFuzzTest, MutatedOperationsFromADeviceLeaveTheRoomServersServingEveryone) {
  ServerFixture server;
  std::string master = "127.0.0.1:" + std::to_string(server.Context().MasterPort);
  auto pump = [](RoomTestClient& client, const std::function<bool()>& done) {
    return PumpUntil([&] { client.Service(); }, done, 10);
  };
  int devices = 0;
  auto enter = [&](uint8_t code, const char* place) {
    std::string name = "fuzz-device-" + std::to_string(++devices);
    BattleDevice device{std::make_unique<RoomTestClient>(server.SignIn(name), name)};
    RoomTestClient& client = *device.Client;
    client.Enter(master, code, place);
    EXPECT_TRUE(pump(client, [&] { return client.stage == RoomTestClient::Stage::Entered; }))
        << "the servers stopped taking players into " << place;
    if (code == 217) return device;
    EXPECT_TRUE(pump(client, [&] { return !client.EventsWithCode(130).empty(); })) << "no join operation";
    client.Send(241, {});
    EXPECT_TRUE(pump(client, [&] {
      for (const auto& spawn : client.EventsWithCode(100)) {
        const auto* data = spawn.Parameters.Find(Param::Data);
        const auto* table = data ? data->Get<ParameterTable>() : nullptr;
        const auto* actor = table && table->Find(16) ? table->Find(16)->Get<int32_t>() : nullptr;
        if (actor && *actor == client.actorNumber) device.Hero = *table->Find(0)->Get<int32_t>();
      }
      return device.Hero != 1;
    })) << "the hero was never spawned";
    return device;
  };

  int rounds = FuzzRounds(600);
  int sent = 0, battles = 0;
  BattleDevice device;
  for (int round = 0; round < rounds; ++round) {
    // A battle that the mutations ended or whose device the server let go is replaced by a new one.
    if (!device.Client || device.Over()) {
      device = enter(218, "meadow_path");
      ++battles;
      ASSERT_FALSE(::testing::Test::HasFailure());
    }
    uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
    Mutator mutator(seed);
    auto operations = DeviceOperations(device.Hero, device.Hero + 1);
    const auto& original = operations[static_cast<size_t>(mutator.Below(static_cast<int>(operations.size())))];
    std::optional<Platform::OperationRequest> request;
    if (mutator.Chance(60)) {
      request = MutateOperation(original, mutator);
    } else {
      try {
        auto message = Platform::DecodeMessage(mutator.Mutate(Platform::EncodeMessage(original)));
        if (auto* decoded = std::get_if<Platform::OperationRequest>(&message)) request = *decoded;
      } catch (const Platform::WireError&) {
      }
    }
    // Leaving, joining and signing in again are a device's right and change its room; the rest must not.
    constexpr uint8_t kMoves[] = {Op::Leave,
                                  Op::JoinGame,
                                  Op::CreateGame,
                                  Op::JoinRandomGame,
                                  Op::JoinLobby,
                                  Op::LeaveLobby,
                                  Op::Authenticate,
                                  231,
                                  217,
                                  218};
    if (request && std::find(std::begin(kMoves), std::end(kMoves), request->Code) != std::end(kMoves)) continue;
    if (request && device.Client->peer.SendOperation(request->Code, request->Parameters)) ++sent;
    if (round % 20 == 0) PumpUntil([&] { device.Client->Service(); }, [] { return false; }, 0.01);
  }
  EXPECT_GT(sent, rounds / 2) << "the mutations left too little to send";

  // Everyone else is still served: a new device enters a battle and the town.
  enter(218, "meadow_path");
  enter(217, "town_hall");
  RecordProperty("battles", battles);
}

class BridgeFuzzTest : public Common::ActionTest {};

TEST_F(BridgeFuzzTest, MutatedRoomEventsAreDroppedOrRunAndTheBattleGoesOn) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  auto foe = Add("archer", kDefenders, {9, 5});
  // Events as a peer relays them: the payloads of real actions of this battle.
  std::vector<std::pair<uint8_t, ParameterTable>> events;
  {
    auto sink = Delegate<uint8_t, const Common::OperationData&>::Of(
        this, [&](uint8_t id, const auto& data) { events.emplace_back(id, Client::ToParameterTable(data)); });
    bridge->OperationDispatch.Add(sink);
    hero->SetTarget(foe);
    dungeon->ExecuteAction(std::make_shared<Common::CharacterMove>(hero, Common::Vector(7, 5)));
    events.emplace_back(
        100, Client::ToParameterTable(Common::CharacterSpawn(foe, Common::Dungeon::AdditionReason::Spawn).Serialize()));
    for (int i = 0; i < 120; ++i) {
      dungeon->Update(1.0 / 30);
      bridge->FlushOutgoingOperations();
    }
    bridge->OperationDispatch.Remove(sink);
  }
  ASSERT_GE(events.size(), 2u);
  int rounds = FuzzRounds(1500);
  for (int round = 0; round < rounds; ++round) {
    uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
    Mutator mutator(seed);
    const auto& [code, content] = events[static_cast<size_t>(mutator.Below(static_cast<int>(events.size())))];
    ParameterTable wrapper;
    ParameterTable changed = content;
    if (mutator.Chance(50)) MutateTable(changed, mutator);
    wrapper.Set(Param::Data, changed);
    std::vector<uint8_t> bytes = Platform::EncodeMessage(Platform::EventData{code, wrapper});
    uint8_t mutatedCode = mutator.Chance(10) ? static_cast<uint8_t>(100 + mutator.Below(101)) : code;
    try {
      auto message = Platform::DecodeMessage(mutator.Chance(50) ? mutator.Mutate(bytes) : bytes);
      const auto* event = std::get_if<Platform::EventData>(&message);
      const NetValue* data = event ? event->Parameters.Find(Param::Data) : nullptr;
      const auto* table = data ? data->Get<ParameterTable>() : nullptr;
      // The room client reads the payload and hands it on; an unreadable one is its refusal to make.
      if (table) bridge->HandleOperation(mutatedCode, Client::ToOperationData(*table));
    } catch (const FormatError&) {
    } catch (const std::exception& e) {
      // Bad data throws the program's errors; anything else is a fault of the reader.
      ASSERT_NE(dynamic_cast<const VarnException*>(&e), nullptr) << "seed " << seed << ": " << e.what();
    }
    ASSERT_NO_THROW(bridge->ExecutePendingOperations()) << "seed " << seed;
    ASSERT_NO_THROW(dungeon->Update(1.0 / 30)) << "seed " << seed;
    bridge->FlushOutgoingOperations();
  }
}

}  // namespace
}  // namespace Orrindel::Testing
