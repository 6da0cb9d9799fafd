// Finding and founding a guild: the search panel with its rows and the founding form, driven by taps against a
// scripted server.
#include <gtest/gtest.h>

#include "client/guild/guild_info_ui.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_membership_ui.h"
#include "common/data/resource_definition.h"
#include "common/player/player_resource.h"
#include "guild_fixture.h"
#include "platform/text/text_layout.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Client::Testing {
namespace {

struct GuildMembershipTest : GuildFixture {
  static Json GuildJson(uint32_t id, const std::string& name, int privacy, int members, const char* banner) {
    return Json(Json::Object{{"Id", id},
                             {"Name", name},
                             {"Description", "Hello"},
                             {"Privacy", privacy},
                             {"MemberCount", members},
                             {"banner", banner}});
  }
  // The four guilds cover the cases a row must handle: a plain name, the second privacy value, a
  // name with markup, and a name outside ASCII in a guild with 30 members.
  Json Guilds() {
    return Json(Json::Object{
        {"Guilds", Json(Json::Array{GuildJson(1, "The Ember Wardens", 0, 4, "banner_crimson_sword"),
                                    GuildJson(2, "Azure Circle", 1, 3, "banner_azure_star"),
                                    GuildJson(3, "<color=red>Mossbark</color> Rangers", 0, 2, "banner_emerald_tree"),
                                    GuildJson(4,
                                              "\xD0\x9B\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8B\xD0\xB5 "
                                              "\xD0\xB2\xD0\xBE\xD0\xBB\xD0\xBA\xD0\xB8",
                                              0, 30, "banner_gold_crown")})}});
  }
  // The screen searches as soon as it opens, so the reply is scripted before the spawn. That
  // search is also the first recorded request, which later counts have to include.
  GuildMembershipUI& Open() {
    Reply(Guilds());
    auto& screen = ui->SpawnUIScreen<GuildMembershipUI>(GuildMembershipUI::Template);
    EXPECT_TRUE(Settle());
    app.Step(3);
    return screen;
  }
  // Dereferenced without a check, so a test must have called Open first.
  JoinGuildPanel& Search() { return *scene.FindFirst<JoinGuildPanel>(); }
  CreateGuildPanel& Form() { return *scene.FindFirst<CreateGuildPanel>(true); }
  size_t Rows() { return scene.FindAll<GuildEntry>().size(); }
  // Replaces the player's whole resource map, so afterwards the player holds this one resource and
  // no other.
  void Give(const char* resource, int quantity) {
    auto resources = std::make_shared<Common::Player::ResourceMap>();
    auto balance = std::make_shared<Common::PlayerResource>(
        FromJson<Common::PlayerResource>(Json(Json::Object{{"definitionId", resource}, {"Quantity", quantity}})));
    resources->Set(resource, balance);
    player->SetResources(resources);
  }
};

TEST_F(GuildMembershipTest, OpeningListsEveryGuildAndTheSameSearchIsNotSentTwice) {
  auto& screen = Open();
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(http.Requests()[0].Target, "/guilds/search");
  EXPECT_EQ(Json::Parse(http.Requests()[0].Body)["searchString"].AsString(), "");
  ASSERT_EQ(Rows(), 4u);
  // Shown with its tags, so a guild cannot colour its own row.
  EXPECT_EQ(scene.FindAll<GuildEntry>()[2]->nameLabel->ShownText(), "<color=red>Mossbark</color> Rangers");
  EXPECT_EQ(TextAt(scene.FindAll<GuildEntry>()[3]->GetNode(), "Members/Value"), "30/30");
  app.Step(10);
  app.SaveScreenshot("guild_search");

  // The opening search already used the empty text, and its result is still listed.
  Search().SearchForGuilds();
  EXPECT_EQ(manager.ActiveRequestCount(), 0u) << "the empty text again";
  Search().searchField->SetText("azure");
  // The failure answers the search for "azure", so the same text can be tried again below.
  http.Script({500, R"({"title":"Oops","message":"Try later."})"});
  Search().SearchForGuilds();
  ASSERT_TRUE(Settle());
  // A failed request may raise an alert, which is closed before the test goes on.
  if (ui->CurrentAlert()) ui->DismissAlert();
  EXPECT_EQ(Rows(), 4u) << "a failed search changes nothing";
  // The current text changes only when a search succeeds. If it were set on sending, the retry
  // would look like a repeat and would never go out.
  EXPECT_EQ(Search().CurrentSearchString(), "");
  Reply(Json(Json::Object{{"Guilds", Json(Json::Array{GuildJson(2, "Azure Circle", 1, 3, "banner_azure_star")})}}));
  Search().SearchForGuilds();
  ASSERT_TRUE(Settle());
  app.Step(2);
  EXPECT_EQ(Rows(), 1u) << "the same text is sent again after a failure";
  EXPECT_EQ(Search().CurrentSearchString(), "azure");
  (void)screen;
}

TEST_F(GuildMembershipTest, ARowOpensTheGuildAndJoiningFromThereClosesBothScreens) {
  auto& screen = Open();
  // The join destroys the screen, so its end is read from a handle and not from the reference.
  auto membership = Platform::HandleOf(&screen);
  // Answers the member list that the guild's screen asks for when a row is tapped; the join gets
  // its own reply below.
  Reply(Json(Json::Array{MemberJson(30, "Rurik", 1, 100)}));
  app.Tap(scene.FindAll<GuildEntry>()[0]->GetNode());
  ASSERT_TRUE(Settle());
  auto* info = scene.FindFirst<GuildInfoUI>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetGuild()->Id, 1u);
  // The answer carries the guild with 5 members instead of 4, as the server counts the new one.
  Reply(Json(Json::Object{{"Guild", GuildJson(1, "The Ember Wardens", 0, 5, "banner_crimson_sword")}, {"Status", 1}}));
  app.Tap("Join Guild");
  ASSERT_TRUE(Settle());
  app.Step(20);
  EXPECT_EQ(scene.FindFirst<GuildInfoUI>(), nullptr);
  EXPECT_FALSE(membership) << "the membership screen closes on the join";
  EXPECT_EQ(player->GuildId(), 1u);
}

