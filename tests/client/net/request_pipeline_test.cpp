/*
 * Drives the request manager against a scripted local HTTP server and checks what is sent, what
 * reaches the callback and what the user would see. Each test queues replies in the order they
 * will be used, sends its requests and pumps frames until the active count is back to zero. The
 * server then yields the requests it received, the recorder the alerts, widget toggles and input
 * changes, and the fixture the typed replies. A reply has to be queued before the request that
 * uses it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/net/request_body.h"
#include "client/net/server_request_manager.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "request_recorder.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Client {
namespace {

using Testing::PumpRequests;
using Testing::RequestRecorder;
using Testing::ScriptedHttpServer;

struct Greeting {
  std::string Name;
  int Count = 0;
  static constexpr auto Fields() {
    return std::tuple{Field{"Name", &Greeting::Name}, Field{"Count", &Greeting::Count}};
  }
};

class RequestPipelineTest : public ::testing::Test {
 protected:
  // The manager is built before the recorder knows the server's address. This works because both
  // share one recorder, whose RestApiUrl() returns the current Url on each call.
  RequestPipelineTest() : services(std::make_shared<RequestRecorder>()), manager(services) {
    services->Url = server.Url();
  }
  // Sends one request and runs frames until it has ended.
  void Run(const std::function<void()>& send, double frameSeconds = 0.02) {
    send();
    // On a timeout the assertion records a failure and leaves Run only; the calling test goes on
    // with its own checks.
    ASSERT_TRUE(PumpRequests(
        manager, [&] { return manager.ActiveRequestCount() == 0; }, frameSeconds));
  }
  void Get(std::string endpoint, RequestOptions options = RequestOptions::None) {
    Run([&] {
      // With the optional type, a reply without data still adds an entry, so an empty entry can be
      // told from no callback at all.
      manager.GetRequest<std::optional<Greeting>>(
          endpoint, [this](auto& r) { replies.push_back(r); }, {}, options);
    });
  }

  ScriptedHttpServer server;
  std::shared_ptr<RequestRecorder> services;
  ServerRequestManager manager;
  std::vector<std::optional<Greeting>> replies;
};

TEST_F(RequestPipelineTest, AGetSendsItsHeadersAndHandsTheTypedDataToTheCallback) {
  // Neither key has the declared spelling: `name` must find Name and `COUNT` must find Count, so
  // the lookup ignores case.
  server.Script({200, R"({"data":{"name":"Ayla","COUNT":3}})"});
  Get("players/7");
  auto request = server.Requests().at(0);
  EXPECT_EQ(request.Method, "GET");
  EXPECT_EQ(request.Target, "/players/7");
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("apikey"), "device-1");
  EXPECT_EQ(request.Header("version"), "build-abc");
  EXPECT_FALSE(request.HasHeader("Cookie"));
  ASSERT_EQ(replies.size(), 1u);
  ASSERT_TRUE(replies[0]);
  EXPECT_EQ(replies[0]->Name, "Ayla");
  EXPECT_EQ(replies[0]->Count, 3);
  EXPECT_EQ(services->InputDisables, 1);
  EXPECT_EQ(services->InputEnables, 1);
  EXPECT_TRUE(services->Alerts.empty());
}

TEST_F(RequestPipelineTest, APostWritesItsBodyOnceWithKeysInCamelCaseUnlessAskedToKeepThem) {
  server.Script({200, R"({"data":null})"});
  server.Script({200, R"({"data":null})"});
  server.Script({200, R"({"data":null})"});
  server.Script({200, R"({"data":null})"});
  Run([&] { manager.PostRequest<StatusResponse>("a", std::nullopt, {}); });
  Json params = Json::Parse(R"({"Event Name":"x","Progress":{"Kills":2,"IOSVersion":[{"ID":1}]},"playerId":4})");
  Run([&] { manager.PostRequest<StatusResponse>("b", params, {}, {}, RequestOptions(12)); });
  // Keys stay as written only when all bits of 22 (16 + 4 + 2) are set: 30 & 22 is 22, while 12 &
  // 22 is 4 and 20 & 22 is 20, so those two bodies are converted.
  Run([&] { manager.PostRequest<StatusResponse>("c", params, {}, {}, RequestOptions(30)); });
  Run([&] { manager.PostRequest<StatusResponse>("d", params, {}, {}, RequestOptions(20)); });  // not all of 22
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].Method, "POST");
  EXPECT_EQ(requests[0].Body, "{}");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(requests[1].Body, R"({"event Name":"x","progress":{"kills":2,"iosVersion":[{"id":1}]},"playerId":4})");
  EXPECT_EQ(requests[2].Body, params.Dump());
  EXPECT_EQ(requests[3].Body, requests[1].Body);
}

TEST(RequestBodyTest, KeysConvertToCamelCaseAsTheServerExpects) {
  // The first capital is lowered, then each further one until a capital is followed by something
  // else. IOSVersion lowers I, O and S and stops at V because of the e; in URLs the L comes before
  // s and stays. A space stops the run too, which keeps the B of `AB c`. The last letter of ID has
  // no follower and is lowered.
  std::pair<const char*, const char*> cases[] = {{"Name", "name"},         {"ID", "id"},   {"IOSVersion", "iosVersion"},
                                                 {"AB c", "aB c"},         {"", ""},       {"Event Name", "event Name"},
                                                 {"playerId", "playerId"}, {"1Up", "1Up"}, {"URLs", "urLs"}};
  for (auto [key, expected] : cases) EXPECT_EQ(CamelCaseKey(key), expected) << key;
}

TEST_F(RequestPipelineTest, OnlyTheLoadBalancerCookieOfASuccessIsKeptAndItGoesWithEveryLaterRequest) {
  // Only the part before the first semicolon is sent back, without the attributes.
  server.Script({200, R"({"data":null})", {{"Set-Cookie", "AWSALB=xyz; Expires=Tue, 29 Dec 2026; Path=/"}}});
  server.Script({200, R"({"data":null})", {{"Set-Cookie", "session=other; Path=/"}}});
  server.Script({409, R"({"message":"no"})", {{"Set-Cookie", "AWSALB=fromFailure"}}});
  server.Script({200, R"({"data":null})", {{"Set-Cookie", "AWSALBCORS=whole"}}});
  server.Script({200, R"({"data":null})"});
  // A cookie shows one request later: the first reply's is checked on requests[1], the fourth
  // reply's on requests[4].
  for (int i = 0; i < 5; ++i) Get("x");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_FALSE(requests[0].HasHeader("Cookie"));
  EXPECT_EQ(requests[1].Header("Cookie"), "AWSALB=xyz");
  EXPECT_EQ(requests[2].Header("Cookie"), "AWSALB=xyz");  // another cookie's name leaves it
  EXPECT_EQ(requests[3].Header("Cookie"), "AWSALB=xyz");  // a failure's cookie is ignored
  EXPECT_EQ(requests[4].Header("Cookie"), "AWSALBCORS=whole");
}

TEST_F(RequestPipelineTest, TransientFailuresAreSentFourTimesThenOfferRetryThatStartsOver) {
  // One first send and three retries use up these four replies.
  for (int i = 0; i < 4; ++i) server.Script({502, "bad gateway"});
  Get("x");
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_TRUE(replies.empty());
  ASSERT_EQ(services->Alerts.size(), 1u);
  EXPECT_EQ(services->Alerts[0].Title, "Communication Error");
  EXPECT_EQ(services->Alerts[0].Message,
            "An error occurred while communicating with the server. The server might be down. The team has been "
            "notified.");
  EXPECT_EQ(services->Alerts[0].OkLabel, "RETRY");
  EXPECT_FALSE(services->Alerts[0].HasCancel);
  EXPECT_EQ(services->InputEnables, 1);

  server.Script({200, R"({"data":{"name":"again"}})"});
  // The pump tests its condition before any frame, so this action has to register the new request
  // before it returns; otherwise the wait would end at once with four requests.
  services->Alerts[0].OkAction();
  ASSERT_TRUE(PumpRequests(manager, [&] { return manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(server.Requests().size(), 5u);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0]->Name, "again");
}

TEST_F(RequestPipelineTest, SuppressedAlertsEndSilentlyAndNonTransientErrorsAreNotRetried) {
  for (int i = 0; i < 4; ++i) server.Script({504, ""});
  Get("x", RequestOptions::SuppressAlert);
  EXPECT_EQ(server.Requests().size(), 4u);
  // A 500 is sent once, which makes 4 + 1 = 5 requests.
  server.Script({500, R"({"type":"sync","title":"T","message":"M"})"});
  Get("y", RequestOptions::SuppressAlert);
  EXPECT_EQ(server.Requests().size(), 5u);
  EXPECT_TRUE(services->Alerts.empty());
  EXPECT_EQ(services->InputEnables, 2);
}

TEST_F(RequestPipelineTest, TheLoadingWidgetShowsOnceAfterASecondAndNeverForBackgroundRequests) {
  // Quick: never shown, but hidden at the end.
  server.Script({200, R"({"data":null})"});
  Get("quick");
  EXPECT_EQ(services->WidgetToggles, (std::vector<bool>{false}));

  // Slow: held for 1.5 s of frames, then shown once and hidden at the end.
  services->WidgetToggles.clear();
  server.Script({200, R"({"data":null})", {}, true});
  // Sent directly, since Run would wait for a reply that is held until Release.
  manager.GetRequest<StatusResponse>("slow", {});
  // 15 frames of 0.1 s are 1.5 s of engine time but only some tens of real milliseconds, so the
  // widget's delay has to count frame time and not the clock.
  for (int i = 0; i < 15; ++i) {
    manager.Update(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  server.Release();
  ASSERT_TRUE(PumpRequests(manager, [&] { return manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(services->WidgetToggles, (std::vector<bool>{true, false}));

  // Background: no suspension and no widget, but input is resumed at the end.
  services->WidgetToggles.clear();
  services->InputDisables = services->InputEnables = 0;
  server.Script({200, R"({"data":null})", {}, true});
  manager.GetRequest<StatusResponse>("background", {}, {}, RequestOptions(12));
  for (int i = 0; i < 15; ++i) manager.Update(0.1);
  server.Release();
  ASSERT_TRUE(PumpRequests(manager, [&] { return manager.ActiveRequestCount() == 0; }));
  EXPECT_TRUE(services->WidgetToggles.empty());
  EXPECT_EQ(services->InputDisables, 0);
  EXPECT_EQ(services->InputEnables, 1);
}

TEST_F(RequestPipelineTest, ACallbackThatThrowsStillResumesInput) {
  server.Script({200, R"({"data":null})"});
  Run([&] {
    // The exception has to be stopped inside the manager's Update; if it came out of the pump, the
    // test would fail before the check below.
    manager.GetRequest<StatusResponse>("x", [](const StatusResponse&) { throw std::runtime_error("screen gone"); });
  });
  EXPECT_EQ(services->InputEnables, 1);
}

TEST_F(RequestPipelineTest, NullDataGivesAnAbsentResultAndUnreadableSuccessesShowTheClientError) {
  server.Script({200, R"({"data":null})"});
  Get("null");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_FALSE(replies[0]);
  // In order: no body, a root that is not an object, an object without data, and a field of the
  // wrong type.
  for (const char* body : {"", "[1]", R"({"other":1})", R"({"data":{"count":"three"}})"}) {
    services->Alerts.clear();
    server.Script({body[0] ? 200 : 204, body});
    Get("bad");
    ASSERT_EQ(services->Alerts.size(), 1u) << body;
    EXPECT_EQ(services->Alerts[0].Title, "Client Error") << body;
    EXPECT_EQ(services->Alerts[0].Message,
              "An error occurred while reading data from the server. The team has been notified.");
  }
  // Still the one entry from the null reply: none of the four bodies led to a callback.
  EXPECT_EQ(replies.size(), 1u);
}

}  // namespace
}  // namespace Orrindel::Client
