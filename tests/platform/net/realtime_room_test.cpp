// The room peer against the local server's master and game servers, over loopback.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "platform/net/http_client.h"
#include "platform/net/realtime_peer.h"
#include "support/room_test_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Platform {
namespace {

using Testing::PumpUntil;
using Testing::RoomTestClient;
namespace Op = RoomCode::Operation;
namespace Param = RoomCode::Parameter;

// Makes the account over HTTP, or finds it again, and returns the player id that a room client
// needs beside its device. The same device gets the same id each time, which is how a test can
// bring one player in twice.
int32_t SignIn(const std::string& url, const std::string& device) {
  HttpClient client;
  auto transfer = client.Send({"POST", url + "/handshake", {}, "{\"deviceId\":\"" + device + "\"}"});
  EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }));
  // Narrowed because the room protocol carries player ids as 32-bit ints, and its values are
  // compared by kind.
  return static_cast<int32_t>(Json::Parse(transfer->Response().Body)["data"]["player"]["Id"].AsInt64());
}

// One server fixture provides the HTTP side, the master server and the game server. A test signs
// devices in over HTTP, enters rooms through the master, and then pumps its clients by hand:
// nothing moves on a connection between calls to Service.
class RealtimeRoomTest : public ::testing::Test {
 protected:
  std::string Master() { return "127.0.0.1:" + std::to_string(server.Context().MasterPort); }

  // Signs the device in and brings it all the way into a room. With 217 two players asking for
  // town_hall share a room; with 218 each caller gets a new one; with Op::JoinGame the room is the
  // full name of a running one. Only the new client is serviced meanwhile, so what the others
  // receive waits for their next Pump.
  std::unique_ptr<RoomTestClient> Entered(const std::string& device, uint8_t code = 217,
                                          std::string room = "town_hall") {
    auto client = std::make_unique<RoomTestClient>(SignIn(server.Url(), device), device);
    client->Enter(Master(), code, std::move(room));
    EXPECT_TRUE(Pump({client.get()}, [&] { return client->stage == RoomTestClient::Stage::Entered; }))
        << "stage " << static_cast<int>(client->stage) << " failure " << client->failure.value_or(0);
    return client;
  }

  // Every client whose traffic the condition depends on must be in the list, the sender as well as
  // the receiver. The pointers are only borrowed; the tests keep the clients.
  bool Pump(std::vector<RoomTestClient*> clients, const std::function<bool()>& done) {
    return PumpUntil(
        [&] {
          for (auto* c : clients) c->Service();
        },
        done, 10);
  }

  // Reports the client ready for its hero and answers the hero's entity id once the server has spawned it.
  int32_t SpawnHero(RoomTestClient& client) {
    client.Send(241, {});
    // Stands for not found yet; any id from 0 up ends the wait.
    int32_t hero = -1;
    EXPECT_TRUE(Pump({&client}, [&] {
      // Looks through all spawn events so far on each round, since those of other entities may
      // come first. Key 16 can be absent or of another kind, hence the null checks; only an event
      // where it equals this client's actor number gives the hero, whose id is under key 0.
      for (const auto& e : client.EventsWithCode(100)) {
        const auto* payload = e.Parameters.Find(Param::Data)->Get<ParameterTable>();
        const auto* actor = payload && payload->Find(16) ? payload->Find(16)->Get<int32_t>() : nullptr;
        if (actor && *actor == client.actorNumber) hero = *payload->Find(0)->Get<int32_t>();
      }
      return hero >= 0;
    }));
    return hero;
  }

  // Builds the same table on each call, so a test can send one and compare what arrives with
  // another. Both doubles are exact in binary and survive the trip bit for bit.
  static ParameterTable Move(int32_t subject) {
    ParameterTable move;
    move.Set(0, subject);
    move.Set(1, 2.5);
    move.Set(2, -1.25);
    move.Set(3, int32_t{-1});
    return move;
  }

  Testing::ServerFixture server;
};

