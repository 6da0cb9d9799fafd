/*
 * Serves push connections over the host's WebSocket sessions. The host's three callbacks keep the
 * clients map: an opening adds an entry, a text is decoded as an engine packet and then as a
 * channel packet, a closing removes the entry. An event reaches the handler registered under its
 * namespace and name, and the handler's result goes back as the acknowledgement. The pushes to a
 * player, a guild, the others or everybody end in Emit, which skips connections that have not
 * joined the namespace. Tick has to be called regularly, since it sends the pings and closes
 * connections gone silent.
 */
#include "server/push/socket_channel.h"

#include "base/log.h"
#include "platform/net/socket_io_packet.h"

namespace Orrindel::Server {

using Platform::EnginePacketType;
using Platform::SocketIoPacket;

namespace {

// Wraps twice: the channel packet becomes the payload of an engine Message packet, the reverse of
// the two decodings in Text.
std::string Message(const SocketIoPacket& packet) {
  return Platform::EncodeEnginePacket(EnginePacketType::Message, Platform::EncodeSocketIoPacket(packet));
}

}  // namespace

SocketChannel::SocketChannel(NetworkHost& host, Timing timing) : host(host), timing(timing) {
  // Indexing alone creates the entry, so a Connect to "/" is accepted even before a handler is
  // registered on it.
  handlers["/"];
  // The callbacks capture this, so the channel has to stay alive and at its address for as long as
  // the host may call them.
  host.SetSocketHandlers("/socket.io/", SocketHandlers{
                                            [this](SocketId id, const HttpExchange&) { Opened(id); },
                                            [this](SocketId id, const std::string& text) { Text(id, text); },
                                            [this](SocketId id) { clients.erase(id); },
                                        });
  // Starting from now puts the first ping a full interval away instead of in the first Tick.
  lastPing = std::chrono::steady_clock::now();
}

// A namespace that already exists keeps its handlers.
void SocketChannel::AddNamespace(const std::string& nsp) { handlers[nsp]; }

// Creates the namespace if needed. A second handler for the same namespace and event replaces the
// first.
void SocketChannel::On(const std::string& nsp, const std::string& event, Handler handler) {
  handlers[nsp][event] = std::move(handler);
}

void SocketChannel::Opened(SocketId id) {
  PushClient& client = clients[id];
  client.Id = id;
  client.LastHeard = std::chrono::steady_clock::now();
  // The client is told the same timings that Tick applies, by default 25000 and 20000 ms.
  Json open(Json::Object{{"sid", std::to_string(id)},
                         {"upgrades", Json::MakeArray()},
                         {"pingInterval", static_cast<int64_t>(timing.PingInterval.count())},
                         {"pingTimeout", static_cast<int64_t>(timing.PingTimeout.count())},
                         {"maxPayload", static_cast<int64_t>(NetworkHost::kMaxSocketMessageBytes)}});
  host.SendText(id, Platform::EncodeEnginePacket(EnginePacketType::Open, open.Dump()));
}

// The erase destroys the PushClient that Text holds by reference, so Text returns straight after
// calling this.
void SocketChannel::Refuse(SocketId id) {
  Log::Warning("Push connection {} sent a malformed packet; closing it", id);
  clients.erase(id);
  host.CloseSocket(id);
}

void SocketChannel::Text(SocketId id, const std::string& text) {
  auto found = clients.find(id);
  // Text from a connection already dropped here is ignored.
  if (found == clients.end()) return;
  PushClient& client = found->second;
  // Any text counts as a sign of life, not just a Pong, and it counts before it is decoded.
  client.LastHeard = std::chrono::steady_clock::now();
  auto engine = Platform::DecodeEnginePacket(text);
  if (!engine) return Refuse(id);
  switch (engine->Type) {
    case EnginePacketType::Pong: return;
    case EnginePacketType::Ping: return host.SendText(id, Platform::EncodeEnginePacket(EnginePacketType::Pong));
    case EnginePacketType::Close: clients.erase(id); return host.CloseSocket(id);
    case EnginePacketType::Message: break;
    default: return Refuse(id);
  }
  auto packet = Platform::DecodeSocketIoPacket(engine->Payload);
  if (!packet) return Refuse(id);
  // May be end() for an unknown namespace; Connect tests for that, and events are covered by the
  // joined check below.
  auto space = handlers.find(packet->Namespace);
  using Type = SocketIoPacket::Type;
  switch (packet->Kind) {
    case Type::Connect:
      if (space == handlers.end()) {
        return host.SendText(id, Message({Type::ConnectError, packet->Namespace, std::nullopt,
                                          Json(Json::Object{{"message", "Invalid namespace"}})}));
      }
      client.Namespaces.insert(packet->Namespace);
      return host.SendText(id, Message({Type::Connect, packet->Namespace, std::nullopt,
                                        Json(Json::Object{{"sid", std::to_string(id)}})}));
    // Leaves the one namespace; the socket, the player and the guild stay as they are.
    case Type::Disconnect: client.Namespaces.erase(packet->Namespace); return;
    case Type::Ack: return;  // the server asks for no acknowledgements
    case Type::ConnectError: return Refuse(id);
    case Type::Event: break;
  }
  if (!client.Namespaces.contains(packet->Namespace)) return;  // not joined: not heard
  // Dereferencing space holds here because a namespace is joined only after it was found in
  // handlers, and handlers never loses an entry.
  auto handler = space->second.find(packet->EventName());
  Json::Array reply;
  if (handler != space->second.end()) {
    try {
      reply = handler->second(client, packet->Arguments());
    } catch (const std::exception& error) {
      Log::Warning("Push event \"{}\" on \"{}\" refused: {}", packet->EventName(), packet->Namespace, error.what());
      reply = {};
    }
  }
  // The handler has run whether or not an acknowledgement was wanted; AckId decides only if the
  // result is sent. The id is looked up again in case the handler dropped the connection.
  if (packet->AckId && clients.contains(id))
    host.SendText(id, Message({Type::Ack, packet->Namespace, packet->AckId, Json(std::move(reply))}));
}

void SocketChannel::Emit(SocketId id, const std::string& nsp, const std::string& event, const Json::Array& args) {
  auto found = clients.find(id);
  if (found == clients.end() || !found->second.Namespaces.contains(nsp)) return;
  host.SendText(id, Message(SocketIoPacket::MakeEvent(nsp, event, args)));
}

void SocketChannel::EmitToPlayer(int64_t playerId, const std::string& nsp, const std::string& event,
                                 const Json::Array& args) {
  // A player may have several connections, and each gets the event. One without a handshake has an
  // empty PlayerId, which equals no id.
  for (auto& [id, client] : clients)
    if (client.PlayerId == playerId) Emit(id, nsp, event, args);
}

void SocketChannel::EmitToAll(const std::string& nsp, const std::string& event, const Json::Array& args) {
  for (auto& [id, client] : clients) Emit(id, nsp, event, args);
}

void SocketChannel::EmitToOthers(int64_t playerId, const std::string& nsp, const std::string& event,
                                 const Json::Array& args) {
  for (auto& [id, client] : clients)
    if (client.PlayerId != playerId) Emit(id, nsp, event, args);
}

void SocketChannel::EmitToGuild(int64_t guildId, const std::string& nsp, const std::string& event,
                                const Json::Array& args) {
  // PlayerId is tested for presence, so guild 0 would match every named player without a guild;
  // callers have to rule out 0 first, as EmitToBattleGuilds does.
  for (auto& [id, client] : clients)
    if (client.PlayerId && client.GuildId == guildId) Emit(id, nsp, event, args);
}

// Touches present connections only and remembers nothing for later ones, which are placed by their
// own handshake.
void SocketChannel::SetPlayerGuild(int64_t playerId, int64_t guildId) {
  for (auto& [id, client] : clients)
    if (client.PlayerId == playerId) client.GuildId = guildId;
}

void SocketChannel::Tick() {
  auto now = std::chrono::steady_clock::now();
  if (now - lastPing >= timing.PingInterval) {
    lastPing = now;
    for (auto& [id, client] : clients) host.SendText(id, Platform::EncodeEnginePacket(EnginePacketType::Ping));
  }
  // Collected first, because erasing inside the loop over clients would invalidate its iterator.
  // With the default timings a connection last heard at 0 s is closed by the first Tick after 45
  // s.
  std::vector<SocketId> silent;
  for (auto& [id, client] : clients)
    if (now - client.LastHeard > timing.PingInterval + timing.PingTimeout) silent.push_back(id);
  for (SocketId id : silent) {
    clients.erase(id);
    host.CloseSocket(id);
  }
}

void SocketChannel::DropAll() {
  std::vector<SocketId> all;
  for (auto& [id, client] : clients) all.push_back(id);
  for (SocketId id : all) {
    clients.erase(id);
    host.CloseSocket(id);
  }
}

}  // namespace Orrindel::Server
