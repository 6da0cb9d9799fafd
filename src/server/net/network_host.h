// The server's TCP side: one HTTP listener that answers requests and upgrades WebSocket requests under one path,
// plus timers and signal handling, all driven by Run() on the calling thread. Every handler runs on that thread,
// so the rest of the server needs no locks. The networking library stays inside network_host.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orrindel::Server {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpExchange {
  std::string Method;
  std::string Target;  // path and query as sent, e.g. "/utils/versions/abc?x=1"
  HeaderList Headers;
  std::string Body;
  // The first header of that name, ignoring case, or empty.
  std::string Header(std::string_view name) const;
};

struct HttpReply {
  int Status = 200;
  std::string ContentType = "application/json";
  std::string Body;
  HeaderList Headers;
};

using SocketId = uint64_t;

struct SocketHandlers {
  std::function<void(SocketId, const HttpExchange& upgrade)> Opened;
  std::function<void(SocketId, std::string text)> Text;
  std::function<void(SocketId)> Closed;  // once per opened socket, whoever closed it
};

class NetworkHost {
 public:
  // Limits that keep one bad peer from costing the others memory.
  static constexpr size_t kMaxBodyBytes = size_t{8} * 1024 * 1024;
  static constexpr size_t kMaxSocketMessageBytes = size_t{1024} * 1024;

  NetworkHost();
  ~NetworkHost();
  NetworkHost(const NetworkHost&) = delete;
  NetworkHost& operator=(const NetworkHost&) = delete;

  // Binds and starts accepting; port 0 takes a free one. Returns the bound port. Throws on failure.
  uint16_t Listen(const std::string& address, uint16_t port);
  void SetHttpHandler(std::function<HttpReply(const HttpExchange&)> handler);
  // Requests for paths that begin with `pathPrefix` and ask for a WebSocket become sockets.
  void SetSocketHandlers(std::string pathPrefix, SocketHandlers handlers);
  void SendText(SocketId socket, std::string text);
  void CloseSocket(SocketId socket);

  // Calls `tick` every `interval` while running.
  void Every(std::chrono::milliseconds interval, std::function<void()> tick);
  // Calls `handler` with the signal number on SIGINT or SIGTERM.
  void OnStopSignal(std::function<void(int)> handler);

  // Runs `work` on the host's thread; may be called from any thread.
  void Post(std::function<void()> work);

  void Run();   // until Stop()
  void Stop();  // may be called from any handler

  struct Impl;  // inside network_host.cpp only

 private:
  std::shared_ptr<Impl> impl;
};

}  // namespace Orrindel::Server
