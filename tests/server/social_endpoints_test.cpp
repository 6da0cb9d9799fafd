// The inbox, news, social identity, reports and debug calls of the REST side.
#include <gtest/gtest.h>

#include "endpoint_fixture.h"

namespace Orrindel::Server {
namespace {

using Testing::EndpointFixture;
using Testing::Reply;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class SocialEndpointsTest : public EndpointFixture {};

TEST_F(SocialEndpointsTest, ALettersRewardsAreClaimedOnceAndItsResourcesComeBack) {
  SignIn("dev-a");
  Reply inbox = Get("players/social/messages", "dev-a");
  ASSERT_EQ(inbox.Status, 200);
  ASSERT_EQ(inbox.Data()["Messages"].Size(), 1u);  // the welcome letter
  const Json& letter = inbox.Data()["Messages"][0];
  // A default DateTime stands for "not yet". The end of the test checks that SeenAt and ClaimedAt
  // have both moved away from it.
  EXPECT_EQ(letter["SeenAt"].AsString(), DateTime().ToIso8601());
  EXPECT_EQ(letter["Source"].AsInt(), 0);  // from the game
  EXPECT_EQ(letter["Rewards"]["Resources"].Size(), 2u);
  // The same body serves the seen call and every claim, so the later refusals cannot come from a
  // different letter id.
  std::string claim = R"({"messageId":")" + letter["Id"].AsString() + R"("})";

  EXPECT_EQ(Post("players/social/message/seen", "dev-a", claim).Status, 200);
  Reply claimed = Post("players/social/message/claim", "dev-a", claim);
  ASSERT_EQ(claimed.Status, 200) << claimed.Body.Dump();
  ASSERT_EQ(claimed.Data()["Resources"].Size(), 2u);
  EXPECT_EQ(claimed.Data()["Resources"][0]["Quantity"].AsInt(), 100);
  EXPECT_EQ(Post("players/social/message/claim", "dev-a", claim).Status, 409);
  EXPECT_EQ(Post("players/social/message/claim", "dev-b", claim).Status, 409);  // not another's letter
  // Signing in again returns the stored account. Its gold is 100 and not 200, so the refused
  // second claim paid nothing.
  EXPECT_EQ(SignIn("dev-a")["Resources"]["gold"]["Quantity"].AsInt(), 100);

  Reply again = Get("players/social/messages", "dev-a");
  EXPECT_NE(again.Data()["Messages"][0]["SeenAt"].AsString(), DateTime().ToIso8601());
  EXPECT_NE(again.Data()["Messages"][0]["ClaimedAt"].AsString(), DateTime().ToIso8601());
}

TEST_F(SocialEndpointsTest, NewsReportsAndSocialIdsAreStoredAndDebugCallsNeedADevelopmentBuild) {
  SignIn("dev-a");
  SignIn("dev-b");
  Reply news = Get("systems/news", "dev-a");
  ASSERT_GE(news.Data()["News"].Size(), 1u);
  EXPECT_FALSE(news.Data()["News"][0]["Body"].AsString().empty());

  EXPECT_EQ(Post("analytics/track", "dev-a", R"({"payload":[{"Event Name":"open","distinct_id":"d"}]})").Status, 200);
  // Each entry of the payload has to be an object, so a bare number is refused.
  EXPECT_EQ(Post("analytics/track", "dev-a", R"({"payload":[1]})").Status, 400);
  EXPECT_EQ(Post("analytics/update_user", "dev-a", R"({"payload":{"Level":3}})").Status, 200);
  EXPECT_EQ(Post("utils/client_error", "dev-a", R"({"error":"boom","trace":"at frame"})").Status, 200);
  EXPECT_EQ(Post("utils/dev_log", "dev-a", R"({"type":"info","log":"hello"})").Status, 200);
  // Searches the stored text for the key with its space and capitals. Only the first track call
  // sent it, so one row must match.
  Statement stored(database, "SELECT COUNT(*) FROM analytics_events WHERE payload LIKE '%Event Name%'");
  ASSERT_TRUE(stored.Step());
  EXPECT_EQ(stored.Int(0), 1);  // keys kept as sent

  EXPECT_EQ(Post("players/social/set_facebook_id", "dev-a", R"({"userId":"fb-1"})").Status, 200);
  EXPECT_EQ(Post("players/social/set_facebook_id", "dev-b", R"({"userId":"fb-1"})").Status, 409);
  // Nobody has bound fb-9, and it is left out of the answer without failing the call.
  Reply friends = Post("players/social/get_facebook_friends", "dev-b", R"({"facebookIds":["fb-1","fb-9"]})");
  ASSERT_EQ(friends.Data()["Friends"].Size(), 1u);
  // The device id is also the key that identifies a caller, so a friend's entry must not reveal
  // it.
  EXPECT_EQ(friends.Data()["Friends"][0].Find("DeviceId"), nullptr);

  // An identity bound to one account stays with it when another device reports it.
  std::string social = R"({"socialId":"s-1","socialName":"ayla","platform":"Standalone"})";
  EXPECT_EQ(Post("players/social/update", "dev-a", social).Status, 200);
  // Unlike the Facebook id above, a social id that is already taken is answered with 200. Only the
  // lookup that follows shows that the binding did not move to dev-b.
  EXPECT_EQ(Post("players/social/update", "dev-b", social).Status, 200);
  Reply owner = Post("players/accounts/check_existing", "dev-b", R"({"socialId":"s-1","platform":"Standalone"})");
  EXPECT_EQ(owner.Data()["DeviceId"].AsString(), "dev-a");

  EXPECT_EQ(Post("debug/player/level", "dev-a", R"({"level":3})").Status, 404);  // a release server has none
  context.Settings.DevelopmentBuild = true;
  // Replaces the router with one built under the new setting. The database stays the same, so the
  // accounts made above are still there.
  router.emplace(context, database, EndpointTable());
  Reply level = Post("debug/player/level", "dev-a", R"({"level":3})");
  ASSERT_EQ(level.Status, 200);
  EXPECT_EQ(level.Data()["Level"].AsInt(), 3);
  // A level outside the range is refused, not cut down to the highest one.
  EXPECT_EQ(Post("debug/player/level", "dev-a", R"({"level":999})").Status, 400);
  EXPECT_EQ(Post("debug/player/rank", "dev-a", R"({"rank":500})").Data()["Arena"].AsInt(), 1);
  EXPECT_EQ(Post("debug/player/reset", "dev-a", R"({"options":{"bypassTutorial":true,"unlockFeatures":false}})").Status,
            200);
  // The level was raised to 3 above, so finding 1 here shows that the reset took effect. With the
  // tutorial bypassed, its state must already hold entries.
  Json reset = SignIn("dev-a");
  EXPECT_EQ(reset["Level"].AsInt(), 1);
  EXPECT_GT(reset["TutorialState"].Size(), 0u);
}

}  // namespace
}  // namespace Orrindel::Server
