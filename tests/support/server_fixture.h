// A local server on free loopback ports, running on a thread of its own for the length of a test, with its
// database in a fresh folder. Tests talk to it only over sockets, as the client does.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

#include "base/json.h"
#include "platform/net/http_client.h"
#include "server/server.h"
#include "support/fresh_folder.h"

namespace Orrindel::Testing {

inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds = 5);

class ServerFixture {
 public:
  // `port` 0 takes free ports; another fixes the HTTP port and the room ports (that one and the next).
  explicit ServerFixture(std::filesystem::path dataDir = FreshFolder("server"), uint64_t seed = 7, uint16_t port = 0) {
    Server::ServerSettings settings;
    settings.DataDir = std::move(dataDir);
    settings.Seed = seed;
    settings.Port = port;
    settings.StopWithParent = false;
    server = std::make_unique<Server::Server>(settings);
    server->Start();
    thread = std::thread([this] { server->Run(); });
  }
  ~ServerFixture() {
    server->Stop();
    thread.join();
  }

  // A server on ports that it keeps when started again on the same folder, as a restarted server would.
  static std::unique_ptr<ServerFixture> OnFixedPorts(const std::filesystem::path& dataDir, uint64_t seed = 7) {
    for (int attempt = 0;; ++attempt) {
      auto port = static_cast<uint16_t>(20000 + (getpid() * 7919 + attempt * 104729) % 30000);
      try {
        return std::make_unique<ServerFixture>(dataDir, seed, port);
      } catch (const std::exception&) {
        if (attempt == 50) throw;
      }
    }
  }

  std::string Url() const { return server->HandshakeUrl(); }
  // Signs `deviceId` in once, as its first launch would, so that the next launch is a returning player's;
  // gives the player's id.
  int32_t SignIn(const std::string& deviceId) {
    Platform::HttpClient http;
    auto transfer = http.Send({.Method = "POST",
                               .Url = Url() + "/handshake",
                               .Headers = {{"Content-Type", "application/json"}},
                               .Body = R"({"deviceId":")" + deviceId + R"(","platform":"Standalone"})"});
    PumpUntil([&] { http.Poll(); }, [&] { return transfer->IsDone(); }, 30);
    if (transfer->Response().Code != 200)
      throw std::runtime_error("the local server refused to sign in " + deviceId + ": " + transfer->Response().Body);
    return Json::Parse(transfer->Response().Body)["data"]["player"]["Id"].AsInt();
  }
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

  // Keeps the server's thread waiting while it lives: requests sent meanwhile are answered once it goes, so a
  // test can close a screen before its reply comes.
  class Hold {
   public:
    explicit Hold(ServerFixture& fixture) {
      auto held = std::make_shared<std::promise<void>>();
      std::shared_future<void> released = release.get_future().share();
      fixture.server->Post([held, released] {
        held->set_value();
        released.wait();
      });
      held->get_future().wait();
    }
    ~Hold() { release.set_value(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::promise<void> release;
  };

 private:
  std::unique_ptr<Server::Server> server;
  std::thread thread;
};

// Calls `step` until `done` holds or `seconds` pass; true when it held.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Orrindel::Testing
