#include "platform/net/realtime_listener.h"

#include <enet/enet.h>

#include <unordered_map>
#include <utility>

#include "base/error.h"
#include "platform/net/enet_support.h"
#include "platform/net/session_cipher.h"

namespace Orrindel::Platform {

namespace {

// How long a connection may go unanswered before it is dropped, in milliseconds: at least the minimum, and at most
// the maximum whatever the retries. A game that loads a battle on a busy machine can miss its frames for several
// seconds; dropping it then ends its battle behind its back, so the listener waits longer than the transport's
// defaults (5 and 30 s), and well past the 15 s after which the game itself gives up on an unanswered message:
// otherwise a game that stalled a little longer than that could be dropped as it came back, or not, by how the
// retries' doubling times happened to fall.
constexpr uint32_t kPeerTimeoutMinimumMs = 25000;
constexpr uint32_t kPeerTimeoutMaximumMs = 60000;

struct Connection {
  ENetPeer* Peer = nullptr;
  std::unique_ptr<SessionCipher> Cipher;
};

ConnectionId IdOf(void* data) { return static_cast<ConnectionId>(reinterpret_cast<uintptr_t>(data)); }
// NOLINTNEXTLINE(performance-no-int-to-ptr): the id is kept in the library's per-peer pointer, never followed.
void* DataOf(ConnectionId id) { return reinterpret_cast<void*>(static_cast<uintptr_t>(id)); }

}  // namespace

struct RealtimeListener::Impl {
  ENetHost* host = nullptr;
  ListenerHandlers handlers;
  std::unordered_map<ConnectionId, Connection> connections;
  ConnectionId next = 1;

  bool Send(ConnectionId id, const WireMessage& message, bool reliable, bool keyAnswer = false) {
    auto found = connections.find(id);
    if (found == connections.end()) return false;
    std::vector<uint8_t> bytes;
    try {
      bytes = EncodeMessage(message, keyAnswer);
    } catch (const WireError&) {
      return false;
    }
    if (!keyAnswer && found->second.Cipher && found->second.Cipher->Ready()) bytes = found->second.Cipher->Seal(bytes);
    return SendEnet(found->second.Peer, bytes, reliable);
  }

  void Refuse(ConnectionId id, const std::string& why) {
    if (handlers.Refused) handlers.Refused(id, why);
  }

  void Receive(ConnectionId id, std::vector<uint8_t> bytes) {
    auto found = connections.find(id);
    if (found == connections.end()) return;
    Connection& connection = found->second;
    bool sealed = !bytes.empty() && bytes[0] == Wire::kEncrypted;
    bool keyed = connection.Cipher && connection.Cipher->Ready();
    if (sealed) {
      auto opened = keyed ? connection.Cipher->Open(bytes) : std::nullopt;
      if (!opened) return Refuse(id, "a datagram that does not open");
      bytes = std::move(*opened);
    } else if (keyed) {
      return Refuse(id, "a plain datagram after the key exchange");
    }
    WireMessage message;
    try {
      message = DecodeMessage(bytes);
    } catch (const WireError& error) {
      return Refuse(id, error.what());
    }
    if (auto* exchange = std::get_if<KeyExchange>(&message)) {
      if (sealed || connection.Cipher) return Refuse(id, "a second key exchange");
      connection.Cipher = std::make_unique<SessionCipher>();
      if (!connection.Cipher->DeriveAsServer(exchange->PublicKey)) {
        connection.Cipher.reset();
        return Refuse(id, "a public key that is no key");
      }
      // The answer itself travels in the clear: it is only our public key.
      Connection& c = connection;
      auto answer = EncodeMessage(KeyExchange{c.Cipher->PublicKey()}, true);
      SendEnet(c.Peer, answer, true);
      return;
    }
    if (auto* request = std::get_if<OperationRequest>(&message)) {
      if (handlers.Request) handlers.Request(id, *request, sealed);
      return;
    }
    Refuse(id, "a message that only servers send");
  }
};

RealtimeListener::RealtimeListener() : impl(std::make_unique<Impl>()) { EnsureEnetInitialized(); }

RealtimeListener::~RealtimeListener() {
  if (impl->host) enet_host_destroy(impl->host);
}

uint16_t RealtimeListener::Listen(const std::string& address, uint16_t port, size_t maxConnections) {
  ENetAddress bind{};
  if (enet_address_set_host_ip(&bind, address.c_str()) != 0)
    throw InvalidOperationError("Not a numeric IPv4 address: " + address);
  bind.port = port;
  impl->host = enet_host_create(&bind, maxConnections, kEnetChannels, 0, 0);
  if (!impl->host) throw InvalidOperationError("Cannot listen on UDP " + address + ":" + std::to_string(port));
  ConfigureEnetHost(impl->host, false);
  return impl->host->address.port;
}

void RealtimeListener::SetHandlers(ListenerHandlers handlers) { impl->handlers = std::move(handlers); }

bool RealtimeListener::SendResponse(ConnectionId connection, const OperationResponse& response) {
  return impl->Send(connection, response, true);
}

bool RealtimeListener::SendEvent(ConnectionId connection, const EventData& event, bool reliable) {
  return impl->Send(connection, event, reliable);
}

void RealtimeListener::Disconnect(ConnectionId connection, DisconnectReason reason) {
  auto found = impl->connections.find(connection);
  if (found == impl->connections.end()) return;
  enet_peer_disconnect_later(found->second.Peer, static_cast<uint32_t>(reason));
}

void RealtimeListener::ForgetAll() {
  auto forgotten = std::exchange(impl->connections, {});
  for (auto& [id, connection] : forgotten) {
    enet_peer_reset(connection.Peer);
    if (impl->handlers.Disconnected) impl->handlers.Disconnected(id);
  }
}

bool RealtimeListener::IsEncrypted(ConnectionId connection) const {
  auto found = impl->connections.find(connection);
  return found != impl->connections.end() && found->second.Cipher && found->second.Cipher->Ready();
}

size_t RealtimeListener::ConnectionCount() const { return impl->connections.size(); }

void RealtimeListener::Service() {
  if (!impl->host) return;
  // A peer's user data is read as each event is handled, so that a connect handled earlier in the same batch
  // has already named its peer.
  for (EnetEvent& event : DrainEnet(impl->host)) {
    switch (event.Type) {
      case EnetEvent::Kind::Connect: {
        ConnectionId id = impl->next++;
        event.Peer->data = DataOf(id);
        enet_peer_timeout(event.Peer, 0, kPeerTimeoutMinimumMs, kPeerTimeoutMaximumMs);
        impl->connections[id].Peer = event.Peer;
        if (impl->handlers.Connected) impl->handlers.Connected(id);
        break;
      }
      case EnetEvent::Kind::Disconnect: {
        ConnectionId id = IdOf(event.Peer->data);
        if (impl->connections.erase(id) && impl->handlers.Disconnected) impl->handlers.Disconnected(id);
        break;
      }
      case EnetEvent::Kind::Receive: impl->Receive(IdOf(event.Peer->data), std::move(event.Bytes)); break;
    }
  }
  enet_host_flush(impl->host);
}

}  // namespace Orrindel::Platform