TEST_F(GuildMembershipTest, TheFormNeedsANameAndFoundsWithResourcesOrWithGems) {
  auto& screen = Open();
  app.Tap("CreateTab");
  app.Step(3);
  EXPECT_EQ(Form().createButtonLabel->Text, "Create Guild\n1,000 <sprite name=\"gold\">");
  EXPECT_FALSE(Form().createButton->Interactable()) << "no name yet";
  // Spaces alone do not count as a name, so the button stays off.
  Form().nameInputField->SetText("   ");
  EXPECT_FALSE(Form().createButton->Interactable());
  Form().nameInputField->SetText("Night Owls");
  EXPECT_TRUE(Form().createButton->Interactable());
  Form().descriptionInputField->SetText("We fly at dusk.");
  EXPECT_EQ(Form().privacyButtonLabel->Text, "PUBLIC");
  app.Tap("Privacy");
  EXPECT_EQ(Form().CurrentPrivacy(), Common::GuildPrivacy::InviteOnly);
  EXPECT_EQ(Form().privacyButtonLabel->Text, "INVITE ONLY");
  // The picture is compared with the panel's own "on" sprite, so the check holds whichever image
  // that is.
  EXPECT_EQ(Form().privacyButtonImage->Picture, Form().privacyButtonSpriteOn);
  app.Step(10);
  app.SaveScreenshot("guild_create");

  // 10 gold against a price of 1,000 leads to the offer to pay with gems.
  Give("gold", 10);
  app.Tap("Create");
  ASSERT_NE(ui->CurrentAlert(), nullptr) << "too little gold: pay with gems?";
  EXPECT_EQ(ui->CurrentAlert()->title->Text, "Not Enough Resources");
  app.Tap("CANCEL");
  app.Step(20);
  // The one request is the search made on opening.
  EXPECT_EQ(http.Requests().size(), 1u) << "cancelling sends nothing";

  int joins = 0;
  int owner = 0;
  // Both listeners are added before the founding is confirmed, as they hear nothing that was
  // raised earlier. One follows the manager's join event, the other the screen's own event.
  GuildManager::Running()->JoinedGuildEvent.Add(
      Delegate<const JoinedGuildEventArgs&>::Of(&owner, [&](const JoinedGuildEventArgs&) { ++joins; }));
  Recorder created(GuildMembershipUI::CreatedGuildEvent);
  auto handle = Platform::HandleOf(&screen);
  // The answer brings the new guild, the rank and the gem balance of 7; the player's record must
  // take over all three.
  Reply(Json(Json::Object{
      {"Guild", GuildJson(50, "Night Owls", 1, 1, "banner_crimson_sword")},
      {"Status", "Leader"},
      {"PlayerResources", Json(Json::Object{{"gem", Json(Json::Object{{"definitionId", "gem"}, {"Quantity", 7}})}})}}));
  // The player still has 10 gold, so the same alert returns; this time it is confirmed.
  app.Tap("Create");
  ASSERT_NE(ui->CurrentAlert(), nullptr);
  app.Tap(*ui->CurrentAlert()->okButtonGO);
  ASSERT_TRUE(Settle());
  app.Step(20);
  // The last request is the founding one, after the search.
  Json body = Json::Parse(http.Requests().back().Body);
  EXPECT_EQ(body["name"].AsString(), "Night Owls");
  EXPECT_EQ(body["privacy"].AsString(), "InviteOnly");
  EXPECT_EQ(body["bannerDefId"].AsString(), "banner_crimson_sword");
  // Set because the alert was confirmed; the cancelled attempt sent no request at all.
  EXPECT_TRUE(body["withGems"].AsBool());
  EXPECT_EQ(player->GuildId(), 50u);
  EXPECT_EQ(player->GuildMembership->Status, Common::GuildMemberStatus::Leader);
  EXPECT_EQ(player->Gems(), 7);
  EXPECT_EQ(created.heard.size(), 1u);
  EXPECT_EQ(joins, 1) << "the chat follows the new guild at once";
  EXPECT_FALSE(handle) << "the screen closes";
}

