// Replies that go wrong on the way: cut short, garbled, empty or an error page. Each request ends with input
// back on and exactly one of its callback or an alert, and the retry that the alert offers starts it over.
#include <gtest/gtest.h>

#include "client/net/request_recorder.h"
#include "client/net/server_request_manager.h"
#include "support/error_lines.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Testing {
namespace {

// Scripts replies on a local HTTP server, pumps a ServerRequestManager until no request is active,
// and reads the outcome from two records: the names its callback received, and the alerts and
// input switches in the RequestRecorder. Replies must be scripted before Get(), which runs a
// request through to its end, automatic retries included. The field declared here as Name is
// filled from the reply's "name" key.
struct Greeting {
  std::string Name;
  static constexpr auto Fields() { return std::tuple{Field{"Name", &Greeting::Name}}; }
};

class ReplyFaultsTest : public ErrorCheckedTest {
 protected:
  ReplyFaultsTest() { services->Url = server.Url(); }
  // A failed ASSERT leaves only this function, so the calling test carries on with its own checks.
  void Get(Client::RequestOptions options = Client::RequestOptions::None) {
    manager.GetRequest<Greeting>(
        "greeting", [this](const Greeting& g) { names.push_back(g.Name); }, {}, options);
    ASSERT_TRUE(PumpRequests(
        manager, [&] { return manager.ActiveRequestCount() == 0; }, 0.25))
        << "the request never ended";
  }

  ScriptedHttpServer server;
  std::shared_ptr<RequestRecorder> services = std::make_shared<RequestRecorder>();
  // Shares the recorder, so it must be declared after it; the Url set in the constructor's body
  // still reaches it through the shared pointer.
  Client::ServerRequestManager manager{services};
  std::vector<std::string> names;
};

// The bytes bring their own status line and headers, which lets a test promise more than it sends.
ScriptedReply Raw(std::string bytes) {
  ScriptedReply reply;
  reply.Raw = std::move(bytes);
  return reply;
}

TEST_F(ReplyFaultsTest, EachBrokenReplyEndsInItsAlertWithInputBackAndNoCallback) {
  errorLines.Expect("Low-level system error when communicating with REST API");
  errorLines.Expect("Error reading REST API response data");
  // Promises 400 bytes of body and sends 19, so the client can tell that the reply is incomplete.
  const std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"data\":{\"name\":\"Ay";
  struct Case {
    const char* Name;
    ScriptedReply Reply;
    const char* Alert;
    // Requests the server should see: 4 is the first try plus three retries, 1 means no retry. The
    // 500 with a body is tried once, the 502 without one four times.
    size_t Attempts;
  } cases[] = {
      // Transport failures are retried three times, one second apart, then offer RETRY.
      {"a reply cut short", Raw(cut), "Communication Error", 4},
      {"a connection closed without a byte", Raw(""), "Communication Error", 4},
      {"a status line of garbage", Raw(std::string("\x16\x03\x01\x00\xa5garbage\r\n\r\n", 16)), "Communication Error",
       4},
      {"an error page", {500, "<html><body>Internal Server Error</body></html>"}, "Server Error", 1},
      {"an empty error", {502, ""}, "Communication Error", 4},
      {"a success that is no JSON", {200, "<html>ok</html>"}, "Client Error", 1},
      {"a success cut inside its JSON", {200, R"({"data":{"name":"Ay)"}, "Client Error", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    services->Alerts.clear();
    // The server's list grows over all cases, so each case counts from where the last one ended.
    size_t before = server.Requests().size();
    for (size_t i = 0; i < c.Attempts; ++i) server.Script(c.Reply);
    Get();
    EXPECT_EQ(server.Requests().size() - before, c.Attempts);
    ASSERT_EQ(services->Alerts.size(), 1u);
    EXPECT_EQ(services->Alerts[0].Title, c.Alert);
    EXPECT_EQ(services->InputEnables, services->InputDisables) << "input stays off";
    // Never cleared between cases, so a stray callback in one also fails those after it.
    EXPECT_TRUE(names.empty());
  }
}

TEST_F(ReplyFaultsTest, RetryAfterRepliesCutShortGetsTheAnswerOnceAndSilentRequestsEndQuietly) {
  const std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"data\":";
  // One reply for each attempt; with fewer, a retry would find no broken reply and the alert might
  // not come.
  for (int i = 0; i < 4; ++i) server.Script(Raw(cut));
  Get();
  ASSERT_EQ(services->Alerts.size(), 1u);
  ASSERT_EQ(services->Alerts[0].OkLabel, "RETRY");
  server.Script({200, R"({"data":{"name":"Ayla"}})"});
  // Starts the request again without Get(), which would add a second one; it still has to be
  // pumped to its end.
  services->Alerts[0].OkAction();
  ASSERT_TRUE(PumpRequests(
      manager, [&] { return manager.ActiveRequestCount() == 0; }, 0.25));
  EXPECT_EQ(names, std::vector<std::string>{"Ayla"});
  EXPECT_EQ(services->InputEnables, services->InputDisables);

  services->Alerts.clear();
  for (int i = 0; i < 4; ++i) server.Script(Raw(cut));
  Get(Client::RequestOptions(12));
  EXPECT_TRUE(services->Alerts.empty()) << "a silent background request shows nothing";
  // The one name is Ayla from the retry above: the silent request failed without calling back.
  EXPECT_EQ(names.size(), 1u);
}

}  // namespace
}  // namespace Orrindel::Testing
