/*
 * Checks how failed requests turn into alerts, log lines and changes to the signed-in player. Fail
 * scripts one reply, sends one request and pumps until it has ended; the outcome is then read from
 * the recorder and from two counters, one for the reply callback and one for the cancel action.
 * Alerts pile up in the recorder over several calls, so a test that calls Fail repeatedly clears
 * them or counts on their order. The last test calls the message and classification helpers
 * directly, without a server.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "client/net/maintenance_response.h"
#include "client/net/server_request_manager.h"
#include "client/net/web_request_utils.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "request_recorder.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Client {
namespace {

using Testing::PumpRequests;
using Testing::RequestRecorder;
using Testing::ScriptedHttpServer;

class ServerAlertsTest : public ::testing::Test {
 protected:
  ServerAlertsTest() : services(std::make_shared<RequestRecorder>()), manager(services) {
    services->Url = server.Url();
    services->Player = std::make_shared<Common::Player>();
    // Matches the player id in the resource test's reply, which is what lets the balances be
    // applied.
    services->Player->Id = 41;
  }
  void Fail(int status, std::string body, RequestOptions options = RequestOptions::None) {
    server.Script({status, std::move(body)});
    manager.GetRequest<StatusResponse>(
        "x", [this](const StatusResponse&) { ++callbacks; }, [this] { ++givenUp; }, options);
    ASSERT_TRUE(PumpRequests(manager, [&] { return manager.ActiveRequestCount() == 0; }));
  }

  ScriptedHttpServer server;
  std::shared_ptr<RequestRecorder> services;
  ServerRequestManager manager;
  int callbacks = 0;
  int givenUp = 0;  // the call's cancel action: the caller learns that no reply will come
};

TEST_F(ServerAlertsTest, EachFailureShowsItsAlertAndOnlyTheLockingOnesKeepInputOff) {
  const std::string generic = "An error occurred on the server.\nThe team has been notified.";
  // `unrecoverable` also decides what is expected of input and of the cancel action.
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* title;
    std::string message;
    bool unrecoverable;
  };
  // A 403 shows the server's text if there is one, while a 404 ignores its message. A 409 shows
  // its message even without a title. Among the 500s, the operational field or the type sync
  // brings the server's text through; the others get the generic message, as do a 400 and bodies
  // that cannot be read. A missing title becomes Server Error.
  Case cases[] = {
      {"403 with a message", 403, R"({"message":"Banned"})", "Server Error", "Banned", true},
      {"403 with title", 403, R"({"title":"Locked","message":"Go away"})", "Locked", "Go away", true},
      {"403 empty", 403, "{}", "Server Error",
       "Hmm, something went wrong. Try reaching out to us at support@orrindel.example", true},
      {"404", 404, R"({"message":"Not found"})", "Server Error",
       "An error occurred while communicating with the server. The team has been notified.", true},
      {"409", 409, R"({"title":"Too poor","message":"Not enough gold"})", "Too poor", "Not enough gold", false},
      {"409 without title", 409, R"({"message":"Already claimed"})", "Server Error", "Already claimed", false},
      {"operational", 500, R"({"operational":false,"title":"Closed","message":"The shop is shut"})", "Closed",
       "The shop is shut", false},
      {"sync", 500, R"({"type":"sync","title":"Stale","message":"Reload"})", "Stale", "Reload", false},
      {"other player's resources", 500,
       R"({"type":"resourcesOutOfSync","context":{"player":{"id":99},"resources":{}}})", "Server Error", generic,
       false},
      {"plain 500", 500, R"({"message":"boom"})", "Server Error", generic, false},
      {"HTML 500", 500, "<html>oops</html>", "Server Error", generic, false},
      {"unreadable 503", 503, "<html>down</html>", "Server Error", generic, false},
      {"unreadable 409", 409, "", "Server Error", generic, false},
      {"400", 400, R"({"message":"bad"})", "Server Error", generic, false},
  };
  for (const Case& c : cases) {
    services->Alerts.clear();
    services->InputEnables = services->InputDisables = 0;
    Fail(c.status, c.body);
    ASSERT_EQ(services->Alerts.size(), 1u) << c.name;
    EXPECT_EQ(services->Alerts[0].Title, c.title) << c.name;
    EXPECT_EQ(services->Alerts[0].Message, c.message) << c.name;
    EXPECT_EQ(services->Alerts[0].Unrecoverable, c.unrecoverable) << c.name;
    // Reset after the request has ended, so the 1 expected below can only come from OkAction.
    givenUp = 0;
    if (!c.unrecoverable) {
      EXPECT_EQ(services->Alerts[0].OkLabel, "OK") << c.name;
      ASSERT_TRUE(services->Alerts[0].OkAction) << c.name << ": closing the alert must tell the caller";
      services->Alerts[0].OkAction();
    }
    // A locking alert is recorded without an action, so the caller is not told and input stays
    // off.
    EXPECT_EQ(givenUp, c.unrecoverable ? 0 : 1) << c.name;
    EXPECT_EQ(services->InputEnables, c.unrecoverable ? 0 : 1) << c.name;
  }
  EXPECT_EQ(callbacks, 0);
  // This includes the 503: WebRequestUtils counts it as transient, yet it is sent once here,
  // unlike the 502 in the pipeline test.
  EXPECT_EQ(server.Requests().size(), std::size(cases));  // none of them is retried
}

TEST_F(ServerAlertsTest, LockingAndConflictAlertsShowEvenForSilentBackgroundRequests) {
  // The same option value with which the pipeline test expects neither suspended input nor a
  // widget.
  Fail(409, R"({"message":"no"})", RequestOptions(12));
  Fail(404, "{}", RequestOptions(12));
  ASSERT_EQ(services->Alerts.size(), 2u);
  EXPECT_EQ(services->Alerts[1].Title, "Server Error");
  EXPECT_TRUE(services->Alerts[1].Unrecoverable);
}

TEST_F(ServerAlertsTest, MaintenanceShowsTheStopTimeInLocalTimeWithoutRetrying) {
  Fail(
      503,
      R"({"data":{"isPreparing":false,"underMaint":true,"startDate":"2026-12-29T10:00:00Z","stopDate":"2026-12-29T12:30:05Z"}})");
  EXPECT_EQ(server.Requests().size(), 1u);
  ASSERT_EQ(services->Alerts.size(), 1u);
  EXPECT_TRUE(services->Alerts[0].Unrecoverable);
  EXPECT_EQ(services->Alerts[0].Title, "Maintenance");
  // The Z in stopDate means UTC. The expected text goes through the local conversion as well, so
  // the test holds in any time zone.
  std::string local = GeneralDateTimeText(DateTime::FromParts(2026, 12, 29, 12, 30, 5).ToLocalTime());
  EXPECT_NE(services->Alerts[0].Message.find("<color=white><b>" + local + "</b></color></font> your local time.\n\n"),
            std::string::npos)
      << services->Alerts[0].Message;
  EXPECT_NE(services->Alerts[0].Message.find("PLEASE DO NOT DELETE THE APP! DOING SO WILL RESET YOUR PROGRESS."),
            std::string::npos);
  EXPECT_EQ(services->InputEnables, 0);
}

TEST_F(ServerAlertsTest, TheServersBalancesReplaceTheSignedInPlayersUnlessTheAlertIsSuppressed) {
  // Player 41 is the signed-in one. The same type of reply for player 99 gets the generic alert in
  // the table above.
  const std::string body =
      R"({"type":"resourcesOutOfSync","context":{"Player":{"Id":41},"Resources":{"gold":{"id":3,"definitionId":"gold","quantity":250}}}})";
  // The suppressed call has to come first: a balance of 0 shows that nothing was applied, which
  // could not be seen once the second call has set it to 250.
  Fail(500, body, RequestOptions::SuppressAlert);
  EXPECT_EQ(services->Player->GetResourceAmount("gold"), 0);
  EXPECT_TRUE(services->Alerts.empty());

  Fail(500, body);
  EXPECT_EQ(services->Player->GetResourceAmount("gold"), 250);
  ASSERT_EQ(services->Alerts.size(), 1u);
  EXPECT_EQ(services->Alerts[0].Title, "Resource Error");
  EXPECT_EQ(services->Alerts[0].Message,
            "Your resources (gold, gems, etc.) are out-of-sync with the server. They have been updated to match the "
            "server.");
}

TEST_F(ServerAlertsTest, ADevelopmentBuildShowsTheServersMessageAndOperationalErrorsLogNothing) {
  services->DevelopmentBuild = true;
  // Without a message in the body, the text falls back to Unhandled Error.
  Fail(500, "{}");
  Fail(500, R"({"message":"stack here"})");
  ASSERT_EQ(services->Alerts.size(), 2u);
  EXPECT_EQ(services->Alerts[0].Message, "An error occurred on the server:\n\nUnhandled Error");
  EXPECT_EQ(services->Alerts[1].Message, "An error occurred on the server:\n\nstack here");

  std::vector<std::string> lines;
  // Installed after the first two failures, so their log lines are not collected. Each line is
  // copied, since a string_view does not own its text.
  Log::Watch watch([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  Fail(500, R"({"operational":true,"title":"a","message":"b"})");
  EXPECT_TRUE(lines.empty());
  // The list is still empty here, so the single line must come from the 402.
  Fail(402, "{}");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Low-level system error when communicating with REST API. URL: " + server.Url() + "/x"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[0].find("Response code: 402"), std::string::npos) << lines[0];
}

TEST(WebRequestUtilsTest, MessagesFollowTheResponseCode) {
  // `own text` marks the fallback: it comes back for codes without a message of their own, such as
  // 402 here and 418 in the user's version.
  auto real = [](int64_t code) {
    return WebRequestUtils::RealErrorMessage(Platform::HttpResponse{.Code = code, .ErrorText = "own text"});
  };
  auto user = [](int64_t code) {
    return WebRequestUtils::UserErrorMessage(Platform::HttpResponse{.Code = code, .ErrorText = "own text"});
  };
  EXPECT_EQ(real(401), "You do not have permission to perform the given request");
  EXPECT_EQ(real(402), "own text");
  EXPECT_EQ(real(-1006), "DNS lookup failed");
  EXPECT_EQ(user(0), "Please make sure you are connected to the internet and try again.");
  EXPECT_EQ(user(-1202),
            "Your internet provider might be blocking your connection (e.g., cafe, school, or workplace Wi-Fi). You "
            "might need to use a VPN.");
  EXPECT_EQ(user(418), "own text");
  for (int64_t code : {-1001, -1003, -1004, -1005, -1006, -1009, -1202, 0, 502, 503, 504})
    EXPECT_TRUE(WebRequestUtils::IsTransientError(Platform::HttpResponse{.Code = code})) << code;
  // Neither negative codes nor server errors are transient as a group: -1 and 500 are not, while
  // -1001 and 502 are.
  for (int64_t code : {200, 400, 409, 500, -1})
    EXPECT_FALSE(WebRequestUtils::IsTransientError(Platform::HttpResponse{.Code = code})) << code;
  // 399 still succeeds although it is no 2xx code, and a network error overrules even a 200.
  EXPECT_TRUE(WebRequestUtils::IsSuccessful(Platform::HttpResponse{.Code = 399}));
  EXPECT_FALSE(WebRequestUtils::IsSuccessful(Platform::HttpResponse{.Code = 200, .NetworkError = true}));
}

}  // namespace
}  // namespace Orrindel::Client
