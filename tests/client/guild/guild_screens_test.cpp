// The banner widgets, the player's own guild screen and the guild info screen, driven by taps against a
// scripted server.
#include <gtest/gtest.h>

#include <tuple>

#include "client/guild/guild_banner.h"
#include "client/guild/guild_info_ui.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_membership_ui.h"
#include "client/guild/guild_ui.h"
#include "client/town/town_components.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/guild_banner_definition.h"
#include "guild_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// The guild's name contains markup on purpose, so that a label which interprets it shows up as a
// difference in the text.
struct GuildScreensTest : GuildFixture {
  std::shared_ptr<Common::Guild> own = MakeGuild(12, "Night <b>Owls</b>", Common::GuildPrivacy::Public);
  // No reply is queued, because opening this screen sends no request. Tests can therefore count
  // requests from zero after it.
  GuildUI& OpenGuildUI(Common::GuildMemberStatus status) {
    JoinAs(own, status);
    auto& screen = ui->SpawnUIScreen<GuildUI>(GuildUI::Template);
    app.Step(2);
    return screen;
  }
  std::string BannerIdOf(Platform::Node& wrapper) {
    auto banners = wrapper.FindAllDown<GuildBanner>(true);
    return banners.empty() || !banners[0]->BannerDef() ? "<none>" : banners[0]->BannerDef()->Id;
  }
  // Finds a chooser entry by its banner's id. Null means that the chooser is closed or has no such
  // banner.
  GuildBannerEntry* Entry(const std::string& id) {
    for (auto* entry : scene.FindAll<GuildBannerEntry>(true))
      if (entry->BannerDef()->Id == id) return entry;
    return nullptr;
  }
};

// The leader edits through the form while the other ranks get the read-only details, so exactly
// one of the two is active in each case. The requests button depends on rank separately: leader
// and officer have it, a member does not.
TEST_F(GuildScreensTest, EachRankSeesItsOwnPartsAndNamesShowLiterally) {
  struct Case {
    Common::GuildMemberStatus status;
    bool form, details, requests;
  };
  for (Case c : {Case{Common::GuildMemberStatus::Leader, true, false, true},
                 Case{Common::GuildMemberStatus::Officer, false, true, true},
                 Case{Common::GuildMemberStatus::Member, false, true, false}}) {
    auto& screen = OpenGuildUI(c.status);
    EXPECT_EQ(screen.formGO->ActiveSelf(), c.form) << static_cast<int>(c.status);
    EXPECT_EQ(screen.detailsGO->ActiveSelf(), c.details) << static_cast<int>(c.status);
    EXPECT_EQ(screen.requestsButtonGO->ActiveSelf(), c.requests) << static_cast<int>(c.status);
    EXPECT_EQ(screen.nameLabel->ShownText(), "Night <b>Owls</b>") << "markup in a name is shown as typed";
    EXPECT_EQ(BannerIdOf(*screen.guildBannerWrapper), "banner_azure_star");
    if (c.status == Common::GuildMemberStatus::Member) {
      app.Step(10);
      app.SaveScreenshot("guild_page");
    }
    // Each pass opens its own screen, so the last one is closed and given frames to leave before
    // the next rank is tried.
    screen.Close();
    app.Step(20);
  }
}

