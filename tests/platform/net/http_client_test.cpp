/*
 * Drives HttpClient against a local server that the fixture constructs anew for each test, and
 * against bare listeners where the failure lies below HTTP. The client is polled: Send returns a
 * transfer, and the helpers call Poll until that transfer is done, then read its response. Raw
 * sockets stand in for the client where the bytes sent must be ones that are not proper HTTP.
 * Server state such as maintenance or retired builds is switched through text commands, so a
 * test's requests depend on the commands before them.
 */
#include "platform/net/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/json.h"
#include "support/scripted_http_server.h"
#include "support/server_fixture.h"

namespace Orrindel::Platform {
namespace {

using Testing::PumpUntil;
using Testing::ServerFixture;

class HttpClientTest : public ::testing::Test {
 protected:
  // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function returning
  // void; after ten seconds without an answer the test is marked failed and the response is still
  // returned.
  HttpResponse Exchange(HttpRequest request) {
    auto transfer = client.Send(std::move(request));
    EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }, 10));
    return transfer->Response();
  }
  // The apikey header carries a device id. A body such as the name update says nothing about whose
  // name it is, so a test acting for another device has to pass that device here as well.
  HttpResponse Post(const std::string& path, const std::string& body, const std::string& apiKey = "device-a") {
    return Exchange({"POST",
                     server.Url() + "/" + path,
                     {{"Content-Type", "application/json"}, {"apikey", apiKey}, {"version", "v1"}},
                     body});
  }
  HttpResponse Get(const std::string& path) {
    return Exchange({"GET", server.Url() + "/" + path, {{"Accept", "application/json"}, {"apikey", "device-a"}}});
  }

  // Declared before the client so that it is destroyed after it: the client never outlives the
  // server it talks to.
  ServerFixture server;
  HttpClient client;
};

TEST_F(HttpClientTest, ApplicationHandshakeNamesThisServersAddresses) {
  HttpResponse response = Get("utils/versions/abc123");
  ASSERT_EQ(response.Code, 200) << response.ErrorText << response.Body;
  EXPECT_FALSE(response.NetworkError);
  // HTTP header names have no case, so the lookup is asked with a spelling in capitals.
  EXPECT_EQ(response.Header("CONTENT-TYPE"), "application/json");
  Json data = Json::Parse(response.Body)["data"];
  EXPECT_EQ(data["apiUrl"].AsString(), server.Url());
  // Host and port without a scheme, the form in which the realtime peer takes its address.
  EXPECT_EQ(data["networkUrl"].AsString(), "127.0.0.1:" + std::to_string(server.Context().MasterPort));
  EXPECT_TRUE(data["isActive"].AsBool());
}

TEST_F(HttpClientTest, HandshakeCreatesAnAccountOnceAndSignsItInAfterwards) {
  HttpResponse first = Post("handshake", R"({"deviceId":"device-a","platform":"Standalone","timezoneUtcOffset":2})");
  ASSERT_EQ(first.Code, 200) << first.Body;
  Json created = Json::Parse(first.Body)["data"];
  EXPECT_TRUE(created["newPlayer"].AsBool());
  EXPECT_EQ(created["player"]["DeviceId"].AsString(), "device-a");

  // Goes through the account just made, with only the apikey header to tell the server which one
  // it is.
  ASSERT_EQ(Post("players/name/update", R"({"name":"Quillamy"})").Code, 200);
  // Only the device id is sent this time, so the platform and the time zone are optional.
  Json again = Json::Parse(Post("handshake", R"({"deviceId":"device-a"})").Body)["data"];
  EXPECT_FALSE(again["newPlayer"].AsBool());
  EXPECT_EQ(again["player"]["Id"], created["player"]["Id"]);

  Json other = Json::Parse(Post("handshake", R"({"deviceId":"device-b"})", "device-b").Body)["data"];
  EXPECT_NE(other["player"]["Id"], created["player"]["Id"]);
}

TEST_F(HttpClientTest, RefusalsComeAsErrorRepliesWithAReadableBody) {
  struct Case {
    const char* name;
    HttpResponse response;
    int64_t code;
  };
  // The requests are sent while this array is built, one after another from the top; the loop
  // below only looks at the stored replies.
  Case cases[] = {
      {"broken JSON", Post("handshake", "{\"deviceId\":"), 400},
      {"not an object", Post("handshake", "[1,2]"), 400},
      {"missing device id", Post("handshake", "{}"), 400},
      {"device id of the wrong kind", Post("handshake", R"({"deviceId":12})"), 400},
      {"unknown route", Get("players/nothing/here/at/all"), 404},
      {"wrong method", Get("handshake"), 405},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.response.Code, c.code) << c.name;
    // A refusal is still an answer from the server. NetworkError is kept for transfers that got
    // none, so a caller must test both it and the status.
    EXPECT_FALSE(c.response.NetworkError) << c.name;
    EXPECT_FALSE(c.response.IsHttpSuccess()) << c.name;
    EXPECT_FALSE(c.response.ErrorText.empty()) << c.name;
    EXPECT_TRUE(Json::Parse(c.response.Body)["message"].IsString()) << c.name << ": " << c.response.Body;
  }
  // The server is unharmed by them.
  EXPECT_EQ(Post("handshake", R"({"deviceId":"device-a"})").Code, 200);
}

