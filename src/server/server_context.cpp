/*
 * Derives the server's time from an offset to the system clock, and its URLs from the listening
 * address.
 */
#include "server/server_context.h"

namespace Orrindel::Server {

DateTime GameClock::UtcNow() const { return Orrindel::Clock::SystemUtcNow() + TimeSpan(offsetTicks.load()); }

void GameClock::Set(DateTime now) { offsetTicks = (now - Orrindel::Clock::SystemUtcNow()).Ticks(); }

void GameClock::Advance(TimeSpan span) { offsetTicks += span.Ticks(); }

std::string ServerContext::UrlHost() const {
  std::string host = Settings.ListenAddress == "0.0.0.0" ? "127.0.0.1" : Settings.ListenAddress;
  if (host == "::") host = "::1";
  // Brackets keep an IPv6 address's colons apart from the port's: "::" becomes "::1", then
  // "[::1]".
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return host;
}

std::string ServerContext::HandshakeUrl() const { return "http://" + UrlHost() + ":" + std::to_string(HttpPort); }

}  // namespace Orrindel::Server
