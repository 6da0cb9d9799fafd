// The roster and its administration popup, and the membership requests: who may do what to whom, and what a
// reply changes, driven by taps against a scripted server.
#include <gtest/gtest.h>

#include "client/guild/guild_management_popup.h"
#include "client/guild/guild_member_requests_popup.h"
#include "client/guild/guild_roster_ui.h"
#include "client/guild/guild_ui.h"
#include "guild_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// Everything runs in guild 12, whose four listed members carry the statuses 100, 50, 1 and 1, so
// each rank decision can be tried against a higher, an equal and a lower row. The player is id 7,
// Ayla, unless a test changes the id before the roster opens.
struct GuildRosterTest : GuildFixture {
  std::shared_ptr<Common::Guild> own = MakeGuild(12, "Keepers", Common::GuildPrivacy::InviteOnly);
  // The last two numbers of a record are status and trophies. Bram's name holds markup and the
  // last name holds non-ASCII bytes, so that the label code also meets text it must not interpret.
  Json Members() {
    return Json(Json::Array{MemberJson(7, "Ayla", 12, 100, 900), MemberJson(8, "Bram <i>the</i> Bold", 12, 50, 700),
                            MemberJson(9, "Cass", 12, 1, 12345),
                            MemberJson(10, "\xD0\x9B\xD0\xB5\xD1\x81\xD0\xBD\xD0\xB8\xD0\xBA", 12, 1, 5)});
  }
  // The member list is queued before the screen is spawned, because the roster asks for it on
  // opening. That load is request number one, so tests that count requests afterwards start from
  // 1, not 0.
  GuildRosterUI& OpenRoster(Common::GuildMemberStatus status) {
    JoinAs(own, status);
    Reply(Members());
    auto& roster = ui->SpawnUIScreen<GuildRosterUI>(GuildRosterUI::Template);
    EXPECT_TRUE(Settle());
    app.Step(3);
    return roster;
  }
  // Looks the row up afresh on each call, so a reload or a removal cannot leave a test holding an
  // old pointer. Null means that the player has no row, which the kick test relies on.
  GuildMemberEntry* Row(uint32_t id) {
    for (auto* row : scene.FindAll<GuildMemberEntry>(true))
      if (row->GetPlayer()->Id == id) return row;
    return nullptr;
  }
  // Null when no administration popup is open, which is how the tests tell a tap that opened a
  // profile from one that opened the popup.
  GuildManagementPopup* Popup() { return scene.FindFirst<GuildManagementPopup>(); }
};

TEST_F(GuildRosterTest, ALeaderMayActOnLowerRanksOnlyAndOwnRowOpensTheProfile) {
  auto& roster = OpenRoster(Common::GuildMemberStatus::Leader);
  ASSERT_EQ(roster.guildMemberEntriesContainer->ChildCount(), 4u);
  // The trophies are grouped by thousands: 12345 is shown as 12,345.
  EXPECT_EQ(TextAt(Row(9)->GetNode(), "Trophies/Value"), "12,345");
  EXPECT_EQ(Row(8)->nameLabel->ShownText(), "Bram <i>the</i> Bold");
  EXPECT_EQ(Row(7)->GetNode().Find<Platform::Image>()->Colour, GuildMemberEntry::OwnRowColor) << "the own row";
  // A row with status 1 shows no rank icon.
  EXPECT_FALSE(Row(9)->statusIcon->GetNode().ActiveSelf());
  app.Step(10);
  app.SaveScreenshot("guild_roster");

  // Bram has status 50, between member and leader, so he can move either way, but he has to be
  // demoted before a kick is offered.
  app.Tap(Row(8)->GetNode());
  app.Step(2);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->promoteButton->ActiveSelf());
  EXPECT_TRUE(Popup()->demoteButton->ActiveSelf());
  EXPECT_FALSE(Popup()->kickButton->ActiveSelf()) << "an officer cannot be kicked";
  app.Step(10);
  app.SaveScreenshot("guild_roster_admin");
  Popup()->Close();
  // The closed popup needs some frames to go away. Without them Popup() could still find the old
  // one after the next tap.
  app.Step(20);

  // Cass has status 1, the lowest rank here, so there is nothing to demote her to and the kick is
  // offered instead.
  app.Tap(Row(9)->GetNode());
  app.Step(2);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->promoteButton->ActiveSelf());
  EXPECT_FALSE(Popup()->demoteButton->ActiveSelf());
  EXPECT_TRUE(Popup()->kickButton->ActiveSelf());
  Popup()->Close();
  app.Step(20);

  std::shared_ptr<Common::Player> profile;
  // Stands in for the real profile screen and records who would have been shown.
  GuildLinks::ShowPlayerProfile = [&](const std::shared_ptr<Common::Player>& shown) { profile = shown; };
  app.Tap(Row(7)->GetNode());
  app.Step(2);
  EXPECT_EQ(Popup(), nullptr);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Id, 7u);
}

