// The guild channel's lists: rebuilt by the handshake's answer, kept up by pushes, the local player's own left out.
#include <gtest/gtest.h>

#include "client/arena/guild_manager.h"
#include "session_fixture.h"

namespace Orrindel::Client::Testing {

// The local player gets id 7 before the manager is first asked for, so the entries made below with
// id 7 count as the player's own. The base SetUp runs first, since it creates the controller.
struct GuildManagerTest : SessionFixture {
  GuildManager* guild = nullptr;
  void SetUp() override {
    SessionFixture::SetUp();
    auto player = std::make_shared<Common::Player>();
    player->Id = 7;
    GameController::SetPlayer(player);
    guild = GuildManager::Instance();
  }
  // The result is a JSON string that holds the dumped object, not the object itself, so the
  // manager has to parse each dungeon entry a second time.
  static Json Dungeon(uint32_t playerId, const char* instance) {
    Json entry = Json::MakeObject();
    entry.Set("Player", Json(Json::Object{{"Id", Json(playerId)}}));
    entry.Set("DungeonInstanceId", Json(instance));
    return Json(entry.Dump());
  }
  // Here the outer value is a real object and only its "entry" field is dumped text. Reading
  // "Message" from ChatEntries therefore shows that the manager has unpacked it.
  static Json Chat(const char* text) {
    return Json(Json::Object{{"entry", Json(Json(Json::Object{{"Message", Json(text)}}).Dump())}});
  }
};

TEST_F(GuildManagerTest, TheHandshakeAnswerRebuildsChatAndMatesDungeonsWithoutTheLocalPlayers) {
  int joins = 0;
  // Only the address is used, as the identity of the delegate's owner; the value is never read.
  int owner = 0;
  guild->DungeonJoinEvent.Add(Delegate<const Json&>::Of(&owner, [&](const Json&) { ++joins; }));
  // Chat comes first and dungeons second. Of the three dungeons, player 8's crypt`1 stays, player
  // 7's crypt`2 is the local player's own, and player 9's crypt`1 repeats a listed instance, which
  // leaves one entry and one join event.
  guild->OnHandshakeAcknowledged(
      {Json(Json::Array{Chat("hello"), Chat("again")}),
       Json(Json::Array{Dungeon(8, "crypt`1"), Dungeon(7, "crypt`2"), Dungeon(9, "crypt`1")})});
  ASSERT_EQ(guild->ChatEntries().size(), 2u);
  EXPECT_EQ(guild->ChatEntries()[1]["Message"].AsString(), "again");
  ASSERT_EQ(guild->OpenDungeons().size(), 1u) << "the local player's and a repeated instance are left out";
  EXPECT_EQ(joins, 1);

  guild->OnHandshakeAcknowledged({Json(Json::Array{}), Json(Json::Array{})});
  EXPECT_TRUE(guild->ChatEntries().empty()) << "a reconnect's answer replaces the lists";
  EXPECT_TRUE(guild->OpenDungeons().empty());
}

TEST_F(GuildManagerTest, PushesAddAndRemoveOpenDungeonsAndChat) {
  guild->OnDungeonJoin({Dungeon(8, "crypt`1")});
  // The repeated instance adds nothing, so three pushes leave two entries. The leave below takes
  // out crypt`1, and keep`3 remains.
  guild->OnDungeonJoin({Dungeon(8, "crypt`1")});
  guild->OnDungeonJoin({Dungeon(9, "keep`3")});
  EXPECT_EQ(guild->OpenDungeons().size(), 2u);
  guild->OnDungeonLeave({Dungeon(8, "crypt`1")});
  ASSERT_EQ(guild->OpenDungeons().size(), 1u);
  guild->OnChatReceive({Chat("hi")});
  EXPECT_EQ(guild->ChatEntries().size(), 1u);
  // A push of the wrong shape is dropped: the list keeps its one entry and nothing is thrown.
  guild->OnChatReceive({Json("not an object")});
  EXPECT_EQ(guild->ChatEntries().size(), 1u);
}

TEST_F(GuildManagerTest, JoiningAGuildMakesThePlayerAMemberAndStartsItsListsAfresh) {
  // This fills the list before the join, so that the old guild has a dungeon to announce as gone.
  guild->OnDungeonJoin({Dungeon(8, "crypt`1")});
  int left = 0;
  int owner = 0;
  guild->DungeonLeaveEvent.Add(Delegate<const Json&>::Of(&owner, [&](const Json&) { ++left; }));
  Json joined = Json::MakeObject();
  // The guild travels as dumped text, while the two lists are arrays whose items carry the text.
  joined.Set("guild", Json(Json(Json::Object{{"Id", Json(44)}, {"Name", Json("Owls")}}).Dump()));
  joined.Set("chatEntries", Json(Json::Array{Chat("welcome")}));
  joined.Set("dungeonInstances", Json(Json::Array{Dungeon(9, "keep`3")}));
  guild->OnJoin({joined});
  EXPECT_EQ(left, 1) << "the old guild's dungeons are announced as gone";
  EXPECT_EQ(GameController::GetPlayer()->GuildId(), 44u);
  EXPECT_EQ(guild->ChatEntries().size(), 1u);
  // One entry and not two: crypt`1 of the old guild went and keep`3 of the new one came.
  ASSERT_EQ(guild->OpenDungeons().size(), 1u);
}

}  // namespace Orrindel::Client::Testing
