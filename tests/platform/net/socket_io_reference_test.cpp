// Our push channel client against a server that another implementation of the protocol provides.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "platform/net/socket_io_client.h"
#include "platform/net/websocket_connection.h"
#include "support/server_fixture.h"

namespace Orrindel::Platform {
namespace {

// The library check probes the same interpreter that ReferenceServer later starts, so a passed
// check applies to the server process too.
constexpr const char* kPython = "/usr/bin/python3";

// Owns a child process that runs the reference server. The constructor blocks until the child has
// printed its port as a line on standard output, and the destructor stops the child. An empty port
// means that startup failed, so tests assert on it before connecting.
class ReferenceServer {
 public:
  // Without a certificate the script gets no arguments; otherwise it gets the certificate and key
  // paths, in that order.
  explicit ReferenceServer(std::string certificate = {}, std::string key = {}) {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      // The child's standard output becomes the pipe. Both original descriptors are then closed,
      // as the copy is all the child needs.
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      if (certificate.empty())
        execl(kPython, kPython, ORRINDEL_SOCKET_IO_REFERENCE_SERVER, nullptr);
      else
        execl(kPython, kPython, ORRINDEL_SOCKET_IO_REFERENCE_SERVER, certificate.c_str(), key.c_str(), nullptr);
      // Reached only when execl fails. _exit skips the exit handlers inherited from the test
      // process, and the closing pipe tells the parent that no port will come.
      _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see end of file when
    // the child dies early and would wait out the timeout instead.
    close(out[1]);
    std::string line;
    char c;
    // Reading goes byte by byte up to the newline, with a wait of at most ten seconds for each
    // byte.
    pollfd p{out[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    port = line;
  }
  ~ReferenceServer() {
    // pid is still -1 if pipe or fork failed, and kill with -1 would signal every process the user
    // may signal. After SIGTERM, waitpid reaps the child so that no zombie stays behind.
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
  // The server echoes the handshake arguments as one array. The callback receives that array as
  // its single argument, hence the two levels of nesting.
  EXPECT_EQ(rootAcks[0], Json(Json::Array{Json(Json::Array{Json(12), Json(0)})}));
  EXPECT_EQ(guildAcks[0].Size(), 2u);
  // The entry is JSON text inside a string, so it is compared as text.
  EXPECT_EQ(chats[0][0]["entry"].AsString(), "{\"Text\":\"hello\"}");

  // The other side pings every second; answering keeps the connection through several rounds.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // 2.5 seconds leaves room for two of the one-second pings. The clock ends the pumping, and the
  // limit of 5 is only slack.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  Testing::PumpUntil([&] { client.Poll(); }, [&] { return std::chrono::steady_clock::now() > until; }, 5);
  EXPECT_EQ(client.GetState(), SocketIoClient::State::Open);
  EXPECT_EQ(rootAcks.size(), 1u);  // never reconnected
}

// A certificate for 127.0.0.1 that nobody but the test trusts.
bool MakeCertificate(const std::filesystem::path& folder) {
  // The address goes into subjectAltName because the client connects by IP and the certificate is
  // checked against it. -nodes leaves the key unencrypted, so the server can load it without a
  // passphrase.
  std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
      (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() + " >/dev/null 2>&1";
  return system(command.c_str()) == 0;
}

TEST(SecureTransportTest, CertificatesAreCheckedForHttpsAndSecureSockets) {
  if (!HasReferenceLibrary()) GTEST_SKIP() << "python3-socketio and python3-aiohttp are not installed";
  auto folder = Testing::FreshFolder("tls");
  ASSERT_TRUE(MakeCertificate(folder));
  std::string certificate = (folder / "cert.pem").string();
  ReferenceServer server(certificate, (folder / "key.pem").string());
  ASSERT_FALSE(server.port.empty());
  std::string base = "https://127.0.0.1:" + server.port;

  // EXPECT is used here because ASSERT returns without a value, which does not compile in a lambda
  // that returns a response.
  auto get = [&](HttpClient& client) {
    auto transfer = client.Send({"GET", base + "/hello", {}});
    EXPECT_TRUE(Testing::PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }));
    return transfer->Response();
  };
  HttpClient untrusting;
  HttpResponse refused = get(untrusting);
  EXPECT_TRUE(refused.NetworkError);
  EXPECT_EQ(refused.Code, static_cast<int64_t>(TransportCode::Blocked)) << refused.ErrorText;
  HttpClient trusting;
  // The certificate is self-signed, so naming it as the authority is enough to make its chain
  // verify.
  trusting.SetCertificateAuthorityFile(certificate);
  HttpResponse accepted = get(trusting);
  EXPECT_EQ(accepted.Code, 200) << accepted.ErrorText;
  EXPECT_EQ(accepted.Body, "hello");

  // Each call uses a fresh socket and returns its first event that is not Text. Text is skipped
  // because the server may greet the client, and the first outcome is kept so that a later close
  // cannot replace Opened.
  auto open = [&](bool trust) {
    WebSocketConnection socket;
    if (trust) socket.SetCertificateAuthorityFile(certificate);
    socket.Connect("wss://127.0.0.1:" + server.port + "/socket.io/?EIO=4&transport=websocket");
    std::optional<WebSocketConnection::Event::Kind> outcome;
    EXPECT_TRUE(Testing::PumpUntil([] {},
                                   [&] {
                                     for (auto& event : socket.TakeEvents())
                                       if (!outcome && event.Type != WebSocketConnection::Event::Kind::Text)
                                         outcome = event.Type;
                                     return outcome.has_value();
                                   }));
    return outcome;
  };
  // The untrusted connection must end in Closed without having reported Opened first.
  EXPECT_EQ(open(false), WebSocketConnection::Event::Kind::Closed);
  EXPECT_EQ(open(true), WebSocketConnection::Event::Kind::Opened);
}

}  // namespace
}  // namespace Orrindel::Platform
