// A guild's life by taps against the local server: the player founds an invite-only guild from the town's chat
// pop-out, with a non-Latin name holding markup and a very long description; another player asks to join and is
// find it and is approved, writes in the chat, and is promoted, demoted and removed. Names and messages show as
// written. The other player moves through the server's REST interface, as its own device would.
#include <gtest/gtest.h>

#include "client/framework/config/device_utils.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/ui_manager.h"
#include "client/guild/chat_popout.h"
#include "client/guild/guild_chat_panel.h"
#include "client/guild/guild_management_popup.h"
#include "client/guild/guild_member_requests_popup.h"
#include "client/guild/guild_membership_ui.h"
#include "client/guild/guild_roster_ui.h"
#include "client/guild/guild_ui.h"
#include "client/session/game_controller.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/label.h"
#include "rest_account.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

constexpr const char* kFounderDevice = "guild-founder-device";
const std::string kGuildName = "Совы <i>Ночи</i>";
const std::string kMateName = "Бьорн <b>7</b>";
const std::string kLongDescription =
    "We meet at dusk by the old mill and ride out together; newcomers are welcome, veterans are cherished, and "
    "everyone shares the loot fairly. Bring a friend, a torch and a good story for the fire afterwards!";

class GuildJourneyTest : public RoadFixture {
 protected:
  void BeforeLaunch() override {
    founderId = RestAccount::Hero(*server, kFounderDevice, "Ayla", 3, 1000).Id;
    mate = std::make_unique<RestAccount>(server->Url(), "guild-mate-device");
    mate->SignIn(kMateName);
    DeviceUtils::SetCachedDeviceId(kFounderDevice);
  }

  static std::shared_ptr<Common::Player> Me() { return GameController::GetPlayer(); }
  static std::shared_ptr<Common::Guild> MyGuild() {
    auto guild = Me() ? Me()->Guild() : nullptr;
    return guild && guild != Common::Guild::Empty() ? guild : nullptr;
  }
  ChatPopout* Popout() { return Open<ChatPopout>(); }
  void OpenPopout() {
    if (!Popout()->Opened()) app->Tap(*Popout()->GetNode().FindChild("Handle"));
    ASSERT_TRUE(Until([&] { return Popout()->Opened(); }, 60));
    app->Step(15);
  }
  // The mate's status in the guild as the server keeps it: 0 none, 1 member, 50 officer, 100 leader.
  int MateStatus() {
    Json members = mate->Get(fmt::format("guilds/{}/members", MyGuild()->Id));
    for (const Json& member : members.AsArray())
      if (member["Id"].AsInt64() == mate->Id) return member["GuildMembership"]["Status"].AsInt();
    return 0;
  }
  GuildMemberEntry* RosterRowOf(int64_t playerId) {
    for (auto* row : app->GetScene().FindAll<GuildMemberEntry>())
      if (row->GetPlayer() && static_cast<int64_t>(row->GetPlayer()->Id) == playerId) return row;
    return nullptr;
  }

  int64_t founderId = 0;
  std::unique_ptr<RestAccount> mate;
};