// A choice is applied in two stages: the tap changes the record and the banners on the screen, and
// closing the chooser sends the result. Both stages are checked separately by looking at the
// request list in between.
TEST_F(GuildScreensTest, AChosenBannerMovesTheOwnGuildsBannersAtOnceAndIsSentWhenTheChooserCloses) {
  auto& screen = OpenGuildUI(Common::GuildMemberStatus::Leader);
  // A second guild's banner is placed beneath the same screen, so the update has to pick banners
  // by their guild and not by where they stand in the scene.
  Platform::Node& other = scene.CreateNode("OtherGuild");
  other.SetParent(&screen.GetNode());
  other.AddComponent<Platform::UiRect>();
  GuildBanner::SpawnGuildBanner(MakeGuild(99, "Rivals", Common::GuildPrivacy::Public, 3, "banner_teal_wave"), other,
                                false);
  app.Tap("Banner");
  app.Step(5);
  ASSERT_NE(Entry("banner_gold_crown"), nullptr);
  EXPECT_EQ(scene.FindAll<GuildBannerEntry>(true).size(), 8u) << "one entry per sheet row";
  app.Tap(Entry("banner_gold_crown")->GetNode());
  EXPECT_EQ(BannerIdOf(*screen.guildBannerWrapper), "banner_gold_crown");
  EXPECT_EQ(own->Banner()->Id, "banner_gold_crown") << "the local record follows before anything is sent";
  EXPECT_EQ(BannerIdOf(other), "banner_teal_wave") << "another guild's banner never changes";
  // The tap alone is purely local. Nothing reaches the server until the chooser closes.
  EXPECT_TRUE(http.Requests().empty());
  app.Step(10);
  app.SaveScreenshot("guild_banner_chooser");

  http.Script({200, Ok()});
  app.Tap("DONE");
  ASSERT_TRUE(Settle());
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(http.Requests()[0].Target, "/guilds/banner/update");
  EXPECT_EQ(Json::Parse(http.Requests()[0].Body)["banner"].AsString(), "banner_gold_crown");
}

TEST_F(GuildScreensTest, TheFoundingFormsChooserMovesOnlyThePreviewsWithoutAGuild) {
  // The player is put in a guild although the founding form is for a new one. That gives the
  // chooser an existing banner it could change by mistake.
  JoinAs(own, Common::GuildMemberStatus::Leader);
  Platform::Node& mine = scene.CreateNode("MyGuild");
  mine.AddComponent<Platform::UiRect>();
  GuildBanner::SpawnGuildBanner(own, mine, true);
  auto& membership = ui->SpawnUIScreen<GuildMembershipUI>(GuildMembershipUI::Template);
  // An empty guild list answers the request the membership screen makes when it opens.
  http.Script({200, Data(Json(Json::Object{{"Guilds", Json::MakeArray()}}))});
  ASSERT_TRUE(Settle());
  membership.ShowCreateGuildPanel();
  app.Step(2);
  auto* form = scene.FindFirst<CreateGuildPanel>();
  ASSERT_NE(form, nullptr);
  form->ShowBannerChooser();
  app.Step(3);
  app.Tap(Entry("banner_violet_moon")->GetNode());
  EXPECT_EQ(BannerIdOf(*form->guildBannerWrapper), "banner_violet_moon");
  EXPECT_EQ(BannerIdOf(mine), "banner_azure_star") << "the player's guild keeps its banner";
  EXPECT_EQ(own->Banner()->Id, "banner_azure_star");
  // Leaving with the back key counts as closing, not as cancelling: the chosen banner is still
  // handed to the form.
  app.PressKey(SDLK_ESCAPE);
  app.Step(3);
  EXPECT_EQ(form->CurrentBanner()->Id, "banner_violet_moon") << "closing hands the last choice over";
}

TEST_F(GuildScreensTest, TheSameDescriptionSendsNothingAndASavedOneIsKeptInTheRecord) {
  auto& screen = OpenGuildUI(Common::GuildMemberStatus::Leader);
  // The text equals the description already in the record, so the call ends before a request is
  // made.
  screen.ChangeDescription("A fine guild.");
  EXPECT_EQ(manager.ActiveRequestCount(), 0u);
  http.Script({200, Ok()});
  // Goes through the input field as a typing player would. Ending the edit is what triggers the
  // save.
  screen.descriptionInputField->Focus();
  screen.descriptionInputField->SetText("Lanterns <size=80>lit</size>");
  screen.descriptionInputField->EndEdit();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(Json::Parse(http.Requests()[0].Body)["description"].AsString(), "Lanterns <size=80>lit</size>");
  EXPECT_EQ(own->Description, "Lanterns <size=80>lit</size>");
  // The comparison is made against the record, which took the new text when the server accepted
  // it. The same call that did nothing at the start therefore makes a request now, counted while
  // still active.
  screen.ChangeDescription("A fine guild.");
  EXPECT_EQ(manager.ActiveRequestCount(), 1u) << "the old text is a change now";
}

