/*
 * Drives the methods that change a player and checks the state they leave together with the exact
 * run of events they send. Players, cards and rewards are read from JSON; an EventLog attached
 * before the change collects the events, and a probe adds the value a listener would see at that
 * moment. Tests whose methods look up definitions install the sample tuning first. The loot tests
 * reach the same experience and resource events through a list of rewards.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "player_fixture.h"

namespace Orrindel::Common {
namespace {

using Testing::EventLog;
using Testing::SampleTuning;
using Lines = std::vector<std::string>;

std::shared_ptr<Player> ReadPlayer(std::string_view text) { return FromJsonText<std::shared_ptr<Player>>(text); }

std::shared_ptr<Item> MakeItem(const std::string& id, const std::string& definition, int quantity) {
  return FromJsonText<std::shared_ptr<Item>>(R"({"Id": ")" + id + R"(", "DefinitionId": ")" + definition +
                                             R"(", "Level": 1, "quantity": )" + std::to_string(quantity) + "}");
}

std::shared_ptr<SkillInstance> MakeSkill(uint32_t id, const std::string& definition, int slot, int quantity = 1) {
  return FromJsonText<std::shared_ptr<SkillInstance>>(
      R"({"Id": )" + std::to_string(id) + R"(, "DefinitionId": ")" + definition + R"(", "Level": 1, "EquippedSlot": )" +
      std::to_string(slot) + R"(, "quantity": )" + std::to_string(quantity) + "}");
}

TEST(PlayerMutators, ApplyExperienceRaisesOneLevelPerStepWithItsThreeEvents) {
  auto player = ReadPlayer(R"({"Level": 4, "Experience": 10})");
  EventLog log(*player);
  // From level 4, the 2 steps go to 5 and 6. The amount gained goes out first, then the new
  // experience, then each step with its property change and three events.
  player->ApplyExperience(6, 30, 250, 2);
  EXPECT_EQ(player->Level(), 6);
  EXPECT_EQ(log.Lines,
            (Lines{"player.collect_experience {count:250}", "Player:PropertyChanged Experience 30",
                   "Player:PropertyChanged Level 5", "player_levelup 4->5", "player.level_up -", "post_level_up -",
                   "Player:PropertyChanged Level 6", "player_levelup 5->6", "player.level_up -", "post_level_up -"}));

  // A step already at the new level still sends its events; no step at all leaves the level alone.
  log.Lines.clear();
  // The player already has level 6 and experience 30, so no property change goes out, and the step
  // cannot pass the given level: it reports 6->6.
  player->ApplyExperience(6, 30, 0, 1);
  EXPECT_EQ(log.Lines, (Lines{"player.collect_experience {count:0}", "player_levelup 6->6", "player.level_up -",
                              "post_level_up -"}));
  // The step count decides, not the level passed in: 0 steps leave the player at 6 although 9 is
  // given.
  player->ApplyExperience(9, 40, 5, 0);
  EXPECT_EQ(player->Level(), 6);
}

TEST(PlayerMutators, GrantedItemStacksOnTheCardOfTheSameIdAfterItsCollectEvent) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Inventory": [{"Id": "a", "DefinitionId": "sword_1", "Level": 1, "quantity": 3}]})");
  auto owned = (*player->Inventory)[0];
  EventLog log(*player);
  log.Probe = [&] { return std::to_string(owned->Quantity()); };
  auto granted = MakeItem("a", "sword_1", 2);
  player->AddItemToInventory(granted);
  EXPECT_EQ(owned->Quantity(), 5);
  EXPECT_EQ(player->Inventory->size(), 1u);
  // The count is the granted 2, not the total. The card still holds 3 when the collect event goes
  // out and 5 at the inventory event.
  EXPECT_EQ(log.Lines, (Lines{"player.collect_item {count:2 id:sword_1 type:sword item_tags:[blade,sharp]} | 3",
                              "Player:InventoryChanged item a | 5"}));

  // Another card of the same item is a card of its own.
  player->AddItemToInventory(MakeItem("b", "sword_2", 1));
  EXPECT_EQ(player->Inventory->size(), 2u);
}

TEST(PlayerMutators, AddItemCreatesAnAbsentInventory) {
  SampleTuning tuning;
  auto player = ReadPlayer("{}");
  ASSERT_FALSE(player->Inventory);
  auto granted = MakeItem("x", "helm_1", 1);
  player->AddItemToInventory(granted);
  ASSERT_TRUE(player->Inventory);
  // Since the inventory shares the object, changing granted later changes the player's card too.
  EXPECT_EQ(player->Inventory->front(), granted);  // the granted object itself is stored
}

TEST(PlayerMutators, UpdateItemMovesTheNewCardToTheEndAndReportsUnknownCards) {
  SampleTuning tuning;
  auto player =
      ReadPlayer(R"({"Inventory": [{"Id": "a", "DefinitionId": "sword_1"}, {"Id": "b", "DefinitionId": "helm_1"}]})");
  EventLog log(*player);
  auto replacement = MakeItem("a", "sword_2", 0);
  EXPECT_TRUE(player->UpdateItem(replacement));
  // The old card is removed and the new one appended, so [a, b] becomes [b, a]. Positions in the
  // inventory must not be held across an update.
  EXPECT_EQ(player->Inventory->back(), replacement);
  EXPECT_EQ(*player->Inventory->front()->Id, "b");
  EXPECT_FALSE(player->UpdateItem(MakeItem("zz", "sword_1", 0)));
  // Unlike UpdateItem, this changes the owned card in place, so b stays at the front.
  player->UpdateItemQuantity(*MakeItem("b", "helm_1", 7));
  EXPECT_EQ(player->Inventory->front()->Quantity(), 7);
  EXPECT_EQ(log.Lines, (Lines{"Player:InventoryChanged item a", "Player:InventoryChanged item b"}));
}

TEST(PlayerMutators, NewSkillCardTakesTheLowestFreeActiveSlot) {
  SampleTuning tuning;  // 4 active slots, then 1 passive
  auto player = ReadPlayer(R"({"Skills": [
      {"Id": 1, "DefinitionId": "ice_1", "EquippedSlot": 0}, {"Id": 2, "DefinitionId": "bolt_1", "EquippedSlot": 1},
      {"Id": 3, "DefinitionId": "wind_1", "EquippedSlot": 3}]})");
  EventLog log(*player);
  auto fire = MakeSkill(10, "fire_1", -1, 2);
  player->AddSkill(fire);
  // Slots 0, 1 and 3 are taken, so the card gets 2. AddSkill writes the slot into the object it
  // was given.
  EXPECT_EQ(fire->EquippedSlot, 2);
  EXPECT_EQ(log.Lines,
            (Lines{"player.collect_skill {count:2 id:fire_1 skill_tags:[fire]}", "Player:SkillsChanged skill 10"}));

  auto stone = MakeSkill(11, "stone_1", -1);
  // Passive slot 4 is still free, but the card is not moved there; it stays unequipped.
  player->AddSkill(stone);
  EXPECT_EQ(stone->EquippedSlot, -1);  // every active slot is taken
}

TEST(PlayerMutators, PassiveCardInAnActiveSlotKeepsTheNextCardOutOfIt) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Skills": []})");
  auto guard = MakeSkill(1, "guard_1", -1);  // passive: it has a perk
  auto fire = MakeSkill(2, "fire_1", -1);
  player->AddSkill(guard);
  player->AddSkill(fire);
  EXPECT_EQ(guard->EquippedSlot, 0);  // the server equips a new card into an active slot, whatever its category
  EXPECT_EQ(fire->EquippedSlot, 1);
  auto equipped = player->EquippedSkills();
  EXPECT_EQ(equipped[0], guard);
  EXPECT_EQ(equipped[1], fire);
  // The passive range is 4 to 4, and a card there takes it.
  EXPECT_EQ(player->FindOpenSkillSlot(SkillCategory::Passive), 4);
  player->AddSkill(MakeSkill(3, "ice_1", 4));
  EXPECT_EQ(player->FindOpenSkillSlot(SkillCategory::Passive), -1);
}

TEST(PlayerMutators, SkillCardsStackByBaseSkillAfterwardsTheCollectEvent) {
  SampleTuning tuning;
  auto player =
      ReadPlayer(R"({"Skills": [{"Id": 1, "DefinitionId": "fire_2", "baseId": "fire_1", "Level": 2, "quantity": 1}]})");
  auto owned = (*player->Skills)[0];
  EventLog log(*player);
  log.Probe = [&] { return std::to_string(owned->Quantity()); };
  // The granted fire_1 matches the owned fire_2 through the base skill fire_1, so 1 + 3 gives 4
  // and no card is added.
  player->AddSkill(MakeSkill(9, "fire_1", -1, 3));
  EXPECT_EQ(player->Skills->size(), 1u);
  // Unlike an item, a skill card is stacked before its collect event, so both probes show 4. The
  // change event names card 9, the one granted, though the player keeps card 1.
  EXPECT_EQ(log.Lines, (Lines{"player.collect_skill {count:3 id:fire_1 skill_tags:[fire]} | 4",
                              "Player:SkillsChanged skill 9 | 4"}));

  EXPECT_FALSE(player->UpdateSkill(MakeSkill(77, "fire_1", 0)));
  auto replacement = MakeSkill(1, "fire_2", 0);
  EXPECT_TRUE(player->UpdateSkill(replacement));
  EXPECT_EQ(player->Skills->back(), replacement);
}

TEST(PlayerMutators, ResourceChangesAnnounceTheSignedAmountAroundTheChange) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Resources": {"gold": {"Id": 1, "definitionId": "gold", "Quantity": 1000},
                                             "gem": {"Id": 2, "definitionId": "gem", "Quantity": 5}}})");
  EventLog log(*player);
  log.Probe = [&] { return std::to_string(player->Gold()); };

  player->AdjustResourceQuantity("gold", -150);  // the collect event follows the change
  player->UpdateResourceQuantity("gold", 900);   // and precedes it here
  player->UpdateResourceQuantity("gold", 900);   // unchanged: nothing
  player->AdjustResourceQuantity("gold", 0);
  player->AdjustResourceQuantity("quest_point", 10);  // no row: nothing
  EXPECT_EQ(player->Gold(), 900);
  // The first pair sees 850 in both probes. The update to 900 sends its difference, 900 - 850 =
  // 50, while gold is still 850.
  EXPECT_EQ(
      log.Lines,
      (Lines{"player.collect_resource {count:-150 type:gold} | 850", "Player:PropertyChanged Resources gold=850 | 850",
             "player.collect_resource {count:50 type:gold} | 850", "Player:PropertyChanged Resources gold=900 | 900"}));

  // Quantities follow the server, negative ones included.
  player->AdjustResourceQuantity("gem", -8);
  EXPECT_EQ(player->Gems(), -3);
}

TEST(PlayerMutators, ResourceUpdatesFailAtAnUnknownResourceAfterEarlierOnesApplied) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Resources": {"gold": {"definitionId": "gold", "Quantity": 1},
                                             "gem": {"definitionId": "gem", "Quantity": 1}}})");
  auto update = FromJsonText<Player::ResourceMap>(R"({"gold": {"definitionId": "gold", "Quantity": 70},
      "ore": {"definitionId": "ore", "Quantity": 3}, "gem": {"definitionId": "gem", "Quantity": 9}})");
  // Rows are applied in the order of the text: gold becomes 70, ore has no row and throws, and gem
  // is not reached and stays 1. There is no rollback, so a caller that catches the error holds a
  // half-updated player.
  EXPECT_THROW(player->UpdateResources(update), KeyNotFoundError);
  EXPECT_EQ(player->Gold(), 70);
  EXPECT_EQ(player->Gems(), 1);
}

TEST(PlayerMutators, ReplacingResourcesAnnouncesEveryRowInOrderButNotTheSameMap) {
  auto player = ReadPlayer("{}");
  EventLog log(*player);
  auto rows = FromJsonText<std::shared_ptr<Player::ResourceMap>>(
      R"({"gem": {"definitionId": "gem", "Quantity": 4}, "gold": {"definitionId": "gold", "Quantity": 8}})");
  player->SetResources(rows);
  player->SetResources(rows);
  EXPECT_EQ(log.Lines, (Lines{"Player:PropertyChanged Resources gem=4", "Player:PropertyChanged Resources gold=8"}));
}

TEST(PlayerMutators, FirstFeatureListIsSilentAndLaterListsAnnounceOnlyNewFeatures) {
  auto player = ReadPlayer("{}");
  EventLog log(*player);
  // With no list yet there is nothing to compare with, so the features a player starts with are
  // not announced as new.
  player->UpdateUnlockedFeatures({{"arena", {}}});
  EXPECT_TRUE(log.Lines.empty());
  player->UpdateUnlockedFeatures({{"arena", {}}, {"guilds", {}}});
  EXPECT_EQ(log.Lines, (Lines{"Player:FeatureUnlocked guilds"}));
  EXPECT_TRUE(player->IsFeatureUnlocked("guilds"));
}

TEST(PlayerMutators, NewStateTrackingAnnouncesEverySetAndNamesChangesOnly) {
  auto player = ReadPlayer(R"({"Name": "Ada"})");
  EventLog log(*player);
  auto tracking = std::make_shared<NewStateTracking>();
  player->SetNewStateTracking(tracking);
  // Setting the same tracking object again still sends the event. The setters below stay quiet on
  // an equal value: the name is already the one given, and 0 trophies is what this player starts
  // with.
  player->SetNewStateTracking(tracking);
  player->SetName("Ada");
  player->SetName("Bea");
  player->SetTrophies(0);
  player->SetArena(2);
  EXPECT_EQ(log.Lines, (Lines{"Player:NewStateTrackingChanged tracking", "Player:NewStateTrackingChanged tracking",
                              "Player:PropertyChanged Name Bea", "Player:PropertyChanged Arena 2"}));
}

TEST(PlayerMutators, MarkingALetterSeenStampsTheInboxCopy) {
  auto player = ReadPlayer(R"({"Messages": [{"Id": "m1"}, {"Id": "m2", "SeenAt": "2026-01-02T03:04:05Z"}]})");
  EXPECT_EQ(player->NewMessagesCount(), 1);
  EventLog log(*player);
  auto passed = FromJsonText<std::shared_ptr<PlayerMessage>>(R"({"Id": "m1"})");
  // The inbox letter is found by id, so a separate copy with the same id will do.
  player->MarkMessageAsSeen(passed);
  EXPECT_EQ(player->NewMessagesCount(), 0);
  EXPECT_TRUE(passed->IsNew());  // the inbox's own letter is stamped, not the one passed in
  player->MarkMessageAsSeen(FromJsonText<std::shared_ptr<PlayerMessage>>(R"({"Id": "gone"})"));
  EXPECT_EQ(log.Lines, (Lines{"Player:PropertyChanged Messages m1"}));
}

TEST(PlayerMutators, MergeTakesThePartialRecordAndDressesAnUndressedChest) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Id": 5, "Name": "Old", "Level": 3, "Trophies": 40, "Inventory": [
      {"Id": "s", "DefinitionId": "sword_1", "IsEquipped": true}, {"Id": "h", "DefinitionId": "helm_1"}]})");
  auto partial = ReadPlayer(R"({"Id": 5, "Name": "", "Level": 0, "Trophies": 55, "trainerDefId": "mage_level_2",
      "roundsWon": 2, "Skills": [{"Id": 1, "DefinitionId": "gone"}, {"Id": 2, "DefinitionId": "ice_1"}],
      "Inventory": [{"Id": "s2", "DefinitionId": "sword_2", "IsEquipped": true}, {"Id": "q", "DefinitionId": "gone"}]})");
  EventLog log(*player);
  player->MergeFromPlayer(*partial);
  // Trophies are the one change announced. The new cards, rounds and trainer id arrive without an
  // event in the log, so a listener cannot rely on events to notice a merge.
  EXPECT_EQ(log.Lines, (Lines{"Player:PropertyChanged Trophies 55"}));
  // An empty name and level 0 count as not sent and do not overwrite.
  EXPECT_EQ(player->Name(), "Old");
  EXPECT_EQ(player->Level(), 3);
  EXPECT_EQ(player->TrainerId(), "trainer_mage");
  EXPECT_EQ(player->RoundsWon, 2);
  // Cards whose definition the tuning does not know are dropped: skill 1 here, item q below.
  ASSERT_EQ(player->Skills->size(), 1u);
  EXPECT_EQ((*player->Skills)[0]->Id, 2u);
  ASSERT_EQ(player->Inventory->size(), 3u);
  // h was not equipped and stays, s gives way to the newly equipped s2, and as nothing covers the
  // chest, a starter piece is added at the end.
  EXPECT_EQ(*(*player->Inventory)[0]->Id, "h");
  EXPECT_EQ(*(*player->Inventory)[1]->Id, "s2");
  auto chest = (*player->Inventory)[2];
  EXPECT_EQ(chest->DefinitionId, "item_starter_pvp_body_1");
  EXPECT_TRUE(chest->IsEquipped);
  EXPECT_TRUE(chest->IsVisible);
  EXPECT_EQ(player->EquippedInSlot(InventorySlot::Chest), chest);
}

TEST(PlayerLoot, ListIsGrantedRewardByReward) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Level": 1, "Resources": {"gold": {"definitionId": "gold", "Quantity": 10}}})");
  auto loot = FromJsonText<std::vector<std::shared_ptr<LootResult>>>(R"([
      {"Type": 3, "Level": 2, "TimesLeveledUp": 1, "ExperienceDelta": 120, "NewExperience": 20},
      {"Type": 2, "Amount": 50, "Resource": {"definitionId": "gold"}},
      {"Type": 2, "Amount": 0, "Resource": {"definitionId": "gold"}},
      {"Type": 7},
      {"Type": 4, "ItemPattern": {"id": "look_a"}},
      {"Type": 4, "ItemPattern": {"id": "look_a"}}])");
  EventLog log(*player);
  // Type 3 raises level 1 to 2, the first Type 2 takes gold from 10 to 60, the amount of 0 sends
  // nothing, and the unknown Type 7 is skipped without stopping the list.
  player->GrantLoot(loot);
  EXPECT_EQ(log.Lines,
            (Lines{"player.collect_experience {count:120}", "Player:PropertyChanged Experience 20",
                   "Player:PropertyChanged Level 2", "player_levelup 1->2", "player.level_up -", "post_level_up -",
                   "player.collect_resource {count:50 type:gold}", "Player:PropertyChanged Resources gold=60"}));
  ASSERT_TRUE(player->ItemPatterns);
  // The pattern list was absent and is created; the second look_a is not added again.
  EXPECT_EQ(player->ItemPatterns->size(), 1u);
  EXPECT_EQ(loot[3]->GetBannerString(), "No idea what this loot is");
  EXPECT_EQ(loot[1]->GetBannerString(), "Gold");
  EXPECT_EQ(loot[0]->GetBannerString(), "Experience");
}

TEST(PlayerLoot, ResourceRewardWithoutAKnownResourceStopsTheList) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Resources": {"gold": {"definitionId": "gold", "Quantity": 0}}})");
  auto loot = FromJsonText<std::vector<std::shared_ptr<LootResult>>>(R"([
      {"Type": 2, "Amount": 5, "Resource": {"definitionId": "gold"}},
      {"Type": 2, "Amount": 5, "Resource": {"definitionId": "ore"}},
      {"Type": 2, "Amount": 5, "Resource": {"definitionId": "gold"}}])");
  // The first reward brings gold to 5, ore throws, and the third is not granted, or gold would be
  // 10. A direct AdjustResourceQuantity call, by contrast, ignores a resource without a row.
  EXPECT_THROW(player->GrantLoot(loot), KeyNotFoundError);
  EXPECT_EQ(player->Gold(), 5);
}

TEST(PlayerLoot, CardBannersNameRarityAndKind) {
  SampleTuning tuning;
  auto loot = FromJsonText<std::vector<std::shared_ptr<LootResult>>>(R"([
      {"Type": 0, "Item": {"Id": "x", "DefinitionId": "sword_1"}},
      {"Type": 1, "Skill": {"Id": 4, "DefinitionId": "fire_1"}}])");
  // An item banner joins rarity and item type, a skill banner rarity and the word Skill. The loot
  // carries no rarity itself, so the definitions must be installed.
  EXPECT_EQ(loot[0]->GetBannerString(), "Rare Sword");
  EXPECT_EQ(loot[1]->GetBannerString(), "Common Skill");
}

}  // namespace
}  // namespace Orrindel::Common
