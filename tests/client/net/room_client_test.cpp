// The room-client layer against the local server's master and game room servers, over loopback.
#include "client/net/rooms/room_client.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "platform/net/http_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Client {
namespace {

using Platform::NetValue;
using Platform::PropertyTable;
using Testing::PumpUntil;
namespace Param = Platform::RoomCode::Parameter;

// The two values must belong together: the game server compares the device id with the
// authenticated player.
struct Account {
  int32_t Id = 0;
  std::string DeviceId;
};

// Posts a handshake for the device, polls until the transfer ends and reads data.player.Id from
// the reply. The device name goes into the JSON unescaped, so it must contain no quotes or
// backslashes. The check is an EXPECT because gtest's ASSERT cannot be used in a function that
// returns a value.
Account SignIn(const std::string& url, const std::string& device) {
  Platform::HttpClient http;
  auto transfer = http.Send({"POST", url + "/handshake", {}, "{\"deviceId\":\"" + device + "\"}"});
  EXPECT_TRUE(PumpUntil([&] { http.Poll(); }, [&] { return transfer->IsDone(); }));
  return {static_cast<int32_t>(Json::Parse(transfer->Response().Body)["data"]["player"]["Id"].AsInt64()), device};
}

// The layer as the game uses it: a town join through the server's own join-or-create operation, which the
// layer routes like its own joins, and a join of a named room for everything else.
class TestRoomClient : public RoomClient {
 public:
  TestRoomClient(const std::string& master, const Account& account) {
    AppId = "Orrindel";
    MasterServerAddress = master;
    AuthValues.UserId = std::to_string(account.Id);
    LocalPlayer()->NickName = "hero" + AuthValues.UserId;
    PropertyTable properties;
    properties.Set(std::string("playerId"), account.Id);
    // Goes along with a room entry for the game server to check; other actors do not get to see
    // this key.
    properties.Set(std::string("playerDeviceId"), account.DeviceId);
    LocalPlayer()->SetCustomProperties(properties);
    // The three callbacks capture `this`, so the object must stay where it was built; the fixture
    // holds it by unique_ptr.
    OnStateChangeAction = [this](ClientState state) {
      // Drops only direct repeats, so a state entered once on each server is listed twice.
      if (states.empty() || states.back() != state) states.push_back(state);
    };
    OnOpResponseAction = [this](const Platform::OperationResponse& r) { responses.push_back(r); };
    OnEventAction = [this](const Platform::EventData& e) { events.push_back(e); };
  }

  // Empty: join or create a town room of `definition`; else join the room of that full name.
  void Enter(std::string definition, std::string fullName = {}) {
    townDefinition = std::move(definition);
    roomToJoin = std::move(fullName);
    // Reads the member because `definition` has already been moved from. Both stored names are
    // used later, when the lobby reply arrives.
    CurrentLobby = {townDefinition, LobbyType::SocialSpaceLobby};
    Connect();
  }

  // Gives the newest response with this code, or null. The pointer goes into `responses`, so it
  // holds only until another response is appended.
  const Platform::OperationResponse* ResponseTo(uint8_t code) const {
    for (auto r = responses.rbegin(); r != responses.rend(); ++r)
      if (r->Code == code) return &*r;
    return nullptr;
  }

  std::vector<ClientState> states;
  std::vector<Platform::OperationResponse> responses;
  std::vector<Platform::EventData> events;

 protected:
  void OnOperationResponse(const Platform::OperationResponse& response) override {
    // The base class goes first, so its own handling of the reply is done before the next
    // operation is sent.
    RoomClient::OnOperationResponse(response);
    // A town entry sends operation 217 twice: here to the master on reaching the lobby, and in the
    // branch below to the game server once authentication there has succeeded, with the name taken
    // from the cache.
    if (response.Code == Platform::RoomCode::Operation::JoinLobby && !askedForRoom) {
      askedForRoom = true;  // once: a refused entry comes back to the lobby and stays there
      if (roomToJoin.empty())
        SendTownJoin(townDefinition);
      else
        OpJoinRoom(roomToJoin);
    } else if (response.Code == Platform::RoomCode::Operation::Authenticate && response.ReturnCode == 0 &&
               Server == ServerConnection::GameServer && lastJoinType == JoinType::JoinRandomOrCreateSocialSpace) {
      SendTownJoin(enterRoomParamsCache.RoomName);
    }
  }