// The button knows two looks for three privacies: only InviteOnly shows the locked picture, and
// Provisional is presented like Public.
TEST_F(GuildScreensTest, ThePrivacyButtonShowsTheGuildsPrivacy) {
  for (auto [privacy, text, locked] : {std::tuple{Common::GuildPrivacy::Public, "PUBLIC", false},
                                       std::tuple{Common::GuildPrivacy::InviteOnly, "INVITE ONLY", true},
                                       std::tuple{Common::GuildPrivacy::Provisional, "PUBLIC", false}}) {
    // The privacy is changed before the screen opens, because the label and picture are checked as
    // the screen first shows them.
    own->Privacy = privacy;
    auto& screen = OpenGuildUI(Common::GuildMemberStatus::Leader);
    EXPECT_EQ(screen.privacyButtonLabel->Text, text) << static_cast<int>(privacy);
    EXPECT_EQ(screen.privacyButtonImage->Picture, locked ? screen.privacyButtonSpriteOn : screen.privacyButtonSpriteOff)
        << static_cast<int>(privacy);
    if (privacy == Common::GuildPrivacy::InviteOnly) {
      app.Step(10);
      app.SaveScreenshot("guild_page_invite_only");
    }
    screen.Close();
    app.Step(20);
  }
}

// The button sends the opposite of the current privacy and leaves the record alone until the reply
// comes. If it switched first and ignored the refusal, the second tap would send Public instead of
// InviteOnly.
TEST_F(GuildScreensTest, APrivacyChangeIsTakenOnlyWhenTheServerAgrees) {
  auto& screen = OpenGuildUI(Common::GuildMemberStatus::Leader);
  EXPECT_EQ(screen.privacyButtonLabel->Text, "PUBLIC");
  http.Script({409, R"({"title":"No","message":"Not now."})"});
  app.Tap("Privacy");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(screen.CurrentPrivacy(), Common::GuildPrivacy::Public);
  EXPECT_EQ(own->Privacy, Common::GuildPrivacy::Public);
  EXPECT_EQ(screen.privacyButtonLabel->Text, "PUBLIC") << "a refused change leaves the button as it was";
  // An alert raised by the refusal would lie over the screen and could take the next tap, so it is
  // dismissed first.
  if (ui->CurrentAlert()) ui->DismissAlert();
  app.Step(20);
  http.Script({200, Ok()});
  app.Tap("Privacy");
  ASSERT_TRUE(Settle());
  auto requests = http.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(Json::Parse(requests[0].Body)["privacy"].AsString(), "InviteOnly");
  EXPECT_EQ(Json::Parse(requests[1].Body)["privacy"].AsString(), "InviteOnly") << "the refused value is sent again";
  EXPECT_EQ(own->Privacy, Common::GuildPrivacy::InviteOnly);
  EXPECT_EQ(screen.privacyButtonImage->Picture, screen.privacyButtonSpriteOn);
  EXPECT_EQ(screen.privacyButtonLabel->Text, "INVITE ONLY");
}

TEST_F(GuildScreensTest, TheInfoScreenOffersWhatThePrivacyAllows) {
  JoinAs(own, Common::GuildMemberStatus::Member);
  // Init asks for the guild's members, so their reply is queued before it. Each opened screen
  // costs one request.
  auto open = [&](const std::shared_ptr<Common::Guild>& guild, int members) -> GuildInfoUI& {
    auto& info = ui->SpawnPopup<GuildInfoUI>(GuildInfoUI::Template);
    Json list = Json::MakeArray();
    for (int i = 0; i < members; ++i)
      list.Push(MemberJson(100 + i, "Mate " + std::to_string(i), guild->Id, i ? 1 : 100));
    Reply(list);
    info.Init(guild);
    EXPECT_TRUE(Settle());
    app.Step(3);
    return info;
  };
  auto& mine = open(own, 3);
  EXPECT_FALSE(mine.joinButton->GetNode().ActiveSelf()) << "no join on the player's own guild";
  mine.Close();
  app.Step(20);
  // Both the guild record and the member list are made with 30, at which point the button stays
  // visible but is disabled, even though the guild is public.
  auto& full = open(MakeGuild(20, "Crowded", Common::GuildPrivacy::Public, 30), 30);
  EXPECT_EQ(full.joinButtonLabel->Text, "Guild Full");
  EXPECT_FALSE(full.joinButton->Interactable());
  full.Close();
  app.Step(20);
  auto& closed = open(MakeGuild(21, "Azure Circle", Common::GuildPrivacy::InviteOnly), 4);
  EXPECT_EQ(closed.joinButtonLabel->Text, "Request Invite");
  EXPECT_EQ(closed.guildMembersContainer->ChildCount(), 4u);
  app.Step(10);
  app.SaveScreenshot("guild_info");
  app.Tap("Join");
  ASSERT_NE(ui->CurrentAlert(), nullptr) << "a player in a guild is asked first";
  EXPECT_EQ(ui->CurrentAlert()->title->Text, "Are You Sure?");
  app.Tap("CANCEL");
  app.Step(20);
  // The three requests are the member lists of the three screens opened above. The join itself was
  // never sent.
  EXPECT_EQ(http.Requests().size(), 3u) << "cancelling sends nothing";
}