TEST_F(RealtimeRoomTest, TwoPlayersMeetInOneTownRoomWithoutSeeingEachOthersDeviceId) {
  auto a = Entered("device-a");
  auto b = Entered("device-b");
  EXPECT_EQ(a->roomName, b->roomName);
  EXPECT_TRUE(a->roomName.starts_with("town_hall`")) << a->roomName;
  EXPECT_NE(a->actorNumber, b->actorNumber);

  const OperationResponse* entry = b->ResponseTo(217);
  ASSERT_NE(entry, nullptr);
  // The list holds the newcomer itself too, in order of entry.
  EXPECT_EQ(*entry->Parameters.Find(Param::ActorList)->Get<std::vector<int32_t>>(),
            (std::vector<int32_t>{a->actorNumber, b->actorNumber}));
  // Properties come nested: a table keyed by actor number, whose values are each actor's own
  // property table.
  const auto* everyone = entry->Parameters.Find(Param::PlayerProperties)->Get<PropertyTable>();
  const auto* aProperties = everyone->Find(PropertyKey(a->actorNumber))->Get<PropertyTable>();
  EXPECT_EQ(*aProperties->Find(std::string("playerId"))->Get<int32_t>(), a->playerId);
  EXPECT_FALSE(aProperties->Contains(std::string("playerDeviceId")));
  EXPECT_TRUE(aProperties->Contains(uint8_t{255}));

  // Two, because the actor's own entry is reported to it as well; the last one is therefore the
  // other player's.
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] { return a->EventsWithCode(RoomCode::Event::Join).size() == 2; }));
  auto joined = a->EventsWithCode(RoomCode::Event::Join).back();
  EXPECT_EQ(*joined.Parameters.Find(Param::ActorNr)->Get<int32_t>(), b->actorNumber);
  const auto* bProperties = joined.Parameters.Find(Param::PlayerProperties)->Get<PropertyTable>();
  EXPECT_FALSE(bProperties->Contains(std::string("playerDeviceId")));
  EXPECT_TRUE(a->peer.IsEncrypted());
}

TEST_F(RealtimeRoomTest, AnOperationIsRelayedToTheOtherActorsOnlyWithItsKindsIntact) {
  auto a = Entered("device-a");
  auto b = Entered("device-b");
  int32_t hero = SpawnHero(*a);
  a->Raise(109, Move(hero));
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] { return !b->EventsWithCode(109).empty(); }));
  // Copied into a local, so that the pointers taken from its parameters below stay valid to the
  // end of the test.
  EventData relayed = b->EventsWithCode(109).front();
  EXPECT_EQ(*relayed.Parameters.Find(Param::Data)->Get<ParameterTable>(), Move(hero));
  EXPECT_EQ(*relayed.Parameters.Find(Param::ActorNr)->Get<int32_t>(), a->actorNumber);
  // Kinds are not converted: an int stays an int, a double a double.
  const auto* data = relayed.Parameters.Find(Param::Data)->Get<ParameterTable>();
  EXPECT_NE(data->Find(0)->Get<int32_t>(), nullptr);
  // Get answers null unless the stored kind is exactly the one asked for, so this would catch an
  // int widened on the way.
  EXPECT_EQ(data->Find(0)->Get<int64_t>(), nullptr);
  EXPECT_NE(data->Find(1)->Get<double>(), nullptr);
  // An event that must not come cannot be waited for. The other actor already has its copy, so a
  // short pause over loopback gives an echo time to arrive before the one Service that would pick
  // it up.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  a->Service();
  EXPECT_TRUE(a->EventsWithCode(109).empty());
}

TEST_F(RealtimeRoomTest, EntryIsRefusedToAnActorThatIsNotTheAuthenticatedPlayer) {
  int32_t owner = SignIn(server.Url(), "device-owner");
  // The second device gets an account of its own, so that the refusal rests on the pair not
  // matching and not on an unknown device.
  SignIn(server.Url(), "device-thief");
  RoomTestClient wrongDevice(owner, "device-thief");
  wrongDevice.Enter(Master(), 217, "town_hall");
  ASSERT_TRUE(Pump({&wrongDevice}, [&] { return wrongDevice.stage == RoomTestClient::Stage::Failed; }));
  EXPECT_EQ(wrongDevice.failure, RoomCode::Return::InvalidAuthentication);

  // An id that no sign-in here returned, with a device that does exist: the reverse of the case
  // above.
  RoomTestClient unknown(424242, "device-owner");
  unknown.Enter(Master(), 217, "town_hall");
  ASSERT_TRUE(Pump({&unknown}, [&] { return unknown.stage == RoomTestClient::Stage::Failed; }));
  EXPECT_EQ(unknown.failure, RoomCode::Return::InvalidAuthentication);
}

TEST_F(RealtimeRoomTest, AThirdPlayerJoinsARunningBattleByNameAndAMissingOneDoesNotExist) {
  auto host = Entered("device-a", 218, "forest_patrol");
  EXPECT_TRUE(host->roomName.starts_with("forest_patrol`"));
  // Joining by name takes the whole room name, with the backtick and what follows it, as the host
  // was given it.
  auto guest = Entered("device-b", Op::JoinGame, host->roomName);
  EXPECT_EQ(guest->roomName, host->roomName);
  auto solo = Entered("device-c", 218, "forest_patrol");
  EXPECT_NE(solo->roomName, host->roomName);  // a battle is never joined at random

  RoomTestClient late(SignIn(server.Url(), "device-d"), "device-d");
  late.Enter(Master(), Op::JoinGame, "forest_patrol`0000000000000000");
  ASSERT_TRUE(Pump({&late}, [&] { return late.stage == RoomTestClient::Stage::Failed; }));
  EXPECT_EQ(late.failure, RoomCode::Return::GameDoesNotExist);
}

