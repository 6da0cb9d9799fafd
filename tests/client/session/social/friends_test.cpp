/*
 * Follows the friends popup from the social network's login through the friends query to the game
 * server's list of those who play. Opening the popup starts the chain, and a test enters it at a
 * later step by logging in beforehand. Outcomes on the network and replies on the server are set
 * before the step that uses them. The results are read from the popup's labels and entries, the
 * recorded requests, and the profile ids and close callbacks that the fixture collects.
 */
#include <gtest/gtest.h>

#include "client/session/social/facebook_friends_popup.h"
#include "common/data/general_tuning.h"
#include "services_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// The network gives first and last name apart; the popup joins them, as in "Mira Stonebrook".
Json Friend(const std::string& id, const std::string& first, const std::string& last) {
  return Json(Json::Object{{"id", id}, {"first_name", first}, {"last_name", last}});
}

class FriendsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Network().UserId = "fb-100";
    // The server's reply leaves out fb-2, so Tobin is the friend who does not play: three ids are
    // sent and two entries appear.
    Network().Friends = {Friend("fb-1", "Mira", "Stonebrook"), Friend("fb-2", "Tobin", "Ashvale"),
                         Friend("fb-3", "Quill", "Hartwood")};
    // Records the id that a tapped entry asks for, in place of opening a profile screen.
    ServiceLinks::ShowPlayerProfile = [this](uint32_t id) { profiles.push_back(id); };
  }
  Platform::SocialNetwork& Network() { return Platform::SocialNetwork::Current(); }
  FacebookFriendsPopup& Open() {
    auto& popup = ui->SpawnPopup<FacebookFriendsPopup>(FacebookFriendsPopup::Template);
    popup.Init([this] {
      ++closedCallbacks;
      // Notes whether the popup still counts as open while the callback runs. The field starts as
      // true, so a callback that never runs fails the test as well.
      closedWhileOpen = ui->IsUIOpen<FacebookFriendsPopup>();
    });
    app.Step();
    return popup;
  }
  // FacebookId ties each player back to a friend of the network, whose real name is shown. The
  // level 1250 is there to test the thousands separator.
  void ReplyFriends() {
    Reply(R"({"Friends":[{"Id":31,"Name":"MiraTheBold","Level":12,"FacebookId":"fb-1"},
                         {"Id":32,"Name":"Ashbow","Level":1250,"FacebookId":"fb-3"}]})");
  }
  std::vector<FacebookFriendEntry*> Entries(FacebookFriendsPopup& popup) {
    return popup.friendsContainer->FindAllDown<FacebookFriendEntry>(true);
  }
  std::vector<uint32_t> profiles;
  int closedCallbacks = 0;
  bool closedWhileOpen = true;
};

TEST_F(FriendsTest, ALoginRecordsTheUserAndListsTheFriendsWhoPlayWithTheirNamesAndLevels) {
  // The order matters: the first answer goes to the request that records the user's id, the second
  // to the friends request.
  ReplyOk();
  ReplyFriends();
  FacebookFriendsPopup& popup = Open();
  EXPECT_EQ(restartTimeout, 300) << "a pause in the network's login must not restart the game";
  EXPECT_EQ(Network().LastPermissions, (std::vector<std::string>{"public_profile", "user_friends"}));
  ASSERT_TRUE(Run([&] { return Entries(popup).size() == 2; }));
  EXPECT_EQ(RequestsTo("players/social/set_facebook_id").at(0).Body, R"({"userId":"fb-100"})");
  EXPECT_EQ(RequestsTo("players/social/get_facebook_friends").at(0).Body, R"({"facebookIds":["fb-1","fb-2","fb-3"]})");
  EXPECT_EQ(Network().Queries, (std::vector<std::string>{FacebookFriendsPopup::FriendsQueryString}));
  std::vector<FacebookFriendEntry*> entries = Entries(popup);
  EXPECT_EQ(entries[0]->realNameLabel->Text, "Mira Stonebrook");
  EXPECT_EQ(entries[0]->levelLabel->Text, "12");
  EXPECT_EQ(entries[1]->realNameLabel->Text, "Quill Hartwood");
  EXPECT_EQ(entries[1]->levelLabel->Text, "1,250");
  EXPECT_FALSE(popup.retryButtonGO->ActiveSelf());
  EXPECT_EQ(popup.statusLabel->Text, "");
  app.Step(20);
  app.SaveScreenshot("friends");

  app.Tap(entries[1]->GetNode());
  // The profile opens by the player's id in the game, 32, and not by the network's fb-3.
  EXPECT_EQ(profiles, (std::vector<uint32_t>{32}));
}

