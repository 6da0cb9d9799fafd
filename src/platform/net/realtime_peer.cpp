#include "platform/net/realtime_peer.h"

#include <enet/enet.h>

#include <mutex>
#include <optional>
#include <thread>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/net/enet_support.h"
#include "platform/net/session_cipher.h"

namespace Orrindel::Platform {

namespace {

// How long a message to the connected server may go unacknowledged, with nothing at all acknowledged since it
// was sent, before the connection counts as timed out, in milliseconds. The transport's own timeout is checked
// only at its retries, whose delays double each time: on a busy machine that took well over a minute, long after
// a server that had dropped the connection had ended its room.
constexpr uint32_t kUnansweredLimitMs = 15000;

// A name lookup on a helper thread; the peer polls it and may walk away from it.
struct Lookup {
  std::mutex mutex;
  bool done = false;
  std::optional<ENetAddress> address;
};

}  // namespace

struct RealtimePeer::Impl {
  PeerListener listener;
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  uint64_t generation = 0;  // bumped by every connect and drop, so stale events are not delivered
  bool connected = false;
  bool disconnectRequested = false;
  std::unique_ptr<SessionCipher> cipher;
  std::shared_ptr<Lookup> lookup;
  uint16_t port = 0;
  std::vector<PeerStatus> pendingStatuses;  // raised outside ENet, delivered by the next Service()
  int sentCountAllowance = 8;
  bool crc = false;
  bool stats = true;
  PeerStatistics totals;
  // Whether something sent to the connected server has gone unanswered for longer than the limit: the
  // transport marks the oldest message that it had to send again, and clears the mark with every
  // acknowledgement that arrives.
  bool Unanswered() const {
    if (!peer || !connected || disconnectRequested || peer->earliestTimeout == 0) return false;
    return enet_time_get() - peer->earliestTimeout > kUnansweredLimitMs;  // unsigned: right across a wrap
  }

  void Drop() {
    ++generation;
    if (host) {
      if (peer) enet_peer_reset(peer);
      enet_host_destroy(host);
    }
    host = nullptr;
    peer = nullptr;
    connected = false;
    disconnectRequested = false;
    cipher.reset();
    lookup.reset();
  }

  void StartConnect(ENetAddress address) {
    address.port = port;
    peer = enet_host_connect(host, &address, kEnetChannels, 0);
    if (!peer) {
      Drop();
      pendingStatuses.push_back(PeerStatus::ExceptionOnConnect);
      return;
    }
    enet_peer_timeout(peer, EnetTimeoutLimit(sentCountAllowance), 0, 0);
  }