TEST_F(GuildMembershipTest, ALongMarkedUpOrNonLatinDescriptionShowsAsTypedInsideItsField) {
  Open();
  app.Tap("CreateTab");
  app.Step(3);
  Platform::TextField& field = *Form().descriptionInputField;
  // The label that draws the field's text, so its layout tells what is really visible.
  Platform::Label& shown = *field.TextLabel;
  const std::string texts[] = {
      std::string(200, 'W'),
      "<size=90><color=red>Loud</color></size> <sprite name=\"gem\"> <b>bold</b> </noparse> &lt; <i>unclosed",
      "\xD0\x9D\xD0\xBE\xD1\x87\xD0\xBD\xD1\x8B\xD0\xB5 \xD1\x81\xD0\xBE\xD0\xB2\xD1\x8B "
      "\xE5\xA4\x9C\xE3\x81\xAE\xE3\x83\x95\xE3\x82\xAF\xE3\x83\xAD\xE3\x82\xA6\xE5\x9B\xA3 "
      "\xD9\x84\xD9\x86\xD9\x84\xD8\xAA\xD9\x82\xD9\x8A",
      "We meet at dusk by the old oak on the hill, hunt the night's monsters until the bell tolls and share "
      "every chest we win. Newcomers welcome; bring a torch, a friend and a very good story for the fire.",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    field.SetText(text);
    // Each text is checked at rest and then while edited, in this order, because focus adds the
    // caret "|" to the shown text and so needs a little more room.
    for (bool focused : {false, true}) {
      if (focused) field.Focus();
      app.Step(2);
      EXPECT_EQ(shown.ShownText(), focused ? text + "|" : text) << "shown literally";
      const Platform::TextLayout& layout = shown.Layout();
      EXPECT_FALSE(layout.Overflows) << "the text runs out of its field";
      // Glyphs may stick out by 1 unit on each side to allow for rounding. In a field 300 wide, a
      // glyph 10 wide passes at X 291, where it ends at 301, and fails at 292.
      Platform::Rect box = shown.GetRect()->LocalRect();
      for (const auto& quad : layout.Quads)
        ASSERT_TRUE(quad.X >= -1 && quad.X + quad.Width <= box.Width + 1 && quad.Y >= -1 &&
                    quad.Y + quad.Height <= box.Height + 1)
            << "a glyph at " << quad.X << "," << quad.Y << " lies outside the field";
    }
    // Ends the editing so that the next text starts its first pass without a caret.
    field.EndEdit();
  }

  // Line after line typed: the field takes what it can show and no more.
  field.SetText("");
  // Typing goes to the focused field, so this comes before app.Type.
  field.Focus();
  std::string typed;
  for (int line = 1; line <= 30; ++line) typed += "Rule " + std::to_string(line) + ": no dragons\n";
  app.Type(typed.substr(0, 200));
  app.Step(2);
  EXPECT_FALSE(shown.Layout().Overflows) << "the typed lines run out of the field";
  EXPECT_FALSE(field.Text().empty());
  EXPECT_LT(field.Text().size(), 200u) << "every line was taken";
  // Fewer than 200 characters shows that the field refused some. This check adds that it kept an
  // unbroken beginning and did not drop a piece from the middle.
  EXPECT_TRUE(typed.starts_with(field.Text())) << "what was taken is the start of what was typed";
  field.EndEdit();
  field.SetText(texts[3]);
  app.Step(3);
  app.SaveScreenshot("guild_create_long_description");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
