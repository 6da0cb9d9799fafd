/*
 * Runs the client against a server fixture and checks connecting, reconnecting, closing and the
 * handling of bad frames. Client callbacks run while a test polls, and HandshakingClient records
 * them in counters and lists that the test reads afterwards. A test therefore has to put its
 * client into the fixture's list before pumping, or nothing drives it.
 */
#include "platform/net/socket_io_client.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/websocket_connection.h"
#include "support/server_fixture.h"

namespace Orrindel::Platform {
namespace {

using Testing::PumpUntil;
using Testing::ServerFixture;

// Short delays let a lost connection come back well within the pumping limit. The closed-client
// test also depends on the 0.2 second maximum, because it sleeps longer than that.
SocketIoClient::Options FastReconnect() {
  SocketIoClient::Options options;
  options.ReconnectDelaySeconds = 0.05;
  options.ReconnectDelayMaxSeconds = 0.2;
  return options;
}

// A client that, like the game, names its player on both namespaces each time they connect.
struct HandshakingClient {
  // All handlers are registered before Open, so the first connect cannot be missed. They capture
  // this, so the object must stay at its address while the client can call them.
  explicit HandshakingClient(const std::string& url, int64_t playerId) : client(url, FastReconnect()) {
    for (std::string nsp : {"/", "/guild"}) {
      client.On(nsp, "connect", [this, nsp, playerId](const Json::Array&) {
        ++connects[nsp];
        // Emitting from the connect handler repeats the handshake after each reconnect. One answer
        // adds one entry holding the whole argument array, so the size of acks[nsp] counts
        // answered handshakes.
        client.Emit(nsp, "handshake", {Json(playerId), Json(0)},
                    [this, nsp](const Json::Array& args) { acks[nsp].push_back(Json(args)); });
      });
      client.On(nsp, "disconnect", [this, nsp](const Json::Array&) { ++disconnects[nsp]; });
    }
    client.On("/", "reconnect", [this](const Json::Array&) { ++reconnects; });
    client.On("/", "tuning:updated", [this](const Json::Array& args) { pushes.push_back(Json(args)); });
    client.ConnectNamespace("/guild");
    client.Open();
  }
  SocketIoClient client;
  std::map<std::string, int> connects, disconnects;
  std::map<std::string, std::vector<Json>> acks;
  std::vector<Json> pushes;
  int reconnects = 0;
};

class SocketIoClientTest : public ::testing::Test {
 protected:
  bool Pump(const std::function<bool()>& done) {
    return PumpUntil(
        [&] {
          for (auto* c : clients) c->client.Poll();
        },
        done, 10);
  }
  std::string TuningFile(const std::string& text) {
    auto path = Testing::FreshFolder("tuning") / "tuning.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // server is told to read the path.
    std::ofstream(path) << text;
    return path.string();
  }