  void Status(PeerStatus status) {
    if (listener.OnStatusChanged) listener.OnStatusChanged(status);
  }
};

RealtimePeer::RealtimePeer() : impl(std::make_unique<Impl>()) { EnsureEnetInitialized(); }

RealtimePeer::~RealtimePeer() { impl->Drop(); }

void RealtimePeer::SetListener(PeerListener listener) { impl->listener = std::move(listener); }

bool RealtimePeer::Connect(const std::string& address) {
  std::string hostName;
  uint16_t port = 0;
  if (!SplitHostPort(address, hostName, port)) return false;
  impl->Drop();
  impl->host = enet_host_create(nullptr, 1, kEnetChannels, 0, 0);
  if (!impl->host) {
    impl->pendingStatuses.push_back(PeerStatus::ExceptionOnConnect);
    return true;
  }
  ConfigureEnetHost(impl->host, impl->crc);
  impl->port = port;
  ENetAddress numeric{};
  if (enet_address_set_host_ip(&numeric, hostName.c_str()) == 0) {
    impl->StartConnect(numeric);
  } else {
    auto lookup = std::make_shared<Lookup>();
    impl->lookup = lookup;
    std::thread([lookup, hostName] {
      ENetAddress resolved{};
      bool ok = enet_address_set_host(&resolved, hostName.c_str()) == 0;
      std::lock_guard lock(lookup->mutex);
      if (ok) lookup->address = resolved;
      lookup->done = true;
    }).detach();
  }
  return true;
}

void RealtimePeer::Disconnect() {
  if (!impl->host) return;
  if (!impl->peer || !impl->connected) {
    impl->Drop();
    impl->pendingStatuses.push_back(PeerStatus::Disconnect);
    return;
  }
  impl->disconnectRequested = true;
  enet_peer_disconnect(impl->peer, 0);
}

void RealtimePeer::DisconnectNow() {
  // After a graceful Disconnect the peer is already disconnecting, and disconnecting it at once would send
  // nothing: the queued notice goes out first, or the server keeps the connection until it times out.
  if (impl->peer && impl->connected) {
    if (impl->disconnectRequested)
      enet_host_flush(impl->host);
    else
      enet_peer_disconnect_now(impl->peer, 0);
  }
  impl->Drop();
  impl->pendingStatuses.clear();
}

bool RealtimePeer::IsConnected() const { return impl->connected; }

bool RealtimePeer::EstablishEncryption() {
  if (!impl->connected) return false;
  impl->cipher = std::make_unique<SessionCipher>();
  auto bytes = EncodeMessage(KeyExchange{impl->cipher->PublicKey()});
  return SendEnet(impl->peer, bytes, true);
}

bool RealtimePeer::IsEncrypted() const { return impl->cipher && impl->cipher->Ready(); }

bool RealtimePeer::SendOperation(uint8_t code, const ParameterTable& parameters, bool reliable) {
  if (!impl->connected) return false;
  std::vector<uint8_t> bytes;
  try {
    bytes = EncodeMessage(OperationRequest{code, parameters});
  } catch (const WireError& error) {
    Log::Error("Operation {} not sent: {}", code, error.what());
    return false;
  }
  if (IsEncrypted()) bytes = impl->cipher->Seal(bytes);
  if (!SendEnet(impl->peer, bytes, reliable)) return false;
  ++impl->totals.PacketsOut;
  return true;
}

void RealtimePeer::Service() {
  for (PeerStatus status : std::exchange(impl->pendingStatuses, {})) impl->Status(status);
  if (impl->lookup) {
    std::optional<ENetAddress> address;
    bool done;
    {
      std::lock_guard lock(impl->lookup->mutex);
      done = impl->lookup->done;
      address = impl->lookup->address;
    }
    if (done) {
      impl->lookup.reset();
      if (address) {
        impl->StartConnect(*address);
      } else {
        impl->Drop();
        impl->Status(PeerStatus::ExceptionOnConnect);
        return;
      }
    }
  }
  if (!impl->host) return;

  // Take everything from the transport first: handlers may connect elsewhere, which replaces the host.
  std::vector<EnetEvent> events = DrainEnet(impl->host);
  uint64_t generation = impl->generation;
  for (EnetEvent& event : events) {
    if (impl->generation != generation) return;
    switch (event.Type) {
      case EnetEvent::Kind::Connect:
        impl->connected = true;
        impl->Status(PeerStatus::Connect);
        break;
      case EnetEvent::Kind::Disconnect: {
        bool wasConnected = impl->connected, requested = impl->disconnectRequested;
        impl->Drop();
        PeerStatus status = PeerStatus::TimeoutDisconnect;
        if (requested)
          status = PeerStatus::Disconnect;
        else if (!wasConnected)
          status = PeerStatus::ExceptionOnConnect;
        else if (event.Data == static_cast<uint32_t>(DisconnectReason::ByServer))
          status = PeerStatus::DisconnectByServer;
        else if (event.Data == static_cast<uint32_t>(DisconnectReason::UserLimit))
          status = PeerStatus::DisconnectByServerUserLimit;
        else if (event.Data == static_cast<uint32_t>(DisconnectReason::ServerLogic))
          status = PeerStatus::DisconnectByServerLogic;
        impl->Status(status);
        return;
      }
      case EnetEvent::Kind::Receive: {
        ++impl->totals.PacketsIn;
        std::vector<uint8_t> bytes = std::move(event.Bytes);
        if (!bytes.empty() && bytes[0] == Wire::kEncrypted) {
          auto opened = impl->cipher ? impl->cipher->Open(bytes) : std::nullopt;
          if (!opened) {
            Log::Warning("A room message that does not open was dropped");
            break;
          }
          bytes = std::move(*opened);
        }
        WireMessage message;
        try {
          message = DecodeMessage(bytes);
        } catch (const WireError& error) {
          Log::Warning("A malformed room message was dropped: {}", error.what());
          break;
        }
        if (auto* exchange = std::get_if<KeyExchange>(&message)) {
          if (impl->cipher && !impl->cipher->Ready() && impl->cipher->DeriveAsClient(exchange->PublicKey)) {
            impl->Status(PeerStatus::EncryptionEstablished);
          } else {
            impl->Drop();
            impl->Status(PeerStatus::SecurityExceptionOnConnect);
            return;
          }
        } else if (auto* response = std::get_if<OperationResponse>(&message)) {
          if (impl->listener.OnOperationResponse) impl->listener.OnOperationResponse(*response);
        } else if (auto* data = std::get_if<EventData>(&message)) {
          if (impl->listener.OnEvent) impl->listener.OnEvent(*data);
        }
        break;
      }
    }
  }
  // Checked after everything waiting was taken in, so that a game that missed frames for a while does not take
  // the answers still queued for it for silence.
  if (impl->Unanswered()) {
    Log::Warning("The room server has answered nothing for {} s; the connection counts as timed out",
                 kUnansweredLimitMs / 1000);
    impl->Drop();
    impl->Status(PeerStatus::TimeoutDisconnect);
    return;
  }
  if (impl->host) enet_host_flush(impl->host);
}

void RealtimePeer::SetSentCountAllowance(int count) { impl->sentCountAllowance = count; }

void RealtimePeer::SetCrcEnabled(bool enabled) {
  impl->crc = enabled;
  if (impl->host) ConfigureEnetHost(impl->host, enabled);
}

bool RealtimePeer::CrcEnabled() const { return impl->crc; }

void RealtimePeer::SetTrafficStatsEnabled(bool enabled) { impl->stats = enabled; }

PeerStatistics RealtimePeer::Statistics() const {
  PeerStatistics result = impl->totals;
  if (!impl->stats) return {};
  if (impl->host) {
    result.BytesIn = impl->host->totalReceivedData;
    result.BytesOut = impl->host->totalSentData;
  }
  if (impl->peer) {
    result.RoundTripTimeMs = impl->peer->roundTripTime;
    result.RoundTripTimeVarianceMs = impl->peer->roundTripTimeVariance;
    result.ResentReliableCommands = impl->peer->packetsLost;
  }
  return result;
}

}  // namespace Orrindel::Platform