TEST_F(FriendsTest, ALoggedInUserGoesStraightToTheFriendsWithoutLoginOrRecord) {
  // Logging in here counts as login number one, so a count still at 1 after the popup has opened
  // shows that it did not log in again.
  Network().LogInWithReadPermissions({}, {});
  ReplyFriends();
  FacebookFriendsPopup& popup = Open();
  ASSERT_TRUE(Run([&] { return Entries(popup).size() == 2; }));
  EXPECT_EQ(Network().Logins(), 1);
  EXPECT_TRUE(RequestsTo("players/social/set_facebook_id").empty());
  // Without a login the timeout stays at 10; the login path raises it to 300.
  EXPECT_EQ(restartTimeout, 10);
}

TEST_F(FriendsTest, ACancelledLoginOffersARetryWhichStartsAgainFromTheLogin) {
  Network().LoginOutcome = Platform::ServiceOutcome::Cancel;
  FacebookFriendsPopup& popup = Open();
  app.Step(10);
  EXPECT_TRUE(popup.retryButtonGO->ActiveSelf());
  // A cancel brings no reason with it, so the text ends after the colon.
  EXPECT_EQ(popup.statusLabel->Text, "Something went wrong while logging you into Facebook: ");
  EXPECT_TRUE(http.Requests().empty());

  Network().LoginOutcome = Platform::ServiceOutcome::Succeed;
  // Outcome and replies have to be ready before the tap, since the retry runs the whole chain
  // again.
  ReplyOk();
  ReplyFriends();
  app.Tap("TRY AGAIN");
  ASSERT_TRUE(Run([&] { return Entries(popup).size() == 2; }));
  // The cancelled attempt counts too: one cancelled and one successful login make two.
  EXPECT_EQ(Network().Logins(), 2);
  EXPECT_FALSE(popup.retryButtonGO->ActiveSelf());
}

TEST_F(FriendsTest, TheQueryDecidesBetweenAnErrorNoFriendsAndFriendsOfWhomNonePlay) {
  // This one login serves all three popups below, so each of them starts at the query.
  Network().LogInWithReadPermissions({}, {});
  Network().GraphOutcome = Platform::ServiceOutcome::Fail;
  FacebookFriendsPopup& failed = Open();
  EXPECT_EQ(failed.statusLabel->Text,
            "Something went wrong while retrieving your Facebook friends: The social network could not be reached.");
  EXPECT_TRUE(failed.retryButtonGO->ActiveSelf());
  failed.Close();
  // Lets the closed popup go away before the next one opens.
  app.Step(30);

  Network().GraphOutcome = Platform::ServiceOutcome::Succeed;
  Network().Friends.clear();
  FacebookFriendsPopup& lonely = Open();
  EXPECT_EQ(lonely.statusLabel->Text, FacebookFriendsPopup::NoFriendsText);
  EXPECT_TRUE(http.Requests().empty()) << "no ids, no request";
  lonely.Close();
  app.Step(30);

  Network().Friends = {Friend("fb-9", "Nobody", "Plays")};
  Reply(R"({"Friends":[]})");
  FacebookFriendsPopup& none = Open();
  ASSERT_TRUE(Run([&] { return RequestsTo("players/social/get_facebook_friends").size() == 1; }));
  // The request is recorded before its reply has been handled. Without this wait the list would be
  // empty in any case and the check would prove nothing.
  Settle();
  EXPECT_TRUE(Entries(none).empty());
  EXPECT_EQ(none.statusLabel->Text, "");
}

TEST_F(FriendsTest, ClosingRunsTheCallbackAfterThePopupIsClosedAndInvitesUseTheTuningsLinks) {
  Network().LogInWithReadPermissions({}, {});
  // With no friends the popup makes no server request, so this test needs no reply.
  Network().Friends.clear();
  FacebookFriendsPopup& popup = Open();
  app.Tap("INVITE FRIENDS");
  ASSERT_EQ(Network().Invites.size(), 1u);
  auto general = Common::Tuning::Current()->General();
  EXPECT_EQ(Network().Invites[0].first, general->FacebookAppInviteUrl);
  EXPECT_EQ(Network().Invites[0].second, general->FacebookAppInviteImageUrl);
  popup.Close();
  // No frame runs between Close and this check, so the callback has to run within Close itself.
  EXPECT_EQ(closedCallbacks, 1);
  EXPECT_FALSE(closedWhileOpen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
