/*
 * Runs the push manager against the platform's push service and a server with scripted answers,
 * and checks what each of them is told. Start queues the answers, creates the manager and the
 * analytics component, and steps one frame, so a test begins after the start-up requests have been
 * set off. From there one test reads the service's settings and the endpoint request, and the
 * other opens notifications and reads the tracked events. Requests finish over later frames, so
 * both wait for a recorded body before they look into it.
 */
#include <gtest/gtest.h>

#include "../analytics/analytics_fixture.h"
#include "client/session/analytics/analytics_module.h"
#include "client/session/push/notification_manager.h"

namespace Orrindel::Client::Testing {
namespace {

class NotificationManagerTest : public AnalyticsFixture {
 protected:
  void SetUp() override {
    AnalyticsFixture::SetUp();
    // The service is shared through Current, so its state is cleared before a test counts prompts
    // or reads settings.
    Platform::PushService::Current().Reset();
  }
  Platform::PushService& Push() { return Platform::PushService::Current(); }
  // The manager after its first frame; the profile update of analytics' own first frame is answered too.
  void Start() {
    // The answers are queued first, because the frame below already sends requests that use them
    // up.
    ScriptOk(3);
    NotificationManager::Instance();
    MixpanelComponent::Instance();
    app.Step();
  }
};

TEST_F(NotificationManagerTest, TheServiceStartsQuietlyAndTheServerLearnsThePushUserIdAlone) {
  Start();
  const auto& settings = Push().CurrentSettings();
  EXPECT_TRUE(Push().IsStarted());
  EXPECT_FALSE(settings.AutoPrompt);
  EXPECT_FALSE(settings.InAppLaunchURL);
  EXPECT_EQ(settings.InFocusDisplaying, Platform::PushService::ForegroundDisplay::None);
  EXPECT_EQ(settings.Log, Platform::PushService::LogLevel::Error);
  EXPECT_EQ(settings.VisualLog, Platform::PushService::LogLevel::None);
  EXPECT_EQ(Push().PermissionPrompts(), 0) << "no permission prompt at start-up";

  ASSERT_TRUE(Run([&] { return Bodies("players/update_push_endpoint").size() == 1; }));
  Json body = Bodies("players/update_push_endpoint").at(0);
  std::string userId = Platform::StoredSettings::Current().GetString(Platform::PushService::UserIdKey, "");
  EXPECT_FALSE(userId.empty());
  // The whole body is compared as text, so any field beside the endpoint would fail the test.
  EXPECT_EQ(body.Dump(), Json(Json::Object{{"endpoint", userId}}).Dump());

  NotificationManager::Instance()->PromptForPermission();
  EXPECT_EQ(Push().PermissionPrompts(), 1);
}

TEST_F(NotificationManagerTest, OpeningANotificationSendsNotificationOpenedAtOnceWithItsTypeWhenItHasOne) {
  Start();
  struct Case {
    Json data;
    const char* properties;
  } cases[] = {
      {Json(), "{}"},
      {Json(Json::Object{{"reward", 3}}), "{}"},
      {Json(Json::Object{{"type", "guild  Chat"}}), R"({"Type":"guild  Chat"})"},
  };
  for (const auto& c : cases) {
    ScriptOk();
    // Tracked events pile up over the cases, so each case waits for one more than it found.
    size_t before = Bodies("analytics/track").size();
    Push().OpenNotification({"Title", "Body", c.data});
    ASSERT_TRUE(Run([&] { return Bodies("analytics/track").size() == before + 1; })) << c.properties;
    Json event = Bodies("analytics/track").back()["payload"][0];
    EXPECT_EQ(event["event"].AsString(), "Notification - Opened");
    Json properties = event["properties"];
    // Three keys that come with the event are left out, and what remains must be the
    // notification's own. Data without a type leaves {}, and a type is passed on unchanged, double
    // space included.
    Json own = Json::MakeObject();
    for (const auto& [key, value] : properties.AsObject())
      if (key != "distinct_id" && key != "token" && key != "time") own.Set(key, value);
    EXPECT_EQ(own.Dump(), c.properties);
  }
}

}  // namespace
}  // namespace Orrindel::Client::Testing
