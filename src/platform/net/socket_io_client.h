// The push channel's client: namespaces over one WebSocket connection, events with optional acknowledgement,
// the server's heartbeat, and reconnection with back-off. Everything is delivered inside Poll(), on the thread
// that calls it (the main thread), once a frame. Handlers are kept across reconnections; each namespace joined
// with ConnectNamespace is joined again after every reconnection and raises "connect" each time.
//
// Built-in events, per namespace: "connect", "disconnect" (argument: the reason), "connect_error" (the server
// refused the namespace). On the root namespace also: "error" (the reason), "reconnect_attempt" and
// "reconnecting" (the attempt number), "reconnect" (the attempts it took), "reconnect_failed".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

namespace Orrindel::Platform {

class WebSocketConnection;

class SocketIoClient {
 public:
  using Handler = std::function<void(const Json::Array& args)>;

  struct Options {
    double ReconnectDelaySeconds = 1;     // the first wait; doubled per attempt
    double ReconnectDelayMaxSeconds = 5;  // the longest wait
    double RandomizationFactor = 0.5;     // each wait varies by up to this share
    int ReconnectAttempts = -1;           // -1: no limit
    std::string Path = "/socket.io/";
  };

  enum class State { Closed, Connecting, Open, WaitingToReconnect };

  // `url` is the server's base, http(s) or ws(s): "http://127.0.0.1:8080".
  explicit SocketIoClient(std::string url, Options options);
  explicit SocketIoClient(std::string url) : SocketIoClient(std::move(url), Options()) {}
  ~SocketIoClient();
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  void Open();   // connects, and keeps reconnecting after a loss, until Close()
  void Close();  // closes; namespaces and handlers stay for the next Open()
  State GetState() const { return state; }

  // Joins `nsp` now or as soon as the connection is open; the root namespace is always joined.
  void ConnectNamespace(const std::string& nsp);
  bool IsNamespaceConnected(const std::string& nsp) const;
  void On(const std::string& nsp, const std::string& event, Handler handler);
  // Sends once the namespace is connected. `ack`, when given, is called with the server's acknowledgement;
  // it is dropped if the connection is lost first.
  void Emit(const std::string& nsp, const std::string& event, const Json::Array& args, Handler ack = {});

  void Poll();

  WebSocketConnection& Connection();

 private:
  struct Namespace {
    bool Wanted = false;
    bool Connected = false;
    std::vector<std::string> Pending;  // encoded packets waiting for the connect
    std::map<std::string, std::vector<Handler>> Handlers;
  };

  void Raise(const std::string& nsp, const std::string& event, const Json::Array& args);
  void OnText(const std::string& text);
  void OnLost(const std::string& reason);
  void Send(const std::string& nsp, std::string packet);
  void StartConnect();

  std::string url;
  Options options;
  std::unique_ptr<WebSocketConnection> connection;
  State state = State::Closed;
  bool engineOpen = false;
  std::map<std::string, Namespace> namespaces;
  std::map<int64_t, Handler> acks;
  int64_t nextAck = 0;
  int attempts = 0;  // reconnection attempts since the last open connection
  bool everOpened = false;
  double pingTimeoutSeconds = 0;
  std::chrono::steady_clock::time_point lastHeard, reconnectAt;
};

}  // namespace Orrindel::Platform
