// The local game server: the handshake and REST API over HTTP, the push channel over WebSocket on the same port,
// and the master and game room servers over UDP, all on one thread. main() makes one and runs it; tests may
// run one in a thread of their own or as a child process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/server_context.h"

namespace Orrindel::Server {

class Server {
 public:
  explicit Server(ServerSettings settings);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Opens the database and binds every port; throws with a clear message when it cannot.
  void Start();
  // Serves until Stop(), a stop signal, or the end of the process that started it.
  void Run();
  void Stop();  // from any thread

  ServerContext& Context();
  std::string HandshakeUrl() const;

  // Runs `work` on the server's thread; from any thread.
  void Post(std::function<void()> work);

  // One test command (docs/protocol.md, "Test control"); returns the answer line. Runs on the server's thread.
  std::string Command(std::string_view line);

 private:
  void StartRooms();

  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Orrindel::Server