TEST_F(RealtimeRoomTest, LeavingAndPropertyChangesReachTheOthers) {
  auto a = Entered("device-a");
  auto b = Entered("device-b");
  PropertyTable change;
  change.Set(std::string("mood"), std::string("cheerful"));
  ParameterTable set;
  set.Set(Param::Properties, change);
  // Names the actor whose properties change; the others get it back as TargetActorNr.
  set.Set(Param::ActorNr, a->actorNumber);
  a->Send(Op::SetProperties, set);
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] { return !b->EventsWithCode(RoomCode::Event::PropertiesChanged).empty(); }));
  auto changed = b->EventsWithCode(RoomCode::Event::PropertiesChanged).front();
  EXPECT_EQ(*changed.Parameters.Find(Param::TargetActorNr)->Get<int32_t>(), a->actorNumber);

  // The device id identifies the player to the server, so a client may not set it, here to that of
  // the other player.
  PropertyTable identity;
  identity.Set(std::string("playerDeviceId"), std::string("device-b"));
  set.Set(Param::Properties, identity);
  a->Send(Op::SetProperties, set);
  // Waits for a reply with an error code rather than for any reply, since the accepted change
  // before may have been answered too.
  ASSERT_TRUE(Pump({a.get()}, [&] {
    auto* r = a->ResponseTo(Op::SetProperties);
    return r && r->ReturnCode != 0;
  }));

  // The client must still be pumped after this for the goodbye to be carried out.
  a->peer.Disconnect();
  ASSERT_TRUE(Pump({a.get(), b.get()}, [&] { return !b->EventsWithCode(RoomCode::Event::Leave).empty(); }));
  EXPECT_EQ(*b->EventsWithCode(RoomCode::Event::Leave).front().Parameters.Find(Param::ActorNr)->Get<int32_t>(),
            a->actorNumber);
}

TEST_F(RealtimeRoomTest, APeerThatAsksToLeaveAndThenDropsAtOnceStillTellsTheRoom) {
  auto a = Entered("device-a");
  auto b = Entered("device-b");
  a->peer.Disconnect();
  // The leaving client is not serviced from here on, so its notice has to go out within these two
  // calls.
  a->peer.DisconnectNow();
  // Well inside the server's shortest time-out for a silent peer (5 s), so that only the notice can do it.
  EXPECT_TRUE(PumpUntil([&] { b->Service(); }, [&] { return !b->EventsWithCode(RoomCode::Event::Leave).empty(); }, 4))
      << "the room still holds the actor that left";
}

TEST_F(RealtimeRoomTest, APlayerWhoEntersARoomAgainReplacesTheActorItHadThere) {
  auto a = Entered("device-a");
  auto b = Entered("device-b");
  // The first connection is never closed, as when its notice was lost.
  auto again = Entered("device-a");
  // Only a return to the same room can replace an actor there; in another room the wait below
  // would prove nothing.
  ASSERT_EQ(again->roomName, a->roomName);
  // The old client is pumped along with the rest. Left silent, it could be dropped by the server's
  // time-out within the ten seconds, and the Leave would not show that the new entry caused it.
  ASSERT_TRUE(Pump({a.get(), b.get(), again.get()}, [&] { return !b->EventsWithCode(RoomCode::Event::Leave).empty(); }))
      << "the player has two actors in the room";
  EXPECT_EQ(*b->EventsWithCode(RoomCode::Event::Leave).front().Parameters.Find(Param::ActorNr)->Get<int32_t>(),
            a->actorNumber);
}

