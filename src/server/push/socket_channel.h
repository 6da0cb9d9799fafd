// The push channel's server: the engine and channel protocol over the host's WebSocket sessions, with the root
// namespace and any namespace given a handler. Features register event handlers with On() and push with Emit...;
// a connection learns whose it is from the "handshake" event (which carries no credential, so the channel is
// only as trusted as the network). A malformed packet closes that one connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/json.h"
#include "server/net/network_host.h"

namespace Orrindel::Server {

struct PushClient {
  SocketId Id = 0;
  std::set<std::string> Namespaces;  // joined ones
  std::optional<int64_t> PlayerId;   // from the handshake
  int64_t GuildId = 0;
  std::chrono::steady_clock::time_point LastHeard;
};

class SocketChannel {
 public:
  // Returns the acknowledgement's arguments; asked only when the client wants an acknowledgement.
  using Handler = std::function<Json::Array(PushClient&, const Json::Array& args)>;

  struct Timing {
    std::chrono::milliseconds PingInterval{25000};
    std::chrono::milliseconds PingTimeout{20000};
  };

  SocketChannel(NetworkHost& host, Timing timing);
  explicit SocketChannel(NetworkHost& host) : SocketChannel(host, Timing()) {}

  void AddNamespace(const std::string& nsp);  // the root namespace always exists
  void On(const std::string& nsp, const std::string& event, Handler handler);

  void Emit(SocketId client, const std::string& nsp, const std::string& event, const Json::Array& args);
  void EmitToPlayer(int64_t playerId, const std::string& nsp, const std::string& event, const Json::Array& args);
  void EmitToAll(const std::string& nsp, const std::string& event, const Json::Array& args);
  // Every connection but those of `playerId`, including ones that have not said whose they are.
  void EmitToOthers(int64_t playerId, const std::string& nsp, const std::string& event, const Json::Array& args);
  // Every connection whose player is in the guild, as the server's own records last placed it.
  void EmitToGuild(int64_t guildId, const std::string& nsp, const std::string& event, const Json::Array& args);
  // Moves every connection of the player to the guild whose pushes it hears.
  void SetPlayerGuild(int64_t playerId, int64_t guildId);

  void Tick();     // heartbeats; call often
  void DropAll();  // closes every connection (tests of reconnection)
  size_t ClientCount() const { return clients.size(); }

 private:
  void Opened(SocketId id);
  void Text(SocketId id, const std::string& text);
  void Refuse(SocketId id);

  NetworkHost& host;
  Timing timing;
  std::map<std::string, std::map<std::string, Handler>> handlers;  // namespace, event
  std::map<SocketId, PushClient> clients;
  std::chrono::steady_clock::time_point lastPing;
};

}  // namespace Orrindel::Server