TEST_F(GuildJourneyTest, AFoundedGuildTakesAMateWhoChatsAndIsPromotedAndDemoted) {
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached";
  app->Step(30);
  ASSERT_NE(Popout(), nullptr) << "the town's HUD has the guild chat's pop-out";

  // Founding, from the pop-out's guild button: the guild screen leads a player without a guild to the form.
  OpenPopout();
  app->Tap(*Popout()->guildInfoButtonGO);
  ASSERT_TRUE(Until([] { return Open<GuildUI>() != nullptr; })) << "the guild screen did not open";
  app->Step(20);
  app->Tap(*Open<GuildUI>()->GetNode().FindChild("Panel/ChangeGuild"));
  GuildMembershipUI* membership = nullptr;
  ASSERT_TRUE(Until([&] { return (membership = Open<GuildMembershipUI>()) != nullptr; }));
  app->Step(20);
  Platform::Node& panel = *membership->GetNode().FindChild("Panel");
  app->Tap(*panel.FindChild("Tabs/CreateTab"));
  app->Step(10);
  Platform::Node& form = *panel.FindChild("Pages/CreatePanel");
  app->Tap(*form.FindChild("NameField"));
  app->Type(kGuildName);
  app->Tap(*form.FindChild("DescriptionField"));
  app->Type(kLongDescription);
  app->Tap(*form.FindChild("Privacy"));
  app->Step(20);
  Shot("town_guild_create");
  app->Tap(*form.FindChild("Create"));
  ASSERT_TRUE(Until([] { return MyGuild() && MyGuild()->Name == kGuildName; })) << "the guild was not founded";
  EXPECT_EQ(MyGuild()->Privacy, Common::GuildPrivacy::InviteOnly);
  EXPECT_EQ(Me()->GuildMembership->Status, Common::GuildMemberStatus::Leader);
  ASSERT_TRUE(Until([] { return Open<GuildMembershipUI>() == nullptr; }));
  ASSERT_TRUE(Until([&] { return Shown(Popout()->guildNameLabel) == kGuildName; }, 120))
      << "the pop-out shows the new guild's name as written: " << Shown(Popout()->guildNameLabel);
  OpenPopout();
  Shot("town_guild_chat_popout");

  // The mate finds the guild by its name and asks; the leader approves from the guild screen's requests.
  Json found = mate->Post("guilds/search", Json(Json::Object{{"searchString", Json("Совы")}}));
  bool listed = false;
  for (const Json& guild : found["Guilds"].IsArray() ? found["Guilds"].AsArray() : Json::Array{})
    listed = listed || guild["Id"].AsInt64() == static_cast<int64_t>(MyGuild()->Id);
  EXPECT_TRUE(listed) << "the search does not find the new guild: " << found.Dump();
  mate->Post(fmt::format("guilds/{}/request_membership", MyGuild()->Id), Json(Json::Object{{"note", Json("")}}));
  app->Tap(*Popout()->guildInfoButtonGO);
  ASSERT_TRUE(Until([] { return Open<GuildUI>() != nullptr; }));
  app->Step(20);
  Shot("town_guild_screen");
  app->Tap(*Open<GuildUI>()->GetNode().FindChild("Panel/Requests"));
  GuildMembershipRequestEntry* request = nullptr;
  ASSERT_TRUE(Until([&] { return (request = Open<GuildMembershipRequestEntry>()) != nullptr; }))
      << "the mate's request is not listed";
  ASSERT_TRUE(request->GetPlayer());
  EXPECT_EQ(request->GetPlayer()->Name(), kMateName);
  app->Step(20);
  Shot("town_guild_requests");
  app->Tap(*request->GetNode().FindChild("Approve"));
  ASSERT_TRUE(Until([&] { return Open<GuildMembershipRequestEntry>() == nullptr; })) << "the row stays";
  EXPECT_EQ(MateStatus(), 1) << "the mate is a member";
  UIManager::Instance()->DismissAll();
  app->Step(20);

  // The mate writes; the leader's chat lists it as written.
  const std::string message = "<color=red>Привет</color> 你好 {0} <sprite name=\"gem\">";
  mate->Post("guilds/message", Json(Json::Object{{"message", Json(message)}}));
  OpenPopout();
  ChatMessageEntry* line = nullptr;
  ASSERT_TRUE(Until([&] {
    line = nullptr;
    for (auto* row : app->GetScene().FindAll<ChatMessageEntry>())
      if (Shown(row->messageLabel) == message) line = row;
    return line != nullptr;
  })) << "the mate's message does not show as written";
  EXPECT_EQ(Shown(line->authorLabel), kMateName);
  app->Step(20);
  Shot("town_guild_chat");

  // The roster: promote, then demote. A leader promotes a member at once and demotes unasked: no alert.
  app->Tap(*Popout()->guildRosterButtonGO);
  ASSERT_TRUE(Until([&] { return Open<GuildRosterUI>() && RosterRowOf(mate->Id); })) << "the mate is not listed";
  app->Step(20);
  Shot("town_guild_roster");
  auto manage = [&](const char* button) {
    app->Tap(RosterRowOf(mate->Id)->GetNode());
    ASSERT_TRUE(Until([] { return Open<GuildManagementPopup>() != nullptr; }, 120));
    app->Step(15);
    app->Tap(*Open<GuildManagementPopup>()->GetNode().FindChild(std::string("Panel/") + button));
  };
  manage("Promote");
  ASSERT_TRUE(Until([&] { return MateStatus() == 50; })) << "the mate was not promoted";
  ASSERT_TRUE(Until([&] { return Open<GuildManagementPopup>() == nullptr && RosterRowOf(mate->Id); }));
  manage("Demote");
  ASSERT_TRUE(Until([&] { return MateStatus() == 1; })) << "the mate was not demoted";
  app->Step(20);
  Shot("town_guild_roster_after_demotion");

  // Removal is asked first; the row goes at once and the server moves the mate out of the guild.
  ASSERT_TRUE(Until([&] { return Open<GuildManagementPopup>() == nullptr && RosterRowOf(mate->Id); }));
  app->Tap(RosterRowOf(mate->Id)->GetNode());
  ASSERT_TRUE(Until([] { return Open<GuildManagementPopup>() != nullptr; }, 120));
  app->Step(15);
  app->Tap(*Open<GuildManagementPopup>()->GetNode().FindChild("Panel/Kick"));
  // Frames without answering alerts: the confirmation is tapped as the player would.
  BaseAlert* confirm = nullptr;
  for (int frame = 0; frame < 120 && !confirm; ++frame) {
    app->Step();
    confirm = UIManager::Instance()->CurrentAlert();
  }
  ASSERT_NE(confirm, nullptr) << "removing a member is not asked first";
  app->Step(20);
  Shot("town_guild_kick_confirm");
  app->Tap(*confirm->GetNode().FindChild("Panel/Buttons/Ok"));
  ASSERT_TRUE(Until([&] { return RosterRowOf(mate->Id) == nullptr; })) << "the removed mate's row stays";
  ASSERT_TRUE(Until([&] { return MateStatus() == 0; })) << "the server kept the mate in the guild";

  EXPECT_TRUE(alertsSeen.empty()) << "only the removal asks, and it was answered by a tap: "
                                  << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
