// Our push channel client against a server that another implementation of the protocol provides.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/net/socket_io_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Platform {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

class ReferenceServer {
 public:
  ReferenceServer() {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(kPython, kPython, ORRINDEL_SOCKET_IO_REFERENCE_SERVER, nullptr);
      _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    pollfd p{out[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    port = line;
  }
  ~ReferenceServer() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  pid_t pid = -1;
  std::string port;
};

bool HasReferenceLibrary() {
  return access(kPython, X_OK) == 0 &&
         system((std::string(kPython) + " -c 'import socketio, aiohttp' 2>/dev/null").c_str()) == 0;
}

TEST(SocketIoReferenceTest, NamespacesAcknowledgementsAndEventsWorkWithAnotherImplementation) {
  if (!HasReferenceLibrary()) GTEST_SKIP() << "python3-socketio and python3-aiohttp are not installed";
  ReferenceServer server;
  ASSERT_FALSE(server.port.empty());

  SocketIoClient client("http://127.0.0.1:" + server.port);
  std::vector<Json> rootAcks, guildAcks, chats;
  for (std::string nsp : {"/", "/guild"})
    client.On(nsp, "connect", [&, nsp](const Json::Array&) {
      client.Emit(nsp, "handshake", {Json(12), Json(0)},
                  [&, nsp](const Json::Array& args) { (nsp == "/" ? rootAcks : guildAcks).push_back(Json(args)); });
    });
  client.On("/guild", "chat:receive", [&](const Json::Array& args) { chats.push_back(Json(args)); });
  client.ConnectNamespace("/guild");
  client.Open();
  ASSERT_TRUE(Testing::PumpUntil([&] { client.Poll(); },
                                 [&] { return !rootAcks.empty() && !guildAcks.empty() && !chats.empty(); }, 10));
  EXPECT_EQ(rootAcks[0], Json(Json::Array{Json(Json::Array{Json(12), Json(0)})}));
  EXPECT_EQ(guildAcks[0].Size(), 2u);
  EXPECT_EQ(chats[0][0]["entry"].AsString(), "{\"Text\":\"hello\"}");

  // The other side pings every second; answering keeps the connection through several rounds.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  Testing::PumpUntil([&] { client.Poll(); }, [&] { return std::chrono::steady_clock::now() > until; }, 5);
  EXPECT_EQ(client.GetState(), SocketIoClient::State::Open);
  EXPECT_EQ(rootAcks.size(), 1u);  // never reconnected
}

}  // namespace
}  // namespace Orrindel::Platform