TEST_F(HttpClientTest, MaintenanceAnswersEveryRequestWith503AndTheWindow) {
  EXPECT_EQ(server.Command("maintenance preparing 2026-12-29T10:00:00Z 2026-12-29T12:00:00Z"), "ok");
  // While maintenance is only being prepared, requests are still served and the check merely
  // announces it.
  Json check = Json::Parse(Get("utils/maintenance/check").Body)["data"];
  EXPECT_TRUE(check["isPreparing"].AsBool());
  EXPECT_FALSE(check["underMaint"].AsBool());

  EXPECT_EQ(server.Command("maintenance on 2026-12-29T10:00:00Z 2026-12-29T12:00:00Z"), "ok");
  HttpResponse refused = Post("handshake", R"({"deviceId":"device-a"})");
  EXPECT_EQ(refused.Code, 503);
  EXPECT_EQ(Json::Parse(refused.Body)["data"]["stopDate"].AsString(), "2026-12-29T12:00:00Z");

  EXPECT_EQ(server.Command("maintenance off"), "ok");
  EXPECT_EQ(Post("handshake", R"({"deviceId":"device-a"})").Code, 200);
}

TEST_F(HttpClientTest, ARetiredBuildIsToldItIsNoLongerActive) {
  EXPECT_EQ(server.Command("retire old-build"), "ok");
  EXPECT_FALSE(Json::Parse(Get("utils/versions/old-build").Body)["data"]["isActive"].AsBool());
  // No command ever mentioned this build: an id counts as active until it is retired.
  EXPECT_TRUE(Json::Parse(Get("utils/versions/new-build").Body)["data"]["isActive"].AsBool());
}

// Sends raw bytes to the server and returns what it answers before closing.
std::string RawExchange(uint16_t port, const std::string& bytes) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "no connection";
  // Bounds each recv to five seconds, so a server that neither answers nor closes gives a short or
  // empty answer instead of a hung test.
  timeval timeout{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  // send may take only part of the bytes. The server may also refuse and close before the rest is
  // sent; MSG_NOSIGNAL turns that into an error return instead of a fatal SIGPIPE, and the answer
  // is still read below.
  for (size_t sent = 0; sent < bytes.size();) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  close(fd);
  return answer;
}

TEST_F(HttpClientTest, MalformedOrOversizedRequestsAreRefusedAndHarmNoOneElse) {
  uint16_t port = server.Context().HttpPort;
  struct Case {
    const char* name;
    std::string bytes;
    const char* status;
  };
  // The last case declares 99999999 bytes but sends 1024, so the 413 has to come from the declared
  // length, not from counting what arrived.
  Case cases[] = {
      {"not HTTP", "GARBAGE GARBAGE\r\n\r\n", "HTTP/1.1 400"},
      {"broken header", "GET / HTTP/1.1\r\nHost\r\n\r\n", "HTTP/1.1 400"},
      {"body over the limit",
       "POST /handshake HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n" + std::string(1024, 'x'),
       "HTTP/1.1 413"},
  };
  for (const Case& c : cases) EXPECT_TRUE(RawExchange(port, c.bytes).starts_with(c.status)) << c.name;
  EXPECT_EQ(Post("handshake", R"({"deviceId":"device-a"})").Code, 200);
}

TEST(HttpTransportTest, FailuresBelowHttpReportTheirCodes) {
  HttpClient client;
  auto run = [&](HttpRequest request) {
    auto transfer = client.Send(std::move(request));
    EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }, 10));
    return transfer->Response();
  };
  uint16_t closedPort;
  {
    // The listener lives only for this block. Its port number is kept after it is gone, so that
    // nothing listens there when the client connects.
    Testing::LoopbackListener probe;
    closedPort = probe.Port();
  }
  HttpResponse refused = run({"GET", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", {}});
  EXPECT_TRUE(refused.NetworkError);
  // With NetworkError set, Code holds a TransportCode instead of an HTTP status.
  EXPECT_EQ(refused.Code, static_cast<int64_t>(TransportCode::CannotConnect)) << refused.ErrorText;

  // Stays in scope to the end, but nothing here accepts or answers, so the request can only run
  // out of time.
  Testing::LoopbackListener silent;
  HttpRequest slow{"GET", "http://127.0.0.1:" + std::to_string(silent.Port()) + "/x", {}};
  // Far below the ten seconds of the pump, so it is the client's own time-out that ends the
  // transfer.
  slow.TimeoutSeconds = 0.3;
  HttpResponse timedOut = run(slow);
  EXPECT_TRUE(timedOut.NetworkError);
  EXPECT_EQ(timedOut.Code, static_cast<int64_t>(TransportCode::TimedOut)) << timedOut.ErrorText;
  EXPECT_FALSE(timedOut.ErrorText.empty());
}

}  // namespace
}  // namespace Orrindel::Platform
