/*
 * Checks how a connection closes when the peer completes the WebSocket handshake and then goes
 * silent. The server does its part on its own thread, while the test collects events with
 * TakeEvents until Closed arrives or time runs out. The expected sequence is one Opened and, after
 * a delay, exactly one Closed.
 */
#include "platform/net/websocket_connection.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/scripted_http_server.h"

namespace Orrindel::Platform {
namespace {

using Testing::LoopbackListener;

// Accepts one WebSocket connection and then says nothing more, not even an answer to a close.
class SilentWebSocketServer {
 public:
  SilentWebSocketServer() {
    // The thread starts in the constructor body, when the listener and peer that Serve uses are
    // already initialized.
    thread = std::thread([this] { Serve(); });
  }
  ~SilentWebSocketServer() {
    // The order matters: Serve may still be waiting in accept, so the listener is shut down before
    // the join. Serve also writes peer, so peer is read only after the thread has ended.
    listener.Shutdown();
    thread.join();
    if (peer >= 0) close(peer);
  }
  SilentWebSocketServer(const SilentWebSocketServer&) = delete;
  SilentWebSocketServer& operator=(const SilentWebSocketServer&) = delete;

  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(listener.Port()) + "/"; }

 private:
  void Serve() {
    peer = accept(listener.Fd(), nullptr, nullptr);
    if (peer < 0) return;
    std::string request;
    char buffer[1024];
    // The request may arrive in several pieces, so reading goes on until the blank line that ends
    // the headers.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(peer, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    std::string name = "Sec-WebSocket-Key: ";
    size_t at = request.find(name) + name.size();
    // The accept value is the client's key followed by the fixed GUID of RFC 6455, hashed with
    // SHA-1 and encoded as Base64. A wrong value would make the client reject the upgrade.
    std::string key = request.substr(at, request.find("\r\n", at) - at) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    // The 20-byte digest becomes 28 characters, and EVP_EncodeBlock adds a terminating NUL, which
    // the cast to a C string below relies on.
    unsigned char accepted[64];
    EVP_EncodeBlock(accepted, digest, SHA_DIGEST_LENGTH);
    std::string reply =
        std::string("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n") +
        "Sec-WebSocket-Accept: " + reinterpret_cast<const char*>(accepted) + "\r\n\r\n";
    // MSG_NOSIGNAL turns a vanished client into a failed send instead of a SIGPIPE that would end
    // the test process.
    send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  LoopbackListener listener;
  std::thread thread;
  int peer = -1;
};

// Returns what has arrived when Closed is the latest event or the time is up, so callers must
// check the contents. An event that follows Closed in the same batch is returned too.
std::vector<WebSocketConnection::Event> EventsUntilClosed(WebSocketConnection& connection, double seconds) {
  std::vector<WebSocketConnection::Event> all;
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    for (auto& event : connection.TakeEvents()) all.push_back(std::move(event));
    if (!all.empty() && all.back().Type == WebSocketConnection::Event::Kind::Closed) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return all;
}

TEST(WebSocketConnectionTest, ClosingTwiceAServerThatNeverAnswersEndsInOneCloseAfterAWhile) {
  SilentWebSocketServer server;
  WebSocketConnection connection;
  connection.Connect(server.Url());
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::vector<WebSocketConnection::Event> opened;
  while (opened.empty() && std::chrono::steady_clock::now() < until) {
    opened = connection.TakeEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(opened[0].Type, WebSocketConnection::Event::Kind::Opened);

  auto closedAt = std::chrono::steady_clock::now();
  connection.Close();
  connection.Send("too late");
  connection.Close();  // while the first close still waits for the server's answer
  auto events = EventsUntilClosed(connection, 10);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Type, WebSocketConnection::Event::Kind::Closed);
  // The lower bound shows that the connection gives the server time to answer and does not drop it
  // at once.
  EXPECT_GE(std::chrono::steady_clock::now() - closedAt, std::chrono::seconds(2));
  // A second Closed caused by the repeated Close could come late, so the test waits a little
  // before checking that nothing followed.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(connection.TakeEvents().empty());
}

}  // namespace
}  // namespace Orrindel::Platform
