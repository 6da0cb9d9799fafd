/*
 * Checks what the general server calls put on the wire and how some of their replies are taken. A
 * table of calls runs through ExpectRequests, which sends them one at a time to a scripted local
 * server and compares method, path, body and input blocking. The other server tests queue a reply,
 * make the call and pump the manager with Finish, since callbacks and recorded alerts are looked
 * at only after the request is over. The rounding of the time zone needs no server and is tested
 * as a plain function.
 */
#include <gtest/gtest.h>

#include "client/net/handshake_records.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "common/data/tuning.h"
#include "common/player/player_message.h"
#include "endpoint_fixture.h"

namespace Orrindel::Client {
namespace {

using Common::NewStateTrackingType;

using EndpointTest = Testing::EndpointFixture<::testing::Test>;

TEST_F(EndpointTest, EachWrapperSendsItsMethodPathBodyAndOptions) {
  // Only the id is filled in, because the message calls send nothing else of the record.
  Common::PlayerMessage message;
  message.Id = "m-7";
  // Some rows differ only in an edge case. A missing tutorial state is sent as null and an empty
  // one as []. The id 4000000000 lies above 2147483647, so it would turn negative in a signed
  // 32-bit field. Analytics keys such as Event Name and Level keep their spelling, and a JSON
  // value given to DevLog travels as escaped text inside a string.
  std::vector<Testing::RequestCase> cases = {
      {[&] { manager.Handshake({}); }, "POST", "/handshake", nullptr, false},  // body checked below
      {[&] { manager.GetTuning({}); }, "GET", "/tuning", nullptr, false},
      {[&] { manager.CheckForMaintenance({}); }, "GET", "/utils/maintenance/check", nullptr, false},
      {[&] { manager.JoinTownHall({}); }, "GET", "/players/town_hall/join", nullptr, true},
      {[&] {
         manager.UpdateTutorialState(std::vector<std::string>{"intro", "move"}, {});
       },
       "POST", "/players/update_tutorial_state", R"({"state":["intro","move"]})", true},
      {[&] { manager.UpdateTutorialState(std::nullopt, {}); }, "POST", "/players/update_tutorial_state",
       R"({"state":null})", true},
      {[&] { manager.UpdateTutorialTipsState(std::vector<std::string>{}, {}); }, "POST",
       "/players/update_tutorial_tips_state", R"({"state":[]})", true},
      {[&] { manager.UpdateNewStateTracking(NewStateTrackingType::Quests, {}); }, "POST",
       "/players/update_new_state_tracking", R"({"trackingType":"Quests"})", true},
      {[&] {
         // A vector is sent as an array, even when it is empty, while a single tracking type is
         // sent as a bare string.
         manager.UpdateNewStateTracking(
             std::vector{NewStateTrackingType::InventoryMainHand, NewStateTrackingType::Skills}, {});
       },
       "POST", "/players/update_new_state_tracking", R"({"trackingType":["InventoryMainHand","Skills"]})", true},
      {[&] { manager.UpdateNewStateTracking(std::vector<NewStateTrackingType>{}, {}); }, "POST",
       "/players/update_new_state_tracking", R"({"trackingType":[]})", true},
      {[&] { manager.GetPlayer(42, {}); }, "GET", "/players/42", nullptr, false},
      {[&] { manager.GetPlayer(4000000000u, {}); }, "GET", "/players/4000000000", nullptr, false},
      {[&] { manager.UpdatePlayerName("Ayla", {}); }, "POST", "/players/name/update", R"({"name":"Ayla"})", false},
      {[&] { manager.UpdatePushNotificationsEndpoint("push-1", {}); }, "POST", "/players/update_push_endpoint",
       R"({"endpoint":"push-1"})", true},
      {[&] { manager.CheckExistingAccount("s-1", {}); }, "POST", "/players/accounts/check_existing",
       R"({"socialId":"s-1","platform":"Standalone"})", false},
      {[&] { manager.LinkAccounts("s-1", {}); }, "POST", "/players/accounts/link",
       R"({"socialId":"s-1","platform":"Standalone"})", false},
      {[&] { manager.UpdateSocialData("s-1", "ayla", {}); }, "POST", "/players/social/update",
       R"({"socialId":"s-1","socialName":"ayla","platform":"Standalone"})", true},
      {[&] { manager.SetFacebookUserId("fb-1"); }, "POST", "/players/social/set_facebook_id", R"({"userId":"fb-1"})",
       false},
      {[&] { manager.GetPlayersByFacebookIds({}, {}); }, "POST", "/players/social/get_facebook_friends",
       R"({"facebookIds":[]})", false},
      {[&] { manager.GetPlayerMessages({}); }, "GET", "/players/social/messages", nullptr, false},
      {[&] { manager.ClaimMessageRewards(message, {}); }, "POST", "/players/social/message/claim",
       R"({"messageId":"m-7"})", false},
      {[&] { manager.MarkMessageAsSeen(message, {}); }, "POST", "/players/social/message/seen",
       R"({"messageId":"m-7"})", true},
      {[&] { manager.GetRecentNews({}); }, "GET", "/systems/news", nullptr, false},
      {[&] { manager.TrackAnalyticsEvents({Json::Parse(R"({"Event Name":"open","distinct_id":"d"})")}, {}); }, "POST",
       "/analytics/track", R"({"payload":[{"Event Name":"open","distinct_id":"d"}]})", true},
      {[&] { manager.TrackAnalyticsUserUpdate(Json::Parse(R"({"Level":3})"), {}); }, "POST", "/analytics/update_user",
       R"({"payload":{"Level":3}})", true},
      {[&] { manager.LogClientError("boom", "at frame", {}); }, "POST", "/utils/client_error",
       R"({"error":"boom","trace":"at frame"})", false},
      {[&] { manager.DevLog("info", "hello", {}); }, "POST", "/utils/dev_log", R"({"type":"info","log":"hello"})",
       false},
      {[&] { manager.DevLog("info", Json::Parse(R"({"A":1})"), {}); }, "POST", "/utils/dev_log",
       R"({"type":"info","log":"{\"A\":1}"})", false},
      {[&] { manager.IDKFA({}); }, "POST", "/debug/player/idkfa", "{}", false},
      {[&] { manager.DebugSetPlayerLevel(9, {}); }, "POST", "/debug/player/level", R"({"level":9})", false},
      {[&] { manager.DebugSetPlayerRank(2, {}); }, "POST", "/debug/player/rank", R"({"rank":2})", false},
  };
  ExpectRequests(cases);
  // Index 0 is the handshake only because it is the first row of the table. Moving that row would
  // make these checks read another body.
  Json handshake = Json::Parse(server.Requests()[0].Body);
  EXPECT_EQ(handshake["deviceId"].AsString(), "device-1");
  EXPECT_EQ(handshake["platform"].AsString(), "Standalone");
  // The value depends on the time zone of the machine that runs the test, so only its type is
  // checked.
  EXPECT_TRUE(handshake["timezoneUtcOffset"].IsInteger());
}

TEST_F(EndpointTest, ResetPlayerSendsOnlyInADevelopmentBuild) {
  // Outside a development build the call returns without creating a request, so there is nothing
  // to pump and no reply is queued.
  manager.ResetPlayer(true, false, {});
  EXPECT_EQ(manager.ActiveRequestCount(), 0u);
  services->DevelopmentBuild = true;
  server.Script({200, R"({"data":null})"});
  manager.ResetPlayer(true, false, {});
  Finish();
  ASSERT_EQ(server.Requests().size(), 1u);
  // The two flags are given different values, so swapping the arguments would show in the body.
  EXPECT_EQ(server.Requests()[0].Body, R"({"options":{"bypassTutorial":true,"unlockFeatures":false}})");
}

TEST_F(EndpointTest, TheApplicationHandshakeGoesToTheHandshakeServerAndStopsARetiredBuild) {
  int called = 0;
  // This reply is the good case: an active build runs the callback and stores the API address for
  // the calls that follow.
  server.Script({200, R"({"data":{"apiUrl":"http://api","isActive":true}})"});
  manager.ApplicationHandshake([&] { ++called; });
  Finish();
  EXPECT_EQ(server.Requests()[0].Target, "/utils/versions/build-abc");
  EXPECT_EQ(called, 1);
  EXPECT_EQ(services->LastHandshakeApiUrl, "http://api");

  // Three ways to be told that a build is retired: isActive is missing, it is false under a
  // differently cased key, or there is no data. A missing flag counts as false, so the address in
  // the first reply must not be taken over.
  for (const char* reply :
       {R"({"data":{"apiUrl":"http://old"}})", R"({"data":{"ISACTIVE":false}})", R"({"data":null})"}) {
    // The list is emptied on each pass, so that a size of 1 means this reply raised the alert.
    services->Alerts.clear();
    server.Script({200, reply});
    manager.ApplicationHandshake([&] { ++called; });
    Finish();
    ASSERT_EQ(services->Alerts.size(), 1u) << reply;
    EXPECT_EQ(services->Alerts[0].Title, "New Version Required");
    EXPECT_TRUE(services->Alerts[0].Unrecoverable);
  }
  // Still 1 from the good handshake, so none of the refused ones ran the callback and let the
  // start-up go on.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(services->LastHandshakeApiUrl, "http://api");
}

TEST(TimezoneOffsetTest, HalfHoursRoundToTheEvenHour) {
  DateTime utc = DateTime::FromParts(2026, 12, 29, 12, 0, 0);
  // The local time is made from the fixed UTC time plus the offset, so the result does not depend
  // on the machine's own zone.
  auto offset = [&](int minutes) {
    return ServerRequestManager::TimezoneUtcOffset(utc + TimeSpan(minutes * TimeSpan::kTicksPerMinute), utc);
  };
  // 330 minutes are 5.5 hours and go up to 6, while 270 minutes are 4.5 and go down to 4. Rounding
  // halves away from zero would give 5 for the second, and cutting off the fraction would give 5
  // for the first.
  EXPECT_EQ(offset(330), 6);
  EXPECT_EQ(offset(270), 4);
  // Negative offsets follow the same rule: -210 minutes are -3.5 hours and become -4.
  EXPECT_EQ(offset(-210), -4);
  EXPECT_EQ(offset(-480), -8);
  EXPECT_EQ(offset(0), 0);
}

TEST_F(EndpointTest, TheTuningIsReadOnTheWorkerIntoADocument) {
  // The table is empty but present, which is enough for the callback to get a document instead of
  // null.
  server.Script({200, R"({"data":{"General Tunings":[]}})"});
  std::shared_ptr<Common::Tuning> tuning;
  manager.GetTuning([&](const std::shared_ptr<Common::Tuning>& reply) { tuning = reply; });
  Finish();
  EXPECT_NE(tuning, nullptr);
}

}  // namespace
}  // namespace Orrindel::Client
