/*
 * Runs a Socket.IO client over one WebSocket as a state machine that Poll drives. Poll hands
 * arriving texts to OnText, which unpacks the engine packet and the Socket.IO packet inside it and
 * raises the handlers, and hands losses to OnLost, which sets the time at which a later Poll
 * reconnects. Emit goes through Send, which holds packets back until their namespace is connected.
 * Handlers run inside these calls and may call back into the client, so state is updated before
 * they are raised and checked again afterwards where it matters.
 */
#include "platform/net/socket_io_client.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/log.h"
#include "base/text.h"
#include "platform/net/socket_io_packet.h"
#include "platform/net/websocket_connection.h"

namespace Orrindel::Platform {

namespace {

using Clock = std::chrono::steady_clock;

// The default namespace is left out of a packet, while "/chat" becomes "/chat,", so its connect
// packet reads "0/chat,".
std::string NamespacePrefix(const std::string& nsp) { return nsp == "/" ? std::string() : nsp + ","; }

// With 2 seconds and a factor of 0.5 the result lies between 1 and 3 seconds. The lower bound
// matters for factors above 1, which could otherwise give a negative delay.
double Jittered(double seconds, double factor) {
  static std::minstd_rand random{std::random_device{}()};
  double spread = std::uniform_real_distribution<double>(-factor, factor)(random);
  return std::max(0.0, seconds * (1 + spread));
}

}  // namespace

SocketIoClient::SocketIoClient(std::string url, Options options)
    : url(std::move(url)), options(std::move(options)), connection(std::make_unique<WebSocketConnection>()) {
  // The default namespace is joined on each connection without a call to ConnectNamespace.
  namespaces["/"].Wanted = true;
}

SocketIoClient::~SocketIoClient() = default;

WebSocketConnection& SocketIoClient::Connection() { return *connection; }

void SocketIoClient::Open() {
  if (state != State::Closed) return;
  connection->TakeEvents();  // what the last connection said after Close() is no longer news
  attempts = 0;
  StartConnect();
}

void SocketIoClient::StartConnect() {
  state = State::Connecting;
  engineOpen = false;
  std::string base = url;
  while (EndsWith(base, "/")) base.pop_back();
  if (StartsWith(base, "http://")) base = "ws://" + base.substr(7);
  if (StartsWith(base, "https://")) base = "wss://" + base.substr(8);
  connection->Connect(base + options.Path + "?EIO=4&transport=websocket");
}

void SocketIoClient::Close() {
  if (state == State::Closed) return;
  bool wasOpen = state == State::Open;
  // Set before the handlers run, so a Close() from inside one of them returns at once.
  state = State::Closed;
  connection->Close();
  acks.clear();
  for (auto& [nsp, space] : namespaces) {
    // Unlike a lost connection, a deliberate close throws away queued packets. Wanted stays set,
    // so the next Open() joins the same namespaces again.
    space.Pending.clear();
    if (std::exchange(space.Connected, false) && wasOpen) Raise(nsp, "disconnect", {Json("io client disconnect")});
  }
}

void SocketIoClient::ConnectNamespace(const std::string& nsp) {
  Namespace& space = namespaces[nsp];
  space.Wanted = true;
  // Before the engine is open, setting Wanted is enough: OnText sends the connect packet for each
  // wanted namespace once the open packet arrives.
  if (engineOpen && !space.Connected)
    connection->Send(EncodeEnginePacket(EnginePacketType::Message, "0" + NamespacePrefix(nsp)));
}

bool SocketIoClient::IsNamespaceConnected(const std::string& nsp) const {
  auto found = namespaces.find(nsp);
  return found != namespaces.end() && found->second.Connected;
}

void SocketIoClient::On(const std::string& nsp, const std::string& event, Handler handler) {
  namespaces[nsp].Handlers[event].push_back(std::move(handler));
}

void SocketIoClient::Emit(const std::string& nsp, const std::string& event, const Json::Array& args, Handler ack) {
  std::optional<int64_t> ackId;
  if (ack) {
    // The ids come from one counter for all namespaces, so an acknowledgement is found by its id
    // alone.
    ackId = nextAck++;
    acks.emplace(*ackId, std::move(ack));
  }
  // Emitting to a namespace nobody asked for joins it; the packet then waits in Pending until the
  // server confirms.
  if (!namespaces[nsp].Wanted) ConnectNamespace(nsp);
  Send(nsp, EncodeSocketIoPacket(SocketIoPacket::MakeEvent(nsp, event, args, ackId)));
}

void SocketIoClient::Send(const std::string& nsp, std::string packet) {
  Namespace& space = namespaces[nsp];
  if (engineOpen && space.Connected)
    connection->Send(EncodeEnginePacket(EnginePacketType::Message, packet));
  else
    space.Pending.push_back(std::move(packet));
}

void SocketIoClient::Raise(const std::string& nsp, const std::string& event, const Json::Array& args) {
  auto space = namespaces.find(nsp);
  if (space == namespaces.end()) return;
  auto found = space->second.Handlers.find(event);
  if (found == space->second.Handlers.end()) return;
  auto handlers = found->second;  // a handler may add handlers
  for (const Handler& handler : handlers) {
    try {
      handler(args);
    } catch (const std::exception& error) {
      Log::Error("Socket handler for \"{}\" on \"{}\" failed: {}", event, nsp, error.what());
    }
  }
}

void SocketIoClient::Poll() {
  for (auto& event : connection->TakeEvents()) {
    if (event.Type == WebSocketConnection::Event::Kind::Text)
      OnText(event.Text);
    else if (event.Type == WebSocketConnection::Event::Kind::Closed)
      OnLost(event.Text.empty() ? "transport close" : event.Text);
  }
  auto now = Clock::now();
  // Any decodable packet counts as a sign of life, not just pings. With a 25 second interval and a
  // 20 second timeout, the connection is given up after more than 45 seconds of silence.
  if (state == State::Open && engineOpen && now - lastHeard > std::chrono::duration<double>(pingTimeoutSeconds)) {
    connection->Close();
    OnLost("ping timeout");
  }
  if (state == State::WaitingToReconnect && now >= reconnectAt) {
    Raise("/", "reconnect_attempt", {Json(attempts)});
    Raise("/", "reconnecting", {Json(attempts)});
    // Checked again because either handler above may have closed the client.
    if (state == State::WaitingToReconnect) StartConnect();
  }
}

void SocketIoClient::OnText(const std::string& text) {
  // A handler for an earlier event of the same batch may have closed the client, and the texts
  // left in the batch are then dropped.
  if (state != State::Connecting && state != State::Open) return;
  auto engine = DecodeEnginePacket(text);
  std::optional<SocketIoPacket> packet;
  if (engine && engine->Type == EnginePacketType::Message) packet = DecodeSocketIoPacket(engine->Payload);
  // Past this check `packet` is set whenever the type is Message, which the code after the first
  // switch relies on.
  if (!engine || (engine->Type == EnginePacketType::Message && !packet)) {
    connection->Close();
    return OnLost("parse error");
  }
  lastHeard = Clock::now();
  switch (engine->Type) {
    case EnginePacketType::Open: {
      Json open;
      try {
        open = Json::Parse(engine->Payload);
      } catch (const JsonError&) {
        connection->Close();
        return OnLost("parse error");
      }
      const Json& interval = open["pingInterval"];
      const Json& timeout = open["pingTimeout"];
      // The server gives milliseconds; a field that is missing or not a number falls back to its
      // default.
      pingTimeoutSeconds = (interval.IsNumber() ? interval.AsDouble() : 25000) / 1000 +
                           (timeout.IsNumber() ? timeout.AsDouble() : 20000) / 1000;
      engineOpen = true;
      state = State::Open;
      for (auto& [nsp, space] : namespaces)
        if (space.Wanted) connection->Send(EncodeEnginePacket(EnginePacketType::Message, "0" + NamespacePrefix(nsp)));
      // Raised before attempts is reset, so handlers see how many tries it took. After Close() and
      // Open() attempts is 0, and the event reports 1.
      if (everOpened) Raise("/", "reconnect", {Json(std::max(attempts, 1))});
      everOpened = true;
      attempts = 0;
      return;
    }
    case EnginePacketType::Ping: return connection->Send(EncodeEnginePacket(EnginePacketType::Pong));
    case EnginePacketType::Close: connection->Close(); return OnLost("io server disconnect");
    case EnginePacketType::Message: break;
    default: return;
  }
  Namespace& space = namespaces[packet->Namespace];
  using Type = SocketIoPacket::Type;
  switch (packet->Kind) {
    case Type::Connect: {
      space.Connected = true;
      // Queued packets go out in the order they were emitted and ahead of whatever a "connect"
      // handler emits.
      for (std::string& pending : std::exchange(space.Pending, {}))
        connection->Send(EncodeEnginePacket(EnginePacketType::Message, pending));
      return Raise(packet->Namespace, "connect", {});
    }
    case Type::ConnectError: return Raise(packet->Namespace, "connect_error", {packet->Data.value_or(Json())});
    case Type::Disconnect:
      // Only this namespace ends; the socket stays open. It is joined again by ConnectNamespace or
      // on the next engine connection.
      space.Connected = false;
      return Raise(packet->Namespace, "disconnect", {Json("io server disconnect")});
    case Type::Event:
      if (packet->AckId) {
        // This client's handlers answer nothing; an empty acknowledgement keeps a waiting server from hanging.
        SocketIoPacket reply{Type::Ack, packet->Namespace, packet->AckId, Json(Json::Array{})};
        connection->Send(EncodeEnginePacket(EnginePacketType::Message, EncodeSocketIoPacket(reply)));
      }
      return Raise(packet->Namespace, packet->EventName(), packet->Arguments());
    case Type::Ack: {
      auto found = acks.find(*packet->AckId);
      if (found == acks.end()) return;
      // Taken out of the map before the call, so it runs at most once and may itself emit with a
      // new acknowledgement.
      Handler ack = std::move(found->second);
      acks.erase(found);
      try {
        ack(packet->Arguments());
      } catch (const std::exception& error) {
        Log::Error("Socket acknowledgement handler failed: {}", error.what());
      }
      return;
    }
  }
}

void SocketIoClient::OnLost(const std::string& reason) {
  // A second report of the same loss while waiting to reconnect, such as a close event after a
  // ping timeout, is ignored and does not count as another attempt.
  if (state != State::Connecting && state != State::Open) return;
  bool wasOpen = engineOpen;
  engineOpen = false;
  // Waiting acknowledgement handlers are dropped without being called, while packets in Pending
  // are kept for the next connection.
  acks.clear();
  for (auto& [nsp, space] : namespaces)
    if (std::exchange(space.Connected, false)) Raise(nsp, "disconnect", {Json(reason)});
  if (!wasOpen) Raise("/", "error", {Json(reason)});
  if (state == State::Closed) return;  // a handler closed the client
  ++attempts;
  // A negative limit means trying forever; a limit of 0 gives up at the first loss, when attempts
  // is already 1.
  if (options.ReconnectAttempts >= 0 && attempts > options.ReconnectAttempts) {
    state = State::Closed;
    return Raise("/", "reconnect_failed", {});
  }
  // With a delay of 1 second and a maximum of 5, the waits are 1, 2, 4, 5, 5 and so on. Jitter is
  // applied after the cap, so a factor of 0.5 can stretch the 5 to 7.5.
  double delay =
      std::min(options.ReconnectDelaySeconds * std::pow(2.0, attempts - 1), options.ReconnectDelayMaxSeconds);
  state = State::WaitingToReconnect;
  reconnectAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(Jittered(delay, options.RandomizationFactor)));
}

}  // namespace Orrindel::Platform