 private:
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the caller may pass the cache's own name.
  void SendTownJoin(std::string name) {
    SetState(ClientState::Joining);
    // Must be set here: the Authenticate branch above checks it before it repeats the operation on
    // the game server.
    lastJoinType = JoinType::JoinRandomOrCreateSocialSpace;
    currentRoom = CreateRoom(name, {});
    Platform::ParameterTable p;
    p.Set(Param::RoomName, name);
    p.Set(Param::GameProperties, PropertyTable{});
    p.Set(Param::PlayerProperties, LocalPlayer()->AllProperties());
    p.Set(Param::Broadcast, true);
    // A fresh value drops whatever an earlier entry left in the cache.
    enterRoomParamsCache = EnterRoomParams{};
    enterRoomParamsCache.RoomName = name;
    Peer().SendOperation(217, p);
  }

  std::string townDefinition, roomToJoin;
  bool askedForRoom = false;
};

class RoomClientTest : public ::testing::Test {
 protected:
  std::string Master() { return "127.0.0.1:" + std::to_string(server.Context().MasterPort); }

  // Signs the device in first, so the server knows the account before the room client connects.
  std::unique_ptr<TestRoomClient> Client(const std::string& device) {
    return std::make_unique<TestRoomClient>(Master(), SignIn(server.Url(), device));
  }

  // Services every listed client on each pass. A client left out makes no progress, so a test that
  // waits for one actor to hear of another has to pass both.
  bool Pump(std::vector<TestRoomClient*> clients, const std::function<bool()>& done) {
    return PumpUntil(
        [&] {
          for (auto* c : clients) c->Service();
        },
        done, 10);
  }

  bool Joined(TestRoomClient& client) {
    return Pump({&client}, [&] { return client.State() == ClientState::Joined; });
  }

