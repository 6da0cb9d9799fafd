// A local server on free loopback ports, running on a thread of its own for the length of a test, with its
// database in a fresh folder. Tests talk to it only over sockets, as the client does.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "server/server.h"
#include "support/fresh_folder.h"

namespace Orrindel::Testing {

class ServerFixture {
 public:
  explicit ServerFixture(std::filesystem::path dataDir = FreshFolder("server"), uint64_t seed = 7) {
    Server::ServerSettings settings;
    settings.DataDir = std::move(dataDir);
    settings.Seed = seed;
    settings.StopWithParent = false;
    server = std::make_unique<Server::Server>(settings);
    server->Start();
    thread = std::thread([this] { server->Run(); });
  }
  ~ServerFixture() {
    server->Stop();
    thread.join();
  }

  std::string Url() const { return server->HandshakeUrl(); }
  Server::ServerContext& Context() { return server->Context(); }

  // Runs `work` on the server's thread and waits for it, for test commands and for reading its state.
  std::string Command(const std::string& line) {
    return OnServer([&] { return server->Command(line); });
  }
  template <class F>
  auto OnServer(F work) -> decltype(work()) {
    std::promise<decltype(work())> result;
    server->Post([&] { result.set_value(work()); });
    return result.get_future().get();
  }

 private:
  std::unique_ptr<Server::Server> server;
  std::thread thread;
};

// Calls `step` until `done` holds or `seconds` pass; true when it held.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds = 5) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Orrindel::Testing
