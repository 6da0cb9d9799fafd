// The server's side of the room protocol: accepts peers on a UDP port, answers their key exchange, and hands
// their operations to the handlers; sends responses and events back. Each connection has its own keys. A
// datagram that does not open or does not decode is dropped and reported, and harms no one else. Handlers run
// inside Service(), never inside the transport's loop, so they may send and disconnect freely.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/realtime_peer.h"
#include "platform/net/realtime_wire.h"

namespace Orrindel::Platform {

using ConnectionId = uint64_t;

struct ListenerHandlers {
  std::function<void(ConnectionId)> Connected;
  // `encrypted`: the request came sealed with the connection's keys.
  std::function<void(ConnectionId, const OperationRequest&, bool encrypted)> Request;
  std::function<void(ConnectionId)> Disconnected;
  std::function<void(ConnectionId, const std::string& why)> Refused;
};

class RealtimeListener {
 public:
  RealtimeListener();
  ~RealtimeListener();
  RealtimeListener(const RealtimeListener&) = delete;
  RealtimeListener& operator=(const RealtimeListener&) = delete;

  // Binds a numeric IPv4 address; port 0 takes a free one. Returns the bound port; throws on failure.
  uint16_t Listen(const std::string& address, uint16_t port, size_t maxConnections);
  void SetHandlers(ListenerHandlers handlers);

  bool SendResponse(ConnectionId connection, const OperationResponse& response);
  bool SendEvent(ConnectionId connection, const EventData& event, bool reliable = true);
  void Disconnect(ConnectionId connection, DisconnectReason reason);
  // Forgets every connection at once, as the transport forgets one that timed out: the peers are told nothing,
  // and what they send from now on is ignored. The Disconnected handler runs for each.
  void ForgetAll();
  bool IsEncrypted(ConnectionId connection) const;
  size_t ConnectionCount() const;

  void Service();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Orrindel::Platform