TEST_F(GuildScreensTest, AProvisionalPlayerJoinsAPublicGuildAtOnceAndIsOfferedNotificationsOnce) {
  // The notification offer at the end is a popup from the town code, so the town's components are
  // registered before the join can spawn it.
  RegisterTownComponents();
  // Membership in a guild with Provisional privacy is what makes the player provisional here. Even
  // as its leader, the player may leave it without being asked.
  JoinAs(MakeGuild(3, "Wanderers", Common::GuildPrivacy::Provisional), Common::GuildMemberStatus::Leader);
  Recorder joined(GuildMembershipUI::JoinedGuildEvent);
  int managerJoins = 0;
  // Only the address of this variable matters: it identifies the subscriber to the delegate.
  int owner = 0;
  GuildManager::Running()->JoinedGuildEvent.Add(
      Delegate<const JoinedGuildEventArgs&>::Of(&owner, [&](const JoinedGuildEventArgs&) { ++managerJoins; }));
  auto target = MakeGuild(30, "Meadow Lanterns", Common::GuildPrivacy::Public);
  auto& info = ui->SpawnPopup<GuildInfoUI>(GuildInfoUI::Template);
  // The handle turns false once the screen is destroyed. The plain reference could not be used to
  // check that.
  auto handle = Platform::HandleOf(&info);
  Reply(Json(Json::Array{MemberJson(40, "Bramble", 30, 100)}));
  info.Init(target);
  ASSERT_TRUE(Settle());
  // The reply is a membership, a guild with a status, and becomes the player's own: the guild id
  // changes from 3 to 30.
  Json reply =
      Json(Json::Object{{"Guild", Json(Json::Object{{"Id", 30}, {"Name", "Meadow Lanterns"}})}, {"Status", 1}});
  Reply(reply);
  app.Tap("Join");
  EXPECT_EQ(ui->CurrentAlert(), nullptr) << "no question for a Provisional player";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(http.Requests().back().Target, "/guilds/30/join");
  EXPECT_EQ(http.Requests().back().Body, "{}");
  EXPECT_EQ(player->GuildId(), 30u);
  // The screen's event and the manager's event are separate, and one join must raise each of them
  // exactly once.
  EXPECT_EQ(joined.heard.size(), 1u);
  EXPECT_EQ(managerJoins, 1);
  app.Step(20);
  EXPECT_FALSE(handle) << "the info screen closes";
  auto tips = scene.FindAll<TutorialMessagePopup>(true);
  ASSERT_EQ(tips.size(), 1u) << "the push notification offer";
  EXPECT_EQ(tips[0]->titleLabel->Text, "Notifications");
  bool prompted = false;
  GuildLinks::PromptForPushPermission = [&] { prompted = true; };
  // The reply lists the tips the player has seen and replaces the player's own list, which is why
  // the new tip is found at its end.
  http.Script({200, Data(Json(Json::Array{"tutorial_tip_push_notifications"}))});
  tips[0]->OnButtonClick();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(prompted);
  // The link outlives the test while the lambda refers to a local variable, so it is emptied
  // before that variable goes out of scope.
  GuildLinks::PromptForPushPermission = {};
  ASSERT_TRUE(player->TutorialTipsState);
  EXPECT_EQ(player->TutorialTipsState->back(), "tutorial_tip_push_notifications");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
