// The game's requests that fail together: the screen shows one alert at a time, and every caller waiting on a
// failed request is told, whether its own alert showed or was dropped for another one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/framework/config/application_handshake_response.h"
#include "client/framework/config/configuration_manager.h"
#include "client/net/server_request_manager.h"
#include "session_fixture.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::UnorderedElementsAre;

constexpr const char* kRefusal = R"({"operational":true,"title":"Refused","message":"The forge is cold."})";

struct RequestAlertsTest : SessionFixture {
  Orrindel::Testing::ScriptedHttpServer http;

  void SetUp() override {
    SessionFixture::SetUp();
    ApplicationHandshakeResponse handshake;
    handshake.ApiUrl = http.Url();
    handshake.IsActive = true;
    ConfigurationManager::Instance().SetHandshakeData(handshake);
  }
  // A request that fails for good, whose caller records that it was told so.
  void Fail(const std::string& name, std::vector<std::string>& told, int status = 500, std::string body = kRefusal) {
    http.Script({status, std::move(body)});
    GameController::Server().PostRequest<StatusResponse>(
        "players/" + name, std::nullopt, [&told, name](const StatusResponse&) { told.push_back(name + " succeeded"); },
        [&told, name] { told.push_back(name); });
  }
  bool Settled() { return GameController::Server().ActiveRequestCount() == 0; }
};

TEST_F(RequestAlertsTest, TwoFailuresShowOneAlertAndBothCallersAreToldOnceItIsAnswered) {
  std::vector<std::string> told;
  Fail("first", told);
  Fail("second", told, 409, R"({"title":"Too Late","message":"Someone else was quicker."})");
  ASSERT_TRUE(app->WaitUntil([&] { return Settled(); }));
  app->Step(20);
  EXPECT_EQ(app->GetScene().FindAll<Alert>().size(), 1u) << "one alert at a time";
  EXPECT_TRUE(told.empty()) << "nobody is told before the player has read the alert";
  app->Tap("OK");
  ASSERT_TRUE(app->WaitUntil([&] { return told.size() == 2; }));
  EXPECT_THAT(told, UnorderedElementsAre("first", "second"));
  app->Step(30);
  EXPECT_EQ(ui->CurrentAlert(), nullptr) << "the dropped alert is not shown later";
}

TEST_F(RequestAlertsTest, AFailureBehindAnotherScreensAlertIsToldWhenThatAlertCloses) {
  std::vector<std::string> told;
  ui->ShowAlert("Leave the Battle?", "Your progress will be lost.");
  Fail("only", told);
  ASSERT_TRUE(app->WaitUntil([&] { return Settled(); }));
  app->Step(20);
  EXPECT_EQ(AlertTitle(), "Leave the Battle?");
  EXPECT_TRUE(told.empty());
  app->Tap("OK");
  ASSERT_TRUE(app->WaitUntil([&] { return told.size() == 1; }));
  EXPECT_EQ(told.front(), "only");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