TEST_F(GuildRosterTest, AnOfficerGetsTheProfileOfAnEqualOrHigherRank) {
  // The player becomes Bram, so Ayla's row with status 100 now outranks the own one. The id is set
  // before the roster is opened, so that the rows are built for the right player.
  player->Id = 8;
  OpenRoster(Common::GuildMemberStatus::Officer);
  int profiles = 0;
  GuildLinks::ShowPlayerProfile = [&](const std::shared_ptr<Common::Player>&) { ++profiles; };
  app.Tap(Row(7)->GetNode());
  app.Step(2);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(profiles, 1);
  // A lower row still leads to administration for an officer, although demotion is ruled out for a
  // member who already has the lowest status.
  EXPECT_TRUE(Row(9)->ShowsMemberManagement());
  EXPECT_FALSE(GuildManagementPopup::CanDemote(*Row(9)->GetPlayer()));
}

// Promoting an officer as leader gives the leadership away, so an alert stands between the tap and
// the request. The reply then changes both sides: the target's record and, through
// UpdaterMembership, the player's own rank.
TEST_F(GuildRosterTest, HandingOverLeadershipAsksFirstAndTheReplyMakesTheLeaderAnOfficer) {
  OpenRoster(Common::GuildMemberStatus::Leader);
  app.Tap(Row(8)->GetNode());
  app.Step(2);
  app.Tap("PROMOTE");
  ASSERT_NE(ui->CurrentAlert(), nullptr);
  EXPECT_EQ(ui->CurrentAlert()->title->Text, "Leadership Change");
  // The alert's text does interpret markup, so the name is escaped on its way in and the raw text
  // holds &lt;i&gt; where the name holds a tag.
  EXPECT_NE(ui->CurrentAlert()->message->Text.find("Bram &lt;i&gt;the&lt;/i&gt; Bold"), std::string::npos)
      << ui->CurrentAlert()->message->Text;
  Json promoted = MemberJson(8, "Bram", 12, 100);
  // UpdaterMembership is the membership of the player who acted. Its status 50 is what turns the
  // leader into an officer below.
  Reply(Json(Json::Object{
      {"Player", promoted},
      {"UpdaterMembership", Json(Json::Object{{"Guild", Json(Json::Object{{"Id", 12}})}, {"Status", 50}})}}));
  // The second reply serves the reload, which the client starts by itself once the promotion is
  // answered, so it must be queued before the alert is confirmed.
  Reply(Members());
  ConfirmAlert();
  // Waits for the third request as well as for idleness, so that the wait cannot end between the
  // promotion and the reload it causes.
  ASSERT_TRUE(Run([&] { return http.Requests().size() == 3 && manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(http.Requests()[1].Target, "/guilds/members/promote");
  EXPECT_EQ(Json::Parse(http.Requests()[1].Body)["playerId"].AsInt(), 8);
  EXPECT_EQ(player->GuildMembership->Status, Common::GuildMemberStatus::Officer);
  EXPECT_EQ(http.Requests()[2].Target, "/guilds/12/members") << "the roster reloads";
  app.Step(20);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(GuildRosterTest, AKickIsConfirmedAndRemovesTheRowWithoutAReload) {
  OpenRoster(Common::GuildMemberStatus::Leader);
  app.Tap(Row(9)->GetNode());
  app.Step(2);
  app.Tap("KICK");
  ASSERT_NE(ui->CurrentAlert(), nullptr);
  EXPECT_EQ(ui->CurrentAlert()->title->Text, "Confirm Kick");
  // The escape key closes only the alert. The popup beneath stays open, so KICK can be tapped a
  // second time without going through the row again.
  app.PressKey(SDLK_ESCAPE);
  app.Step(20);
  EXPECT_EQ(http.Requests().size(), 1u) << "the back key cancels";
  ASSERT_NE(Popup(), nullptr);
  app.Tap("KICK");
  // The reply places Cass in guild 5, no longer in 12, and carries no membership for the player
  // who acted, so the own rank must stay as it was.
  Reply(Json(Json::Object{{"Player", MemberJson(9, "Cass", 5, 100)}, {"UpdaterMembership", Json()}}));
  ConfirmAlert();
  ASSERT_TRUE(Settle());
  app.Step(3);
  EXPECT_EQ(Row(9), nullptr);
  // The two requests are the first load and the kick. A reload would make a third.
  EXPECT_EQ(http.Requests().size(), 2u);
  EXPECT_EQ(player->GuildMembership->Status, Common::GuildMemberStatus::Leader) << "a kick leaves the own rank";
}

TEST_F(GuildRosterTest, ThePanelOfALowRowIsRaisedByAQuarterOfItsHeight) {
  JoinAs(own, Common::GuildMemberStatus::Leader);
  auto& popup = ui->SpawnPopup<GuildManagementPopup>(GuildManagementPopup::Template);
  app.Step(2);
  // A bare node takes the place of a roster row, so its height on the screen can be set exactly.
  Platform::Node& row = scene.CreateNode("Row");
  row.SetPosition({0, 150, 0});
  popup.Init(FromJson<std::shared_ptr<Common::Player>>(MemberJson(9, "Cass", 12, 1)), Platform::HandleOf(&row));
  auto* rect = popup.popupGO->Find<Platform::UiRect>();
  Platform::Rect local = rect->LocalRect();
  // Top and bottom are converted to world space before subtracting, because Position() is in world
  // units and the canvas may be scaled. A panel 200 units high would stand at 150 + 50 = 200.
  double height = popup.popupGO->LocalToWorld({0, local.Top(), 0}).Y - popup.popupGO->LocalToWorld({0, local.Y, 0}).Y;
  EXPECT_NEAR(popup.popupGO->Position().Y, 150 + 0.25 * height, 1e-6);
  EXPECT_NEAR(popup.arrowGO->Position().Y, 150, 1e-6);
  // At 400 the row is high enough for the panel to sit level with it. The popup holds a handle to
  // the row and takes its position again in UpdateUI.
  row.SetPosition({0, 400, 0});
  popup.UpdateUI();
  EXPECT_NEAR(popup.popupGO->Position().Y, 400, 1e-6);
}

TEST_F(GuildRosterTest, ApprovingAddsTheMemberEvenToARecordWithoutMembersAndRejectingAsksFirst) {
  JoinAs(own, Common::GuildMemberStatus::Officer);
  ASSERT_FALSE(own->Members) << "a record that came without members";
  auto request = [](uint32_t id, const char* name) {
    return Json(Json::Object{{"Player", Json(Json::Object{{"Id", id}, {"Name", name}, {"Level", 3}})},
                             {"GuildId", 12},
                             {"Status", 0},
                             {"RequestedAt", DateTime::UtcNow().ToIso8601()}});
  };
  Reply(Json(Json::Object{{"Requests", Json(Json::Array{request(21, "Dora"), request(22, "Eli")})}}));
  ui->SpawnPopup<GuildMemberRequestsPopup>(GuildMemberRequestsPopup::Template);
  app.Step();
  ASSERT_TRUE(Settle());
  app.Step(10);
  ASSERT_EQ(scene.FindAll<GuildMembershipRequestEntry>().size(), 2u);
  app.SaveScreenshot("guild_requests");

  // The reply to an approval is the new member's record, and that record is what ends up in the
  // guild's member list.
  Reply(Json(Json::Object{{"Id", 21}, {"Name", "Dora"}}));
  app.Tap(*scene.FindAll<GuildMembershipRequestEntry>()[0]->GetNode().FindChild("Approve"));
  ASSERT_TRUE(Settle());
  app.Step(2);
  ASSERT_TRUE(own->Members);
  ASSERT_EQ(own->Members->size(), 1u);
  EXPECT_EQ((*own->Members)[0]->Id, 21u);
  // The list now has one entry while the count stays at 3: the count is not derived from the list
  // and must not be raised locally.
  EXPECT_EQ(own->MemberCount, 3) << "the count is the server's";
  ASSERT_EQ(scene.FindAll<GuildMembershipRequestEntry>().size(), 1u);

  // Only Eli's entry is left, so the button can be tapped by name without ambiguity.
  app.Tap("Reject");
  ASSERT_NE(ui->CurrentAlert(), nullptr);
  EXPECT_EQ(ui->CurrentAlert()->message->Text, "Are you sure you want to reject Eli's membership request?");
  http.Script({200, Ok()});
  ConfirmAlert();
  ASSERT_TRUE(Settle());
  app.Step(2);
  EXPECT_EQ(http.Requests().back().Target, "/guilds/membership/reject");
  EXPECT_TRUE(scene.FindAll<GuildMembershipRequestEntry>().empty());
}

TEST_F(GuildRosterTest, TheControlsPopupDecidesByRankAlone) {
  JoinAs(own, Common::GuildMemberStatus::Officer);
  auto& popup = ui->SpawnPopup<GuildMemberControlsPopup>("ui/guilds/guild_member_controls_popup");
  // The stranger belongs to guild 77 and the player to 12. Status 1 against the officer's 50 is
  // enough for this popup to offer a kick and a promotion.
  popup.Init(FromJson<std::shared_ptr<Common::Player>>(MemberJson(30, "Stranger", 77, 1)));
  app.Step(10);
  EXPECT_TRUE(popup.kickButtonGO->ActiveSelf()) << "no same-guild test here";
  EXPECT_TRUE(popup.promoteButtonGO->ActiveSelf());
  EXPECT_FALSE(popup.demoteButtonGO->ActiveSelf());
  EXPECT_EQ(popup.nameLabel->Text, "Stranger");
  app.SaveScreenshot("guild_member_controls");
  app.Tap("PROMOTE");
  ASSERT_NE(ui->CurrentAlert(), nullptr);
  // Raising a plain member gets its own question, unlike the handover of leadership, which is
  // titled Leadership Change.
  EXPECT_EQ(ui->CurrentAlert()->title->Text, "Confirm Promotion");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
