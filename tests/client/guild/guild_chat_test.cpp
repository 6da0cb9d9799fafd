// The guild chat: the pop-out's header, count and keyboard, the chat list with its own and others' rows, the
// input popup, and the call-for-help banner.
#include <gtest/gtest.h>

#include "client/framework/utils/scene_object_utils.h"
#include "client/guild/chat_popout.h"
#include "client/guild/guild_chat_panel.h"
#include "client/guild/guild_dungeon_notification.h"
#include "client/guild/guild_manager.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "guild_fixture.h"
#include "platform/text/screen_keyboard.h"

namespace Orrindel::Client::Testing {
namespace {

struct GuildChatTest : GuildFixture {
  GuildManager* guild = nullptr;
  void SetUp() override {
    // The base set-up runs first because it registers the guild components and sets the tuning and
    // the links to the player and the server.
    GuildFixture::SetUp();
    guild = GuildManager::Running();
  }
  ChatPopout& OpenPopout() {
    auto& popout = ui->SpawnPrefab<ChatPopout>(ChatPopout::Template);
    app.Step(2);
    return popout;
  }
  // The entry travels as JSON text inside the push, not as a nested object, hence the Dump. The
  // date is the present moment, which is why a row built from it can be expected to read "Just
  // Now".
  static Json Chat(uint32_t author, const std::string& name, const std::string& text) {
    Json message = Json(Json::Object{{"Message", text},
                                     {"CreatedAt", DateTime::UtcNow().ToIso8601()},
                                     {"Player", Json(Json::Object{{"Id", author}, {"Name", name}})}});
    return Json(Json::Object{{"entry", message.Dump()}});
  }
  // The whole record is one JSON string value, so the receiver has to parse it a second time. The
  // instance is a dungeon id, a backtick and a suffix.
  static Json Mate(uint32_t id, const std::string& name, const std::string& instance) {
    return Json(
        Json(Json::Object{{"Player", Json(Json::Object{{"Id", id}, {"Name", name}})}, {"DungeonInstanceId", instance}})
            .Dump());
  }
};

TEST_F(GuildChatTest, TheKeyboardsTextIsTrimmedAndFilteredBeforeItIsSent) {
  struct Case {
    std::string typed, sent;
  };
  // Outer spaces go, and control characters go from the middle as well: a, tab, b, \x01, c becomes
  // "abc". Markup stays untouched. The literal is split before the c because "\x01c" would be read
  // as a single hex escape.
  for (const Case& c : {Case{"  hello  ", "hello"},
                        Case{"a\tb\x01"
                             "c",
                             "abc"},
                        Case{"\xE2\x80\x83\xE4\xBD\xA0\xE5\xA5\xBD!", "\xE4\xBD\xA0\xE5\xA5\xBD!"},
                        Case{"<b>hi</b> = 1/2", "<b>hi</b> = 1/2"}, Case{"\x01\x02", ""}, Case{"e\xCC\x81", "e"}})
    EXPECT_EQ(ChatPopout::FilterMessage(c.typed), c.sent) << c.typed;

  JoinAs(MakeGuild(12, "Owls", Common::GuildPrivacy::Public), Common::GuildMemberStatus::Member);
  auto& popout = OpenPopout();
  popout.OpenChatKeyboard();
  app.Type("   \x01   ");
  app.PressKey(SDLK_RETURN);
  app.Step(2);
  // Counts what the request manager has in flight, so a message that was wrongly sent shows here
  // even before the server has recorded it.
  EXPECT_EQ(manager.ActiveRequestCount(), 0u) << "nothing left to send";
  popout.OpenChatKeyboard();
  app.Type("hi there");
  app.PressKey(SDLK_ESCAPE);
  app.Step(2);
  EXPECT_EQ(manager.ActiveRequestCount(), 0u) << "a cancelled keyboard sends nothing";
  // The reply has to be scripted before Return sends the message, as the request is answered while
  // the frames run.
  http.Script({200, Ok()});
  popout.OpenChatKeyboard();
  app.Type("  well met  ");
  app.PressKey(SDLK_RETURN);
  ASSERT_TRUE(Run([&] { return http.Requests().size() == 1; }));
  EXPECT_EQ(Json::Parse(http.Requests()[0].Body)["message"].AsString(), "well met");
}

TEST_F(GuildChatTest, TheHeaderFollowsTheGuildAndItsPrivacy) {
  // Opened before the player has a guild, so that one pop-out passes through all three states: no
  // guild, Provisional leader, plain member.
  auto& popout = OpenPopout();
  EXPECT_EQ(popout.guildNameLabel->Text, "No Guild");
  EXPECT_FALSE(popout.guildChatButtonGO->ActiveSelf());
  EXPECT_FALSE(popout.guildRosterButtonGO->ActiveSelf());
  EXPECT_FALSE(popout.guildStatusIcon->GetNode().ActiveSelf());
  ASSERT_TRUE(popout.noGuildHintGO);
  EXPECT_TRUE(popout.noGuildHintGO->ActiveSelf()) << "a player without a guild sees an empty list and no word why";

  JoinAs(MakeGuild(3, "Wanderers", Common::GuildPrivacy::Provisional), Common::GuildMemberStatus::Leader);
  // JoinAs changes the player's record directly, so the header is refreshed by hand here. The push
  // to OnJoin further down needs no such call: the header has to follow it by itself.
  popout.UpdateUI();
  EXPECT_TRUE(popout.guildChatButtonGO->ActiveSelf());
  EXPECT_FALSE(popout.guildRosterButtonGO->ActiveSelf()) << "no roster for a Provisional guild";
  EXPECT_FALSE(popout.noGuildHintGO->ActiveSelf()) << "a member is still told to join a guild";

  Json joined = Json::MakeObject();
  joined.Set("guild", Json(Json::Object{{"Id", 12}, {"Name", "Owls <sprite name=gem>"}, {"Privacy", 0}}).Dump());
  joined.Set("chatEntries", Json::MakeArray());
  joined.Set("dungeonInstances", Json::MakeArray());
  guild->OnJoin({joined});
  // ShownText is what the label displays once markup is resolved, while Text is its source; a name
  // that was taken as markup would lose its tag here.
  EXPECT_EQ(popout.guildNameLabel->ShownText(), "Owls <sprite name=gem>") << "shown literally, no sprite";
  EXPECT_TRUE(popout.guildRosterButtonGO->ActiveSelf());
  EXPECT_FALSE(popout.guildStatusIcon->GetNode().ActiveSelf()) << "a member has no rank icon";
}

TEST_F(GuildChatTest, MessagesAreCountedOnlyWhileClosedAndListedWithTheirOwnRows) {
  JoinAs(MakeGuild(12, "Night Owls", Common::GuildPrivacy::Public), Common::GuildMemberStatus::Officer);
  // The history arrives before the pop-out exists, so its two entries are not among the new
  // messages: only the three pushes below count.
  guild->OnHandshakeAcknowledged(
      {Json(Json::Array{Chat(8, "Bram", "Evening, all."), Chat(7, "Ayla", "Hello!")}), Json::MakeArray()});
  auto& popout = OpenPopout();
  for (const char* text : {"one", "two", "three"}) guild->OnChatReceive({Chat(9, "Cass", text)});
  EXPECT_EQ(popout.NewMessages(), 3);
  EXPECT_TRUE(popout.messagesNotificationDot->GetNode().ActiveSelf());
  app.Step(5);
  app.SaveScreenshot("guild_chat_closed");

  app.Tap("Handle");
  app.Step(20);
  EXPECT_TRUE(popout.Opened());
  EXPECT_EQ(popout.NewMessages(), 0);
  auto* panel = scene.FindFirst<GuildChatPanel>();
  ASSERT_NE(panel, nullptr);
  // Two entries of history and three pushes, all received before the list was on screen.
  EXPECT_EQ(panel->chatMessageContainer->ChildCount(), 5u) << "the list starts complete";
  guild->OnChatReceive({Chat(7, "Ayla", "Shall we raid the crypt? " + std::string("<size=120>big</size>"))});
  // This entry has neither a player nor a date, and must still get a row with both labels left
  // empty.
  guild->OnChatReceive({Json(Json::Object{{"entry", Json(Json::Object{{"Message", "from nowhere"}}).Dump()}})});
  EXPECT_EQ(popout.NewMessages(), 0) << "nothing counts while open";
  app.Step(10);
  ASSERT_EQ(panel->chatMessageContainer->ChildCount(), 7u);
  auto rows = panel->chatMessageContainer->FindAllDown<ChatMessageEntry>();
  // Rows stand in order of arrival. Index 0 is Bram's entry and index 1 is Ayla's, whose id 7 is
  // the local player's, so just the latter uses the "You" row. Indexes 5 and 6 are the two
  // messages pushed while the list was open.
  EXPECT_EQ(rows[1]->GetNode().Name(), "ChatMessageYou");
  EXPECT_EQ(rows[0]->GetNode().Name(), "ChatMessageThem");
  EXPECT_EQ(rows[5]->messageLabel->ShownText(), "Shall we raid the crypt? <size=120>big</size>");
  EXPECT_EQ(rows[6]->authorLabel->Text, "") << "an entry without an author";
  EXPECT_EQ(rows[6]->timestampLabel->Text, "") << "an entry without a date shows no age";
  EXPECT_EQ(rows[0]->timestampLabel->Text, "Just Now");
  app.SaveScreenshot("guild_chat");

  app.Tap("Handle");
  app.Step(20);
  EXPECT_FALSE(popout.Opened());
  // The count starts again from 0 after the list was open, so one message gives 1 and not 4.
  guild->OnChatReceive({Chat(9, "Cass", "again")});
  EXPECT_EQ(popout.NewMessages(), 1);
}

TEST_F(GuildChatTest, TheInputPopupSendsWhatIsTypedAsItStands) {
  JoinAs(MakeGuild(12, "Owls", Common::GuildPrivacy::Public), Common::GuildMemberStatus::Member);
  auto& popup = ui->SpawnPopup<ChatInputPopup>("ui/chat/chat_input_popup");
  // The handle turns false once the popup is destroyed; the reference must not be used to find
  // that out.
  auto handle = Platform::HandleOf(&popup);
  app.Step(10);
  app.SaveScreenshot("guild_chat_input");
  popup.inputField->SetText("  raw <b>text</b> ");
  http.Script({200, Ok()});
  app.Tap("SEND");
  ASSERT_TRUE(Run([&] { return http.Requests().size() == 1 && !handle; }));
  // Unlike the pop-out's keyboard, this popup neither trims nor filters, so the outer spaces are
  // part of the expected message.
  EXPECT_EQ(Json::Parse(http.Requests()[0].Body)["message"].AsString(), "  raw <b>text</b> ");
}

TEST_F(GuildChatTest, ACallForHelpNamesTheMateAndGoesWhenThatMateLeaves) {
  JoinAs(MakeGuild(12, "Owls", Common::GuildPrivacy::Public), Common::GuildMemberStatus::Member);
  std::string boss, plain;
  // Picks the dungeons by their properties, so the test does not depend on the sample world's ids.
  // One has a main monster and shows a notification, the other has no main monster and gets the
  // general wording.
  for (const auto& [id, definition] : *Common::Tuning::Current()->DungeonDefinitions) {
    if (definition->ShowNotification && definition->MainMonsterId && boss.empty()) boss = id;
    if (!definition->MainMonsterId && plain.empty()) plain = id;
  }
  ASSERT_FALSE(boss.empty()) << "the sample world has a dungeon that calls for help";
  ASSERT_FALSE(plain.empty());
  Platform::Node& hud = ui->GetNode();
  auto spawn = [&](uint32_t id, const std::string& name, const std::string& dungeon) -> GuildDungeonNotification& {
    // The mate's id ends the instance, which keeps the instances apart; the manager leaves out a
    // repeated one.
    guild->OnDungeonJoin({Mate(id, name, dungeon + "`" + std::to_string(id))});
    auto& banner = SceneObjectUtils::SpawnPrefab<GuildDungeonNotification>(GuildDungeonNotification::Template, &hud);
    // The banner takes the newest entry, so each join must really have added one: with the local
    // player's id 7 nothing would be added and this would pick the wrong mate.
    banner.Init(guild->DungeonInstances().back());
    return banner;
  };
  auto& first = spawn(8, "Bram <b>X</b>", boss);
  auto monster = Common::Tuning::Current()->DungeonDefinitions->At(boss)->MainMonster()->Name;
  // The source text holds the name escaped, so its tags are displayed as typed while the banner's
  // own markup still works.
  EXPECT_NE(first.label->Text.find("Bram &lt;b&gt;X&lt;/b&gt;"), std::string::npos) << first.label->Text;
  EXPECT_NE(first.label->ShownText().find("needs help fighting " + monster + "!"), std::string::npos)
      << first.label->ShownText();
  EXPECT_NE(first.icon->Picture, nullptr);
  app.Step(10);
  app.SaveScreenshot("guild_help_banner");

  auto& second = spawn(9, "Cass", plain);
  EXPECT_NE(second.label->ShownText().find("needs help fighting monsters!"), std::string::npos);
  auto firstHandle = Platform::HandleOf(&first), secondHandle = Platform::HandleOf(&second);
  // The leave names a different instance on purpose: the banner goes because mate 9 left. From
  // here on the second reference may dangle, and only its handle is read.
  guild->OnDungeonLeave({Mate(9, "Cass", "elsewhere`1")});
  app.Step(2);
  EXPECT_TRUE(firstHandle) << "another mate's leave keeps it";
  EXPECT_FALSE(secondHandle);
  first.DismissAlert();
  app.Step(2);
  EXPECT_FALSE(firstHandle);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