  Testing::ServerFixture server;
};

TEST_F(RoomClientTest, JoinsATownRoomThroughMasterAndGameServerInTheProtocolsOrderOfStates) {
  auto a = Client("device-a");
  a->Enter("town_hall");
  ASSERT_TRUE(Joined(*a)) << "state " << static_cast<int>(a->State());

  using S = ClientState;
  // Authenticating and Joining come twice, once for the master and once for the game server.
  EXPECT_EQ(a->states, (std::vector<S>{S::ConnectingToMasterserver, S::Authenticating, S::ConnectedToMaster,
                                       S::JoinedLobby, S::Joining, S::DisconnectingFromMasterserver,
                                       S::ConnectingToGameserver, S::Authenticating, S::Joining, S::Joined}));
  EXPECT_EQ(a->Server, ServerConnection::GameServer);
  EXPECT_TRUE(a->IsConnectedAndReady());
  ASSERT_NE(a->CurrentRoom(), nullptr);
  EXPECT_TRUE(a->CurrentRoom()->Name.starts_with("town_hall`")) << a->CurrentRoom()->Name;
  EXPECT_TRUE(a->CurrentRoom()->IsLocalClientInside);
  EXPECT_GT(a->LocalPlayer()->ActorNumber, 0);
  // Compares identity: the room's table holds the local player object itself, not a copy.
  EXPECT_EQ(a->CurrentRoom()->GetPlayer(a->LocalPlayer()->ActorNumber), a->LocalPlayer());
}

TEST_F(RoomClientTest, ASecondClientJoinsTheRoomByNameAndBothKeepTheActorTable) {
  auto a = Client("device-a");
  a->Enter("town_hall");
  ASSERT_TRUE(Joined(*a));
  auto b = Client("device-b");
  b->Enter("town_hall", a->CurrentRoom()->Name);
  // b can be Joined before a has heard of it, so both conditions are awaited.
  ASSERT_TRUE(Pump({a.get(), b.get()},
                   [&] { return b->State() == ClientState::Joined && a->CurrentRoom()->Players.size() == 2; }));

  EXPECT_EQ(b->CurrentRoom()->Name, a->CurrentRoom()->Name);
  int32_t aNumber = a->LocalPlayer()->ActorNumber, bNumber = b->LocalPlayer()->ActorNumber;
  ASSERT_NE(b->CurrentRoom()->GetPlayer(aNumber), nullptr);
  auto aSeenByB = b->CurrentRoom()->GetPlayer(aNumber);
  EXPECT_EQ(aSeenByB->NickName, "hero" + a->AuthValues.UserId);
  // The value has to arrive as an int32_t, the type it was set with.
  EXPECT_EQ(*aSeenByB->CustomProperties.Find(std::string("playerId"))->Get<int32_t>(), std::stoi(a->AuthValues.UserId));
  EXPECT_EQ(aSeenByB->CustomProperties.Find(std::string("playerDeviceId")), nullptr);
  auto bSeenByA = a->CurrentRoom()->GetPlayer(bNumber);
  ASSERT_NE(bSeenByA, nullptr);
  EXPECT_EQ(bSeenByA->NickName, "hero" + b->AuthValues.UserId);

  b->Disconnect();
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] { return a->CurrentRoom()->Players.size() == 1; }));
  EXPECT_EQ(b->State(), ClientState::Disconnected);
  // None marks a disconnect that was asked for, unlike the failed connect in the last test.
  EXPECT_EQ(b->DisconnectedCause, DisconnectCause::None);
  EXPECT_EQ(b->CurrentRoom(), nullptr);
}

TEST_F(RoomClientTest, PropertyChangesAndRaisedEventsReachTheOtherActor) {
  auto a = Client("device-a");
  a->Enter("town_hall");
  ASSERT_TRUE(Joined(*a));
  auto b = Client("device-b");
  b->Enter("town_hall", a->CurrentRoom()->Name);
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] { return b->State() == ClientState::Joined; }));

  PropertyTable actorChange;
  actorChange.Set(std::string("emote"), std::string("wave"));
  actorChange.Set(uint8_t{7}, int32_t{1});  // not a custom property: dropped
  a->LocalPlayer()->SetCustomProperties(actorChange);
  PropertyTable roomChange;
  roomChange.Set(std::string("C2"), std::string("meadow"));
  a->CurrentRoom()->SetCustomProperties(roomChange);
  // No frame has run since the change, so this looks at the local table and not at the server's
  // answer.
  EXPECT_FALSE(a->LocalPlayer()->CustomProperties.Contains(uint8_t{7}));

  // The server relays a move of the sender's own hero, which it spawns once the client is ready for it.
  int32_t aNumber = a->LocalPlayer()->ActorNumber;
  a->Peer().SendOperation(241, {});
  int32_t hero = -1;
  // Looks among the events of code 100 for a payload whose key 16 is a's actor number, and takes
  // the hero id from key 0. Each pass searches all stored events, since the spawn may have come in
  // an earlier one; -1 means none was found yet.
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] {
    for (const auto& e : a->events) {
      const auto* payload = e.Code == 100 ? e.Parameters.Find(Param::Data)->Get<Platform::ParameterTable>() : nullptr;
      const auto* actor = payload && payload->Find(16) ? payload->Find(16)->Get<int32_t>() : nullptr;
      if (actor && *actor == aNumber) hero = *payload->Find(0)->Get<int32_t>();
    }
    return hero >= 0;
  }));
  Platform::ParameterTable content;
  content.Set(0, hero);
  content.Set(1, 2.5);
  content.Set(2, 1.0);
  content.Set(3, int32_t{-1});
  NetValue data(content);
  ASSERT_TRUE(a->OpRaiseEvent(109, &data, true));

  // Returns a pointer into b's event list, which can move as it grows, so the event is looked up
  // anew after each pump.
  auto relayed = [&]() -> const Platform::EventData* {
    for (const auto& e : b->events)
      if (e.Code == 109) return &e;
    return nullptr;
  };
  // The event and the two property changes are separate messages, so the wait ends only when all
  // three have arrived.
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] {
    auto seen = b->CurrentRoom()->GetPlayer(aNumber);
    return relayed() && seen && seen->CustomProperties.Contains(std::string("emote")) &&
           b->CurrentRoom()->CustomProperties.Contains(std::string("C2"));
  }));
  EXPECT_EQ(*relayed()->Parameters.Find(Param::Data), data);
  EXPECT_EQ(*relayed()->Parameters.Find(Param::ActorNr)->Get<int32_t>(), aNumber);
  EXPECT_EQ(*b->CurrentRoom()->CustomProperties.Find(std::string("C2"))->Get<std::string>(), "meadow");

  // A null removes the key, here and there.
  PropertyTable removal;
  removal.Set(std::string("emote"), NetValue());
  a->LocalPlayer()->SetCustomProperties(removal);
  // Holds before any frame runs: the local copy changes without waiting for the server.
  EXPECT_FALSE(a->LocalPlayer()->CustomProperties.Contains(std::string("emote")));
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] {
    return !b->CurrentRoom()->GetPlayer(aNumber)->CustomProperties.Contains(std::string("emote"));
  }));
}

