// The local game server as a child process: started on free loopback ports with its database in the given
// folder, asked for the handshake address it prints once it serves, and stopped when the game ends. The child
// also ends by itself when this process dies.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Orrindel::Apps {

class LocalServer {
 public:
  LocalServer() = default;
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Starts `program` and waits up to `timeoutSeconds` for its handshake URL line. Throws std::runtime_error
  // with the reason, the child's own last words included, when it cannot. `assetBundlesDir`, when given, is
  // the folder of packed bundles that the server serves as the asset server.
  void Start(const std::filesystem::path& program, const std::filesystem::path& dataDir,
             const std::filesystem::path& assetBundlesDir = {}, double timeoutSeconds = 30);
  // Asks the child to stop and waits for it; a child that does not stop within a few seconds is killed.
  void Stop();

  const std::string& HandshakeUrl() const { return handshakeUrl; }
  bool Running() const { return pid > 0; }

 private:
  pid_t pid = -1;
  int output = -1;  // the child's standard output
  std::string handshakeUrl;
};

}  // namespace Orrindel::Apps
