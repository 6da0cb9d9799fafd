/*
 * Wraps the ENet calls that the room peer and the listener both need. The library must be
 * initialized before a host is created, and a host is configured once it exists. Sending copies
 * the caller's bytes into a packet and draining copies received bytes out, so callers never hold a
 * transport packet.
 */
#include "platform/net/enet_support.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "base/error.h"
#include "base/numbers.h"
#include "platform/net/realtime_wire.h"

namespace Orrindel::Platform {

void EnsureEnetInitialized() {
  static std::once_flag once;
  std::call_once(once, [] {
    // A throw leaves the once flag unset, so a later call tries again; the exit hook is registered
    // only after a successful start.
    if (enet_initialize() != 0) throw InvalidOperationError("The UDP transport could not start");
    std::atexit(enet_deinitialize);
  });
}

void ConfigureEnetHost(ENetHost* host, bool crc) {
  host->checksum = crc ? enet_crc32 : nullptr;
  // A sealed message is a little larger than the message inside.
  host->maximumPacketSize = Wire::kMaxMessageBytes + 64;
}

// An allowance of 8 gives 256; the clamp turns 0 into 2 and 40 into 65536.
uint32_t EnetTimeoutLimit(int sentCountAllowance) { return 1u << std::clamp(sentCountAllowance, 1, 16); }

bool SendEnet(ENetPeer* peer, std::span<const uint8_t> bytes, bool reliable) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                          reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
  if (!packet) return false;
  if (enet_peer_send(peer, reliable ? 0 : 1, packet) != 0) {
    // ENet takes ownership only when the send succeeds, so a refused packet is freed here.
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

bool SplitHostPort(const std::string& address, std::string& host, uint16_t& port) {
  // Splitting at the last colon lets "[::1]:5055" give "::1" and 5055 once the brackets are
  // stripped.
  auto colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = address.substr(0, colon);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  long long number = 0;
  if (!TryParseInt(address.substr(colon + 1), number) || number <= 0 || number > 65535) return false;
  port = static_cast<uint16_t>(number);
  return !host.empty();
}

std::vector<EnetEvent> DrainEnet(ENetHost* host) {
  std::vector<EnetEvent> events;
  ENetEvent event;
  // With a zero timeout this never waits; a negative result, an error, ends the loop too.
  while (enet_host_service(host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: events.push_back({EnetEvent::Kind::Connect, event.peer, event.data, {}}); break;
      case ENET_EVENT_TYPE_DISCONNECT:
        events.push_back({EnetEvent::Kind::Disconnect, event.peer, event.data, {}});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        events.push_back({EnetEvent::Kind::Receive, event.peer, 0,
                          std::vector<uint8_t>(event.packet->data, event.packet->data + event.packet->dataLength)});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  return events;
}

}  // namespace Orrindel::Platform