TEST_F(RoomClientTest, AJoinRefusedByTheMasterReturnsToTheLobby) {
  auto a = Client("device-a");
  // Has the form of a room name, but no such room was created.
  a->Enter("town_hall", "town_hall`00000000deadbeef");
  ASSERT_TRUE(Pump({a.get()}, [&] {
    auto* r = a->ResponseTo(Platform::RoomCode::Operation::JoinGame);
    return r && r->ReturnCode == ErrorCode::GameDoesNotExist;
  }));
  // Read without another pump: the return to the lobby has to come with the handling of the
  // refusal itself.
  EXPECT_EQ(a->State(), ClientState::JoinedLobby);
  EXPECT_TRUE(a->InLobby());
  EXPECT_EQ(a->Server, ServerConnection::MasterServer);
}

TEST_F(RoomClientTest, AnEntryRefusedByTheGameServerGoesBackToTheMaster) {
  // The game server checks the device id against the authenticated player.
  auto a = std::make_unique<TestRoomClient>(Master(), Account{SignIn(server.Url(), "device-a").Id, "not-mine"});
  a->Enter("town_hall");
  ASSERT_TRUE(Pump({a.get()}, [&] {
    // Both servers answer operation 217. Only the newest response is looked at, so the master's
    // earlier acceptance does not hide the refusal.
    auto* r = a->ResponseTo(217);
    return r && r->ReturnCode == ErrorCode::InvalidAuthentication;
  }));
  // The way back needs a new connection and so more frames. askedForRoom is still set, which keeps
  // the lobby from starting the entry again.
  ASSERT_TRUE(Pump({a.get()}, [&] { return a->State() == ClientState::JoinedLobby; }));
  EXPECT_EQ(a->Server, ServerConnection::MasterServer);
  EXPECT_EQ(a->CurrentRoom(), nullptr);
}

TEST_F(RoomClientTest, AMasterAddressThatCannotBeOneEndsDisconnectedAsAFailedConnect) {
  auto a = Client("device-a");
  a->MasterServerAddress = "no port here";
  // The address is rejected within the call, so the results can be read without a pump.
  EXPECT_FALSE(a->Connect());
  EXPECT_EQ(a->State(), ClientState::Disconnected);
  EXPECT_EQ(a->DisconnectedCause, DisconnectCause::ExceptionOnConnect);
  EXPECT_FALSE(a->IsConnectedAndReady());
}

}  // namespace
}  // namespace Orrindel::Client
