// The client's one connection to the push channel of the game server, with its root namespace and "/guild".
// Over it the server tells of tuning updates, arena players searching for a match, guild chat, guild joins,
// guild mates' dungeons and live guild battles; the client itself only says who it is ("handshake") when a
// namespace connects. Other managers register their handlers here when they first run; handlers are kept for
// the whole run, across reconnections. A scene singleton; everything is delivered on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/json.h"
#include "client/framework/scene/singleton.h"
#include "platform/net/socket_io_client.h"

namespace Orrindel::Client {

class WebSocketsManager : public Singleton<WebSocketsManager> {
 public:
  // The packet's arguments as decoded JSON values; "JSON text" arguments are strings the handler parses.
  using SocketHandler = Platform::SocketIoClient::Handler;
  static constexpr const char* RootNamespace = "/";
  static constexpr const char* HandshakeEvent = "handshake";

  // Joins `nsp` over the same connection (on first use) and adds `handler` to its connect.
  void ConnectToNamespace(const std::string& nsp, SocketHandler handler);
  void AddListener(const std::string& eventName, SocketHandler handler);
  void AddNamespacedListener(const std::string& nsp, const std::string& eventName, SocketHandler handler);
  // Sends on a namespace once it is connected; `ack` gets the server's acknowledgement.
  void Emit(const std::string& nsp, const std::string& eventName, const Json::Array& args, SocketHandler ack = {});
  // Closes the connection, keeping namespaces and handlers, and opens it again.
  void Reconnect();

  // [player id, guild id] of the session's player, both unsigned 32-bit; guild 0 without a guild.
  static Json::Array HandshakeArguments();
  Platform::SocketIoClient* Client() const { return ws.get(); }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPaused() override;
  void OnResumed() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void SendRootHandshake();
  std::unique_ptr<Platform::SocketIoClient> ws;
};

}  // namespace Orrindel::Client
