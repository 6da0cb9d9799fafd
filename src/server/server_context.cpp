#include "server/server_context.h"

namespace Orrindel::Server {

DateTime GameClock::UtcNow() const {
  DateTime system = Orrindel::Clock::SystemUtcNow();
  return offset ? system + *offset : system;
}

void GameClock::Set(DateTime now) { offset = now - Orrindel::Clock::SystemUtcNow(); }

void GameClock::Advance(TimeSpan span) { offset = offset.value_or(TimeSpan()) + span; }

std::string ServerContext::UrlHost() const {
  std::string host = Settings.ListenAddress == "0.0.0.0" ? "127.0.0.1" : Settings.ListenAddress;
  if (host == "::") host = "::1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return host;
}

std::string ServerContext::HandshakeUrl() const { return "http://" + UrlHost() + ":" + std::to_string(HttpPort); }

}  // namespace Orrindel::Server
