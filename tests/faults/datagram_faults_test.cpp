// Room traffic over a network that loses, reorders and repeats datagrams: the key exchange still completes,
// every reliable operation and answer arrives once and in the order sent, and a network that loses everything
// ends in a timeout, which the game turns into its "Unable to Connect" alert. So does a server that forgets the
// connection without a word, once a message has gone unanswered for 15 s; a client that merely missed its frames
// for that long keeps its connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "faults/lossy_relay.h"
#include "platform/net/realtime_listener.h"
#include "platform/net/realtime_peer.h"
#include "support/error_lines.h"
#include "support/server_fixture.h"

namespace Orrindel::Testing {
namespace {

using namespace Platform;

// A server that answers every operation with its own number.
struct EchoServer {
  EchoServer() {
    port = listener.Listen("127.0.0.1", 0, 4);
    listener.SetHandlers({{}, [this](ConnectionId id, const OperationRequest& request, bool encrypted) {
                            received.push_back(*request.Parameters.Find(0)->Get<int32_t>());
                            allEncrypted = allEncrypted && encrypted;
                            OperationResponse answer{request.Code, 0, std::nullopt, request.Parameters};
                            listener.SendResponse(id, answer);
                          }});
  }
  RealtimeListener listener;
  uint16_t port = 0;
  std::vector<int32_t> received;
  bool allEncrypted = true;
};

class DatagramFaultsTest : public ErrorCheckedTest {};

TEST_F(DatagramFaultsTest, ReliableOperationsArriveOnceAndInOrderOverALossyReorderingNetwork) {
  EchoServer server;
  LossyRelay relay(server.port, {.LossPercent = 15, .HoldPercent = 20, .RepeatPercent = 10}, 17);
  RealtimePeer peer;
  std::vector<int32_t> answers;
  std::vector<PeerStatus> statuses;
  peer.SetListener({[&](const OperationResponse& r) { answers.push_back(*r.Parameters.Find(0)->Get<int32_t>()); },
                    {},
                    [&](PeerStatus s) {
                      statuses.push_back(s);
                      if (s == PeerStatus::Connect) peer.EstablishEncryption();
                    }});
  ASSERT_TRUE(peer.Connect("127.0.0.1:" + std::to_string(relay.Port())));
  auto step = [&] {
    peer.Service();
    server.listener.Service();
  };
  ASSERT_TRUE(PumpUntil(
      step, [&] { return peer.IsEncrypted(); }, 30))
      << "no key exchange over the lossy network";
  constexpr int kCount = 300;
  for (int32_t i = 0; i < kCount; ++i) {
    ParameterTable p;
    p.Set(0, i);
    ASSERT_TRUE(peer.SendOperation(200, p));
    if (i % 10 == 0) step();
  }
  ASSERT_TRUE(PumpUntil(
      step, [&] { return answers.size() >= kCount; }, 60))
      << answers.size() << " of " << kCount << " answers came";
  step();
  std::vector<int32_t> expected(kCount);
  for (int32_t i = 0; i < kCount; ++i) expected[static_cast<size_t>(i)] = i;
  EXPECT_EQ(server.received, expected);
  EXPECT_EQ(answers, expected);
  EXPECT_TRUE(server.allEncrypted);
  EXPECT_GT(relay.Dropped(), 0);
  EXPECT_GT(relay.Reordered(), 0);
  EXPECT_GT(peer.Statistics().ResentReliableCommands, 0u);
}

TEST_F(DatagramFaultsTest, ANetworkThatLosesEverythingEndsTheConnectionInATimeout) {
  EchoServer server;
  RealtimePeer peer;
  std::vector<PeerStatus> statuses;
  peer.SetListener({{}, {}, [&](PeerStatus s) {
                      statuses.push_back(s);
                      if (s == PeerStatus::Connect) peer.EstablishEncryption();
                    }});
  LossyRelay relay(server.port, {}, 3);
  ASSERT_TRUE(peer.Connect("127.0.0.1:" + std::to_string(relay.Port())));
  auto step = [&] {
    peer.Service();
    server.listener.Service();
  };
  ASSERT_TRUE(PumpUntil(
      step, [&] { return peer.IsEncrypted(); }, 10));
  relay.SetLoss(100);
  ParameterTable p;
  p.Set(0, int32_t{1});
  peer.SendOperation(200, p);
  ASSERT_TRUE(PumpUntil(
      step, [&] { return !peer.IsConnected(); }, 60))
      << "the dead network was never noticed";
  EXPECT_EQ(statuses.back(), PeerStatus::TimeoutDisconnect);
}

// A connected, encrypted peer of `server`, with the statuses it reported.
struct ConnectedPeer {
  explicit ConnectedPeer(EchoServer& server) : server(server) {
    peer.SetListener({{}, {}, [this](PeerStatus s) {
                        statuses.push_back(s);
                        if (s == PeerStatus::Connect) peer.EstablishEncryption();
                      }});
    peer.Connect("127.0.0.1:" + std::to_string(server.port));
  }
  void Step() {
    peer.Service();
    server.listener.Service();
  }
  EchoServer& server;
  RealtimePeer peer;
  std::vector<PeerStatus> statuses;
};

constexpr double kUnansweredLimitSeconds = 15;

TEST_F(DatagramFaultsTest,
       AServerThatForgetsTheConnectionSilentlyIsNoticedOnceItLeavesAMessageUnansweredForFifteenSeconds) {
  EchoServer server;
  ConnectedPeer client(server);
  ASSERT_TRUE(PumpUntil([&] { client.Step(); }, [&] { return client.peer.IsEncrypted(); }, 10));
  server.listener.ForgetAll();
  EXPECT_EQ(server.listener.ConnectionCount(), 0u);
  auto forgotten = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil([&] { client.Step(); }, [&] { return !client.peer.IsConnected(); }, 60))
      << "the forgotten connection was never noticed";
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - forgotten).count();
  EXPECT_EQ(client.statuses.back(), PeerStatus::TimeoutDisconnect);
  EXPECT_LT(seconds, kUnansweredLimitSeconds + 5) << "noticed only after " << seconds << " s";
}

TEST_F(DatagramFaultsTest, AClientThatMissedItsFramesForLongerThanThatKeepsItsConnection) {
  EchoServer server;
  ConnectedPeer client(server);
  ASSERT_TRUE(PumpUntil([&] { client.Step(); }, [&] { return client.peer.IsEncrypted(); }, 10));
  // The server goes on; the client does nothing at all, as a game loading a battle on a busy machine.
  PumpUntil([&] { server.listener.Service(); }, [] { return false; }, kUnansweredLimitSeconds + 2);
  ParameterTable p;
  p.Set(0, int32_t{7});
  ASSERT_TRUE(client.peer.SendOperation(200, p));
  ASSERT_TRUE(PumpUntil([&] { client.Step(); }, [&] { return server.received.size() == 1; }, 10))
      << "the operation after the pause never arrived";
  PumpUntil([&] { client.Step(); }, [] { return false; }, 1);
  EXPECT_TRUE(client.peer.IsConnected());
  EXPECT_EQ(std::count(client.statuses.begin(), client.statuses.end(), PeerStatus::TimeoutDisconnect), 0);
}

}  // namespace
}  // namespace Orrindel::Testing
