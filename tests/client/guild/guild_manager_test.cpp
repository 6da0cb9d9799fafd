// The guild channel's lists: rebuilt by the handshake's answer, kept up by pushes, the local player's own left
// out; a join through the channel; chat sent only through the server; and the one-time guild tip.
#include <gtest/gtest.h>

#include "client/guild/guild_manager.h"
#include "client/town/town_components.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "guild_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

struct GuildManagerTest : GuildFixture {
  GuildManager* guild = nullptr;
  // Its address serves as the owner of the delegates that the tests add.
  int owner = 0;
  void SetUp() override {
    GuildFixture::SetUp();
    guild = GuildManager::Instance();
  }
  // The record is dumped and wrapped again, since a push carries it as a JSON string.
  static Json Dungeon(uint32_t playerId, const char* instance) {
    return Json(Json(Json::Object{{"Player", Json(Json::Object{{"Id", playerId}, {"Name", "Mate"}})},
                                  {"DungeonInstanceId", instance}})
                    .Dump());
  }
  // Without an author the Player key is absent altogether, not null.
  static Json Chat(const std::string& text, std::optional<uint32_t> author = 8) {
    Json message = Json(Json::Object{{"Message", text}, {"CreatedAt", "2026-12-29T07:00:00Z"}});
    if (author) message.Set("Player", Json(Json::Object{{"Id", *author}, {"Name", "Bram"}}));
    return Json(Json::Object{{"entry", message.Dump()}});
  }
  // The list holds base entries, so the text needs a cast. An entry of another kind gives a marker
  // text, which fails a comparison readably where a null pointer would crash.
  static std::string MessageOf(const std::shared_ptr<BaseChatEntry>& entry) {
    auto* message = dynamic_cast<ChatMessage*>(entry.get());
    return message ? message->Message : "<not a message>";
  }
  template <class Arg>
  int Count(Event<Arg>& event) {
    // The counter is shared by the delegate and the fixture. The caller gets an index and not a
    // reference, as the vector may move its elements when a later call adds one.
    auto counter = std::make_shared<int>(0);
    event.Add(Delegate<Arg>::Of(
        &owner, [counter](Arg) { ++*counter; }, counter.get()));
    counters.push_back(counter);
    return static_cast<int>(counters.size() - 1);
  }
  int Heard(int counter) const { return *counters[static_cast<size_t>(counter)]; }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(GuildManagerTest, TheHandshakeAnswerRebuildsBothListsWithoutAnnouncingTheChat) {
  int joins = Count(guild->DungeonJoinEvent);
  int chats = Count(guild->ChatEntryReceivedEvent);
  int leaves = Count(guild->DungeonLeaveEvent);
  // Of the three dungeons only the first stays: the second belongs to player 7, the local one, and
  // the third repeats the instance crypt`1. That makes one entry and one join event. The chat
  // entry "null" parses, but to nothing that can be listed.
  guild->OnHandshakeAcknowledged(
      {Json(Json::Array{Chat("hello"), Chat("again"), Json(Json::Object{{"entry", "null"}})}),
       Json(Json::Array{Dungeon(8, "crypt`1"), Dungeon(7, "crypt`2"), Dungeon(9, "crypt`1")})});
  ASSERT_EQ(guild->ChatEntries().size(), 2u) << "a null entry is skipped";
  EXPECT_EQ(MessageOf(guild->ChatEntries()[1]), "again");
  ASSERT_EQ(guild->DungeonInstances().size(), 1u) << "the local player's and a repeated instance are left out";
  EXPECT_EQ(guild->DungeonInstances()[0]->Player->Id, 8u);
  EXPECT_EQ(Heard(joins), 1);
  EXPECT_EQ(Heard(chats), 0) << "the history comes back without announcements";

  // Counters run on through the test, so the second answer's single dungeon brings the joins from
  // 1 to 2. The crypt of the first answer is gone although no leave was heard.
  guild->OnHandshakeAcknowledged({Json(Json::Array{}), Json(Json::Array{Dungeon(9, "keep`3")})});
  EXPECT_TRUE(guild->ChatEntries().empty()) << "a reconnect's answer replaces the lists";
  ASSERT_EQ(guild->DungeonInstances().size(), 1u);
  EXPECT_EQ(Heard(leaves), 0) << "old dungeons vanish without a leave";
  EXPECT_EQ(Heard(joins), 2);
}

TEST_F(GuildManagerTest, ALeaveRemovesEveryDungeonOfThatMateAndIsAnnouncedOnceEvenWhenNothingWentAway) {
  int leaves = Count(guild->DungeonLeaveEvent);
  guild->OnDungeonJoin({Dungeon(8, "crypt`1")});
  guild->OnDungeonJoin({Dungeon(8, "keep`2")});
  guild->OnDungeonJoin({Dungeon(9, "keep`3")});
  guild->OnDungeonJoin({Dungeon(7, "keep`4")});
  // Four joins give three entries, because the last came from the local player.
  ASSERT_EQ(guild->DungeonInstances().size(), 3u);
  // Mate 8 has two dungeons and the leave names neither; both go, with a single event, and only
  // mate 9's keep`3 stays.
  guild->OnDungeonLeave({Dungeon(8, "elsewhere`9")});
  ASSERT_EQ(guild->DungeonInstances().size(), 1u) << "removed by mate, whatever the dungeon";
  EXPECT_EQ(Heard(leaves), 1);
  guild->OnDungeonLeave({Dungeon(5, "crypt`1")});
  EXPECT_EQ(Heard(leaves), 2) << "announced also when nothing was removed";
  guild->OnDungeonLeave({Dungeon(7, "keep`4")});
  EXPECT_EQ(Heard(leaves), 2) << "the local player's own leave is ignored";
  // Text that does not parse must be dropped without an exception and without touching the list.
  guild->OnDungeonJoin({Json("not json")});
  EXPECT_EQ(guild->DungeonInstances().size(), 1u);
}

TEST_F(GuildManagerTest, ChatPushesAreAddedAndAnnouncedAndAnEntryWithoutAnAuthorIsKept) {
  int chats = Count(guild->ChatEntryReceivedEvent);
  guild->OnChatReceive({Chat("hi")});
  guild->OnChatReceive({Chat("<b>nobody</b>", std::nullopt)});
  guild->OnChatReceive({Json("not an object")});
  guild->OnChatReceive({Json(Json::Object{{"entry", "null"}})});
  // Of four pushes two count. A value that is no object and an entry that parses to null are
  // dropped silently, with no event.
  ASSERT_EQ(guild->ChatEntries().size(), 2u);
  EXPECT_EQ(Heard(chats), 2);
  EXPECT_EQ(guild->ChatEntries()[1]->Player, nullptr);
  EXPECT_EQ(MessageOf(guild->ChatEntries()[1]), "<b>nobody</b>") << "kept as sent";
}

TEST_F(GuildManagerTest, AJoinMakesThePlayerAMemberAndStartsTheListsAfresh) {
  JoinAs(MakeGuild(3, "Old", Common::GuildPrivacy::Public), Common::GuildMemberStatus::Leader);
  // The lists are filled first so that the join has something to clear; with empty lists the
  // checks below would prove nothing about the old guild.
  guild->OnDungeonJoin({Dungeon(8, "crypt`1")});
  guild->OnChatReceive({Chat("old news")});
  int leaves = Count(guild->DungeonLeaveEvent);
  // Starts at a number the history cannot have here, so the 0 expected later also proves that the
  // listener ran.
  size_t chatsWhenJoined = 99;
  guild->JoinedGuildEvent.Add(Delegate<const JoinedGuildEventArgs&>::Of(&owner, [&](const JoinedGuildEventArgs& args) {
    chatsWhenJoined = guild->ChatEntries().size();
    EXPECT_EQ(args.Guild->Id, 44u);
  }));
  Json joined = Json::MakeObject();
  // The null description checks that a guild record with an empty field is still accepted.
  joined.Set("guild", Json(Json::Object{{"Id", 44}, {"Name", "Owls"}, {"Description", nullptr}}).Dump());
  joined.Set("chatEntries", Json(Json::Array{Chat("welcome")}));
  joined.Set("dungeonInstances", Json(Json::Array{Dungeon(9, "keep`3")}));
  // The order inside the join matters: the old dungeon is announced as gone, the listeners are
  // called while the history is empty, and only then is the push's own chat listed. So the
  // listener sees 0 entries and the test afterwards sees 1.
  guild->OnJoin({joined});
  EXPECT_EQ(Heard(leaves), 1) << "the old guild's dungeons are announced as gone";
  EXPECT_EQ(chatsWhenJoined, 0u) << "listeners of the join see an empty history";
  EXPECT_EQ(player->GuildId(), 44u);
  // The player led the old guild; the rank does not carry over to the new one.
  EXPECT_EQ(player->GuildMembership->Status, Common::GuildMemberStatus::Member);
  ASSERT_EQ(guild->ChatEntries().size(), 1u);
  ASSERT_EQ(guild->DungeonInstances().size(), 1u);
}

TEST_F(GuildManagerTest, AJoinWithANullGuildLeavesTheMembershipAsItWas) {
  auto old = MakeGuild(3, "Old", Common::GuildPrivacy::Public);
  JoinAs(old, Common::GuildMemberStatus::Officer);
  int joined = Count(guild->JoinedGuildEvent);
  // The text "null" parses to no guild, and 17 is not text at all. The push after the loop lacks
  // the guild key. None of the three may raise the event or touch the membership.
  for (const Json& value : {Json("null"), Json(17)}) {
    Json push = Json::MakeObject();
    push.Set("guild", value);
    push.Set("chatEntries", Json::MakeArray());
    push.Set("dungeonInstances", Json::MakeArray());
    guild->OnJoin({push});
  }
  guild->OnJoin({Json(Json::Object{{"chatEntries", Json::MakeArray()}})});
  EXPECT_EQ(Heard(joined), 0);
  // Compares pointers, so an equal copy of the old guild would fail too.
  EXPECT_EQ(player->Guild(), old);
  EXPECT_EQ(player->GuildMembership->Status, Common::GuildMemberStatus::Officer);
}

TEST_F(GuildManagerTest, ASentMessageGoesToTheServerAsTypedAndIsListedOnlyOnceEchoed) {
  http.Script({200, Ok()});
  guild->SendChatMessage("  <color=red>hi</color>  ");
  ASSERT_TRUE(Settle());
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(http.Requests()[0].Target, "/guilds/message");
  EXPECT_EQ(Json::Parse(http.Requests()[0].Body)["message"].AsString(), "  <color=red>hi</color>  ");
  // The request has finished by now, yet nothing is listed: a sent message enters the list only
  // through the push that OnChatReceive handles, otherwise the sender would see it twice.
  EXPECT_TRUE(guild->ChatEntries().empty());
}

TEST_F(GuildManagerTest, TheGuildTipShowsOnceFromItsLevelAndOnlyToAProvisionalPlayer) {
  // The tip opens a popup that belongs to the town screens, which the guild fixture does not
  // register.
  RegisterTownComponents();
  JoinAs(MakeGuild(3, "Wanderers", Common::GuildPrivacy::Provisional), Common::GuildMemberStatus::Leader);
  player->SetLevel(2);
  EXPECT_FALSE(guild->TryShowGuildTip().IsPending()) << "below the guild level";
  EXPECT_EQ(http.Requests().size(), 0u);

  player->SetLevel(3);
  // Scripted before the call, since the tip is reported to the server as it shows.
  http.Script({200, Data(Json(Json::Array{"tutorial_tip_join_guild"}))});
  auto promise = guild->TryShowGuildTip();
  EXPECT_TRUE(promise.IsPending()) << "the tip shows at exactly the guild level";
  app.Step(3);
  auto popups = scene.FindAll<TutorialMessagePopup>(true);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->titleLabel->Text, "Guilds");
  EXPECT_TRUE(popups[0]->HasAction()) << "the confirm button shows";
  ASSERT_EQ(player->TutorialTipsState->size(), 1u);
  EXPECT_FALSE(guild->TryShowGuildTip().IsPending()) << "once only";

  auto member = std::make_shared<Common::Player>();
  // Forgets the tip seen above. Otherwise the next refusal could come from that record and would
  // say nothing about the guild's privacy.
  player->TutorialTipsState->clear();
  JoinAs(MakeGuild(4, "Owls", Common::GuildPrivacy::Public), Common::GuildMemberStatus::Member);
  http.Script({200, Data(Json(Json::Array{"tutorial_tip_join_guild"}))});
  EXPECT_FALSE(guild->TryShowGuildTip().IsPending()) << "a player in a real guild sees nothing";
  // No frame has run since the call, so the mark is made at once and does not wait for the
  // scripted answer.
  EXPECT_EQ(player->TutorialTipsState->size(), 1u) << "and is marked as having seen it";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