  ServerFixture server;
  // Borrowed pointers to clients that live in the test body, so Pump may be called only while
  // those locals exist.
  std::vector<HandshakingClient*> clients;
};

TEST_F(SocketIoClientTest, BothNamespacesConnectHandshakeAndReceivePushes) {
  HandshakingClient one(server.Url(), 11);
  clients = {&one};
  ASSERT_TRUE(Pump([&] { return one.acks["/"].size() == 1 && one.acks["/guild"].size() == 1; }));
  // The two namespaces answer differently: "/" acknowledges with no arguments, "/guild" with two
  // empty arrays.
  EXPECT_EQ(one.acks["/"][0], Json(Json::Array{}));
  EXPECT_EQ(one.acks["/guild"][0], Json(Json::Array{Json::MakeArray(), Json::MakeArray()}));

  EXPECT_EQ(server.Command("tuning-push " + TuningFile("{\"General\":{}}")), "ok 2");
  ASSERT_TRUE(Pump([&] { return one.pushes.size() == 1; }));
  // The tuning text arrives as a string, not as a parsed object, after the same number 2 that the
  // command reported.
  EXPECT_EQ(one.pushes[0], Json(Json::Array{Json(2), Json("{\"General\":{}}")}));
  EXPECT_EQ(server.Command("tuning-push " + TuningFile("{broken")).substr(0, 5), "error");
}

TEST_F(SocketIoClientTest, AfterALostConnectionItReconnectsAndHandshakesAgain) {
  HandshakingClient one(server.Url(), 11);
  clients = {&one};
  ASSERT_TRUE(Pump([&] { return one.acks["/guild"].size() == 1; }));
  EXPECT_EQ(server.Command("push-drop"), "ok");
  // Two answers per namespace means one from the first connection and one from the connection that
  // replaced it.
  ASSERT_TRUE(Pump([&] { return one.acks["/"].size() == 2 && one.acks["/guild"].size() == 2; }));
  EXPECT_EQ(one.disconnects["/"], 1);
  EXPECT_EQ(one.disconnects["/guild"], 1);
  EXPECT_EQ(one.connects["/guild"], 2);
  // The reconnect event is counted once for the whole connection, although both namespaces came
  // back.
  EXPECT_EQ(one.reconnects, 1);
  // Handlers registered before the loss still fire.
  server.Command("tuning-push " + TuningFile("{}"));
  EXPECT_TRUE(Pump([&] { return one.pushes.size() == 1; }));
}

TEST_F(SocketIoClientTest, AClosedClientStaysClosedUntilOpenedAgain) {
  HandshakingClient one(server.Url(), 11);
  clients = {&one};
  ASSERT_TRUE(Pump([&] { return one.acks["/guild"].size() == 1; }));
  one.client.Close();
  EXPECT_EQ(one.client.GetState(), SocketIoClient::State::Closed);
  // No Poll has run since Close, so Close itself has to raise the disconnect event.
  EXPECT_EQ(one.disconnects["/"], 1);
  // 300 ms is longer than the maximum reconnect delay of 200 ms, so a retry left pending by Close
  // would be due at the next Poll and have time to show.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  one.client.Poll();
  EXPECT_EQ(one.connects["/"], 1);
  one.client.Open();
  EXPECT_TRUE(Pump([&] { return one.acks["/guild"].size() == 2; }));
}

TEST_F(SocketIoClientTest, MalformedFramesCloseOnlyTheirOwnConnection) {
  HandshakingClient good(server.Url(), 11);
  clients = {&good};
  ASSERT_TRUE(Pump([&] { return good.acks["/guild"].size() == 1; }));
  for (const char* garbage : {"x", "42[\"handshake\"", "49", "4/nowhere,2[\"a\"]extra", "0{}"}) {
    WebSocketConnection bad;
    // Swapping the four letters of "http" for "ws" keeps the rest of the URL, including the port.
    bad.Connect(server.Url().replace(0, 4, "ws") + "/socket.io/?EIO=4&transport=websocket");
    bad.Send("40");
    bad.Send(garbage);
    bool closed = false;
    ASSERT_TRUE(PumpUntil([] {},
                          [&] {
                            // TakeEvents hands over the events gathered so far, so the result is
                            // kept in a variable outside the lambda and survives later rounds.
                            for (auto& event : bad.TakeEvents())
                              if (event.Type == WebSocketConnection::Event::Kind::Closed) closed = true;
                            return closed;
                          }))
        << garbage;
  }
  // The good client was not polled during the loop. Pumping until this push arrives gives a
  // disconnect raised in the meantime the chance to be counted before the check for zero.
  server.Command("tuning-push " + TuningFile("{}"));
  EXPECT_TRUE(Pump([&] { return good.pushes.size() == 1; }));
  EXPECT_EQ(good.disconnects["/"], 0);
}

TEST_F(SocketIoClientTest, AnUnreachableServerRaisesErrorsAndKeepsTrying) {
  SocketIoClient lonely("http://127.0.0.1:1", FastReconnect());
  int errors = 0, attempts = 0;
  lonely.On("/", "error", [&](const Json::Array&) { ++errors; });
  lonely.On("/", "reconnect_attempt", [&](const Json::Array&) { ++attempts; });
  lonely.Open();
  // By the second reconnect attempt both the first open and the first retry have failed, which is
  // why at least two errors are expected.
  EXPECT_TRUE(PumpUntil([&] { lonely.Poll(); }, [&] { return attempts >= 2; }, 10));
  EXPECT_GE(errors, 2);
  EXPECT_NE(lonely.GetState(), SocketIoClient::State::Open);
}

}  // namespace
}  // namespace Orrindel::Platform
