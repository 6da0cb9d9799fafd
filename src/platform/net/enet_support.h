// What the room peer and the room listener share of the UDP transport: set-up, sending, and taking its events
// out so that handlers never run inside the transport's own loop. Internal to the transports.
#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Orrindel::Platform {

constexpr size_t kEnetChannels = 2;  // 0: reliable, 1: unreliable

void EnsureEnetInitialized();
void ConfigureEnetHost(ENetHost* host, bool crc);
// The transport's time-out factor for a count of resends: each resend doubles the wait.
uint32_t EnetTimeoutLimit(int sentCountAllowance);
bool SendEnet(ENetPeer* peer, std::span<const uint8_t> bytes, bool reliable);
// "host:port", with the host in brackets for an address with colons; false for anything else.
bool SplitHostPort(const std::string& address, std::string& host, uint16_t& port);

struct EnetEvent {
  enum class Kind { Connect, Disconnect, Receive };
  Kind Type;
  ENetPeer* Peer;
  uint32_t Data = 0;
  std::vector<uint8_t> Bytes;
};
std::vector<EnetEvent> DrainEnet(ENetHost* host);

}  // namespace Orrindel::Platform
