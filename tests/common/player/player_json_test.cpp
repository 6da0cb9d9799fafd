/*
 * Reads players and item cards from JSON, checks the members, then writes them out and reads them
 * back. One full reply serves three of the tests, while short texts cover absent members and the
 * dungeon instance. No test here installs the sample tuning: reading, and the queries made
 * afterwards, work on what the JSON carries.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/json.h"
#include "player_fixture.h"

namespace Orrindel::Common {
namespace {

// A handshake's player, as the server sends it: mixed key case, a skill card with the server's "Quantity", a
// guild whose leader is a player again.
constexpr std::string_view kReply = R"({
  "DeviceId": "device-1", "Platform": 1, "Id": 42, "name": "Ada", "Level": 7, "Experience": 12,
  "Trophies": 340, "Arena": 3, "TimezoneUtcOffset": -300, "LastSeenAt": "2026-12-28T21:15:00.5Z",
  "IsOnline": true, "FacebookId": null, "LastCardRequestedAt": "2026-12-28T20:00:00Z",
  "Inventory": [{"Id": "i1", "DefinitionId": "sword_1", "baseId": "sword_1", "IsEquipped": true,
                 "IsVisible": true, "perks": null, "Rank": 2, "Level": 3, "quantity": 4, "QuantityTotal": 9,
                 "CreatedAt": "2026-12-01T10:00:00Z", "Unknown": 1}],
  "Skills": [{"Id": 7, "DefinitionId": "fire_1", "baseId": "fire_1", "Level": 1, "Quantity": 6,
              "UpgradableAt": "2026-12-02T00:00:00Z"},
             {"Id": 8, "DefinitionId": "ice_1", "EquippedSlot": -1}],
  "ItemPatterns": [{"id": "look_a", "CreatedAt": "2026-12-03T00:00:00Z"}],
  "UnlockedDungeons": ["dungeon_1"],
  "TutorialState": [], "TutorialTipsState": ["tip_1"],
  "GuildMembership": {"Guild": {"Id": 3, "Name": "Oaks", "banner": "banner_wave", "trophies": 900,
                                "leader": {"Id": 9, "Name": "Lea", "GuildMembership": null},
                                "Members": [{"Id": 42}]},
                      "Status": 50},
  "BattleStats": {"Attack": {"Wins": 3, "Losses": 1}, "Defense": {"Wins": 0, "Losses": 2}},
  "Messages": [{"Id": "m1", "Title": "Hello", "Source": 1, "SourceId": 4000000000,
                "Rewards": {"Resources": [{"Id": "gem", "Quantity": 5}]}}],
  "NewStateTracking": {"Skills": "2026-12-01T00:00:00Z", "InventoryHead": "2026-11-01T00:00:00Z"},
  "Resources": {"gold": {"Id": 1, "definitionId": "gold", "Quantity": 1500}, "gem": {"Id": 2, "definitionId": "gem", "Quantity": 0}},
  "roundsWon": 1, "wasBot": false, "trainerDefId": "trainer_mage",
  "unlockedFeatures": [{"FeatureId": "class_mage", "CreatedAt": "2026-12-05T00:00:00Z"}],
  "customizations": ["hair_red"], "dungeonInstanceId": null
})";

// Keys the reader does not know, such as "Unknown" on the item, are passed over without failing
// the read.
TEST(PlayerJson, FillsEveryMemberFromAServerReply) {
  auto player = FromJsonText<std::shared_ptr<Player>>(kReply);
  EXPECT_EQ(player->Id, 42u);
  EXPECT_EQ(player->Platform, Player::PlatformType::Android);
  EXPECT_EQ(player->Name(), "Ada");  // matched ignoring case
  EXPECT_EQ(player->Level(), 7);
  EXPECT_EQ(player->ArenaByTrophies(), 3);
  // The half second has to survive both reading and writing.
  EXPECT_EQ(player->LastSeenAt.ToIso8601(), "2026-12-28T21:15:00.5Z");
  ASSERT_TRUE(player->LastCardRequestedAt);
  EXPECT_EQ(player->Gold(), 1500);
  EXPECT_EQ(player->Resources()->begin()->first, "gold");  // the reply's order

  const Item& item = *player->Inventory->at(0);
  EXPECT_EQ(item.Quantity(), 4);
  EXPECT_EQ(item.QuantityTotal, 9);
  // perks is null in the reply, which reads as no list and not as an empty one.
  EXPECT_FALSE(item.PerkIds);
  EXPECT_TRUE(item.IsEquipped);

  const SkillInstance& fire = *player->Skills->at(0);
  EXPECT_EQ(fire.Quantity(), 6);    // the server's "Quantity" is stored as read
  EXPECT_EQ(fire.EquippedSlot, 0);  // absent: slot 0
  EXPECT_EQ(fire.UpgradableAt.ToIso8601(), "2026-12-02T00:00:00Z");
  // Slot -1 means not equipped. An absent slot reads as 0, a real slot, so the two must not be
  // confused.
  EXPECT_FALSE(player->Skills->at(1)->IsEquipped());

  // ASSERT stops the test here, since the lines below reach through the membership.
  ASSERT_TRUE(player->GuildMembership);
  EXPECT_EQ(player->GuildId(), 3u);
  EXPECT_TRUE(player->IsGuildOfficer());
  EXPECT_EQ(player->Guild()->Trophies(), 900);
  // The leader is a nested player record, and its null membership ends the nesting.
  EXPECT_EQ(player->Guild()->Leader()->Name(), "Lea");
  EXPECT_EQ(player->BattleStats->Defense.Losses, 2);
  EXPECT_EQ(player->Messages->at(0)->Source, MessageSource::Player);
  // 4000000000 is above 2147483647, the top of a signed 32-bit int, so the id needs an unsigned or
  // wider type.
  EXPECT_EQ(player->Messages->at(0)->SourceId, 4000000000u);
  ASSERT_TRUE(player->Messages->at(0)->HasRewards());
  EXPECT_EQ(player->Messages->at(0)->Rewards->Resources->at(0).Quantity, 5);
  EXPECT_FALSE(player->Messages->at(0)->ClaimedRewards());
  EXPECT_EQ(player->NewStateTracking()->Get(NewStateTrackingType::Skills).ToIso8601(), "2026-12-01T00:00:00Z");
  // A kind without a stamp in the reply answers Epoch instead of failing.
  EXPECT_EQ(player->NewStateTracking()->Get(NewStateTrackingType::Quests), NewStateTracking::Epoch);
  EXPECT_TRUE(player->IsFeatureUnlocked("class_mage"));
  EXPECT_TRUE(player->IsDungeonUnlocked("dungeon_1"));
  EXPECT_EQ(player->TrainerId(), "trainer_mage");
  EXPECT_FALSE(player->DungeonInstance());
}

TEST(PlayerJson, DungeonInstanceTravelsAsItsTextForm) {
  auto player = FromJsonText<std::shared_ptr<Player>>(R"({"dungeonInstanceId": "cave`room7`"})");
  ASSERT_TRUE(player->DungeonInstance());
  // The text splits at the backticks: the definition stands before the first, the instance between
  // the two.
  EXPECT_EQ(player->DungeonInstance()->DefinitionId, "cave");
  EXPECT_EQ(player->DungeonInstance()->InstanceId, "room7");
  Dungeon::DungeonInstance town;
  town.DefinitionId = "town_hall";
  player->SetDungeonInstance(town);
  EXPECT_EQ(player->DungeonInstanceId(), town.ToInstanceId());
  player->SetDungeonInstance(std::nullopt);
  // Clearing the instance must not leave the old text behind in the JSON.
  EXPECT_FALSE(ToJson(player)["dungeonInstanceId"].IsString());
}

TEST(PlayerJson, ReadingTouchesNoTuningAndWorksOffTheMainThread) {
  // The first handshake is parsed on a worker before any tuning exists; a skill card's "Quantity" must not
  // reach the setter, which reads the stacking table.
  auto previous = Tuning::CurrentTuning();
  Tuning::SetCurrentTuning(nullptr);
  std::shared_ptr<Player> player;
  std::thread worker([&] { player = FromJsonText<std::shared_ptr<Player>>(kReply); });
  // The join makes the worker's write to player visible here, and the tuning stays null until the
  // read is over.
  worker.join();
  // Restored before the ASSERT, which leaves the test on failure and would otherwise pass the null
  // tuning on to later tests.
  Tuning::SetCurrentTuning(previous);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->Skills->at(0)->Quantity(), 6);
}

TEST(PlayerJson, AbsentListsStayAbsentAndAnswerAsNone) {
  auto player = FromJsonText<std::shared_ptr<Player>>(R"({"Id": 1})");
  EXPECT_FALSE(player->Inventory);
  // EquippedItems answers with nothing at all, while EquippedSkills answers with an empty list, so
  // callers must check the first before using it.
  EXPECT_FALSE(player->EquippedItems());
  EXPECT_EQ(player->EquippedInSlot(InventorySlot::Chest), nullptr);
  EXPECT_TRUE(player->EquippedSkills().empty());
  EXPECT_EQ(player->SkillEquippedInSlot(0), nullptr);
  EXPECT_EQ(player->MessagesCount(), 0);
  EXPECT_FALSE(player->IsFeatureUnlocked("anything"));
  EXPECT_EQ(player->GuildId(), 0u);
  EXPECT_EQ(player->Guild(), Guild::Empty());
  EXPECT_EQ(player->Gold(), 0);
}

TEST(PlayerJson, SurvivesWritingAndReadingBack) {
  auto player = FromJsonText<std::shared_ptr<Player>>(kReply);
  Json written = ToJson(player);
  auto back = FromJsonText<std::shared_ptr<Player>>(written.Dump());
  // The two written forms are compared, not the reply itself, which mixes key case and has an
  // unknown key. A member lost in both writes would still compare equal, so the lines below check
  // some by value.
  EXPECT_EQ(ToJson(back), written);
  EXPECT_EQ(back->Name(), "Ada");
  EXPECT_EQ(back->Skills->at(0)->Quantity(), 6);
  EXPECT_EQ(back->Guild()->Leader()->Id, 9u);
  EXPECT_EQ(back->ArenaByTrophies(), 3);
  EXPECT_FALSE(written["Arena"].IsNull());
}

TEST(PlayerJson, ItemCardWritesExactlyItsElevenKeysOnOneLine) {
  auto item = FromJsonText<std::shared_ptr<Item>>(
      R"({"Id": "i1", "DefinitionId": "sword_1", "Level": 2, "quantity": 3, "UpgradableAt": "2026-01-01T00:00:00Z"})");
  std::string text = ToJson(item).Dump();
  // Comparing text also fixes the key order and the spacing. Members absent from the input come
  // out as null, false or 0, and an unset date as the first day of year 1.
  EXPECT_EQ(text,
            R"({"Id":"i1","DefinitionId":"sword_1","baseId":null,"IsEquipped":false,"IsVisible":false,"perks":null,)"
            R"("Rank":0,"Level":2,"quantity":3,"QuantityTotal":0,"CreatedAt":"0001-01-01T00:00:00Z"})");
  auto back = FromJsonText<std::shared_ptr<Item>>(text);
  EXPECT_EQ(ToJson(back).Dump(), text);
  EXPECT_FALSE(back->UpgradableAt.IsSet());  // never part of an item's JSON
}

}  // namespace
}  // namespace Orrindel::Common