TEST_F(RealtimeRoomTest, MalformedDatagramsAndForbiddenEventsHarmNoOneElse) {
  auto a = Entered("device-a");
  auto b = Entered("device-b");

  // A raw peer that speaks garbage to both servers.
  ENetHost* raw = enet_host_create(nullptr, 2, 2, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  std::vector<ENetPeer*> peers;
  for (uint16_t port : {server.Context().MasterPort, server.Context().GamePort}) {
    address.port = port;
    // Only queues the connection; the handshake takes place while the host is serviced below.
    peers.push_back(enet_host_connect(raw, &address, 2, 0));
  }
  int connected = 0;
  // The pump step is empty because the condition does the work: it drains the host's events
  // without blocking and counts the connections until both servers have accepted.
  ASSERT_TRUE(PumpUntil([] {},
                        [&] {
                          ENetEvent event;
                          while (enet_host_service(raw, &event, 0) > 0)
                            if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
                          return connected == 2;
                        }));
  std::vector<std::vector<uint8_t>> garbage = {
      {},           {0x99},    {3}, {3, 230, 0xff, 0xff, 0xff, 0xff}, {3, 230, 1, 0, 0, 0, 7, 8},
      {6, 1, 2, 3}, {1, 2, 3},  // a key exchange cut short
  };
  // Reliable packets, so that each message does reach the server, in order, and none is lost
  // unnoticed. ENet owns a packet once it is queued.
  for (ENetPeer* peer : peers)
    for (const auto& bytes : garbage)
      enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  // Sending only queues, and this host is not serviced again, so without the flush nothing would
  // leave.
  enet_host_flush(raw);

  // A client may not send room events outside the operations, nor do anything before authenticating.
  a->Raise(50, ParameterTable());
  ASSERT_TRUE(Pump({a.get()}, [&] {
    auto* r = a->ResponseTo(Op::RaiseEvent);
    return r && r->ReturnCode == RoomCode::Return::InvalidOperation;
  }));

  // The same connections go on working after the garbage and the refusal: a hero still spawns and
  // its move still reaches the other player.
  a->Raise(109, Move(SpawnHero(*a)));
  EXPECT_TRUE(Pump({a.get(), b.get()}, [&] { return !b->EventsWithCode(109).empty(); }));
  // Checked only now, when the later 109 has arrived, so that a relayed 50 has had its time to
  // come.
  EXPECT_TRUE(b->EventsWithCode(50).empty());
  // Drops the connection without telling the servers, which are left with a peer that falls
  // silent.
  for (ENetPeer* peer : peers) enet_peer_reset(peer);
  enet_host_destroy(raw);
}

TEST_F(RealtimeRoomTest, OperationsBeforeAuthenticationAreNotAllowed) {
  // A bare peer, since RoomTestClient authenticates by itself on the way into a room.
  RealtimePeer peer;
  std::vector<OperationResponse> responses;
  bool connected = false;
  // The event callback is left empty. The status callback only ever sets the flag, so a later
  // status cannot clear it before the wait sees it.
  peer.SetListener({[&](const OperationResponse& r) { responses.push_back(r); },
                    {},
                    [&](PeerStatus s) { connected |= s == PeerStatus::Connect; }});
  ASSERT_TRUE(peer.Connect(Master()));
  ASSERT_TRUE(PumpUntil([&] { peer.Service(); }, [&] { return connected; }));
  ParameterTable join;
  join.Set(Param::RoomName, std::string("town_hall"));
  peer.SendOperation(217, join);
  // Authentication in the clear is refused too.
  ParameterTable auth;
  auth.Set(Param::ApplicationId, std::string("Orrindel"));
  auth.Set(Param::UserId, std::string("1"));
  peer.SendOperation(Op::Authenticate, auth);
  // Neither request waits for the other's reply, so the replies are told apart by their order
  // alone. That a second one comes shows that the first refusal leaves the connection open.
  ASSERT_TRUE(PumpUntil([&] { peer.Service(); }, [&] { return responses.size() == 2; }));
  EXPECT_EQ(responses[0].ReturnCode, RoomCode::Return::OperationNotAllowedInCurrentState);
  EXPECT_EQ(responses[1].ReturnCode, RoomCode::Return::InvalidAuthentication);
}

TEST(RealtimePeerTest, AnAddressThatCannotBeOneIsRefusedAndAnUnknownHostFailsToConnect) {
  RealtimePeer peer;
  // Refused at once by the return value: no port at all, then port 0, then 70000, which is above
  // the highest port, 65535.
  EXPECT_FALSE(peer.Connect("no-port"));
  EXPECT_FALSE(peer.Connect("127.0.0.1:0"));
  EXPECT_FALSE(peer.Connect("127.0.0.1:70000"));
  std::vector<PeerStatus> statuses;
  peer.SetListener({{}, {}, [&](PeerStatus s) { statuses.push_back(s); }});
  // The form is valid, so Connect accepts it, and the failed lookup is reported later as a status
  // through Service. The .invalid domain is reserved and never resolves.
  ASSERT_TRUE(peer.Connect("no-such-host.invalid:5055"));
  // Twice the usual limit, as a resolver can take its time to give up.
  EXPECT_TRUE(PumpUntil([&] { peer.Service(); }, [&] { return !statuses.empty(); }, 20));
  EXPECT_EQ(statuses, std::vector<PeerStatus>{PeerStatus::ExceptionOnConnect});
}

}  // namespace
}  // namespace Orrindel::Platform
