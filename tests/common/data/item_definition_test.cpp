/*
 * Checks how an item definition leads to its base, evolution, rarity, tables, perks and visuals,
 * and how its stats are worked out by level. Items come from the sample tuning, and the lookups
 * resolve their ids against it. Depending on the lookup, something missing shows up as null, an
 * empty optional or an exception, and the tests fix which one applies.
 */
#include "common/data/item_definition.h"

#include <gtest/gtest.h>

#include "common/data/item_pattern.h"
#include "common/data/item_visuals.h"
#include "common/data/rarity.h"
#include "common/player/player_resource.h"
#include "support/sample_tuning.h"

namespace Orrindel::Common {
namespace {

using ItemDefinitionTest = Testing::SampleTuningTest;

std::shared_ptr<ItemDefinition> Item(std::string_view id) {
  return Tuning::GetDefById(Tuning::Current()->ItemDefinitions, id);
}

TEST_F(ItemDefinitionTest, BaseAndEvolutionLines) {
  EXPECT_EQ(Item("sword_1")->Base(), Item("sword_1"));  // its own base: the same object
  EXPECT_EQ(Item("sword_2")->Base(), Item("sword_1"));
  EXPECT_EQ(Item("chest_1")->Base(), nullptr);

  auto evolution = Item("sword_1")->Evolution();
  ASSERT_NE(evolution, nullptr);
  EXPECT_EQ(evolution->ItemDefinition(), Item("sword_2"));  // the first of two
  EXPECT_EQ(evolution->Resources()->at(0).Quantity, 300);
  EXPECT_EQ(Item("sword_2")->Evolution(), nullptr);  // an empty list
  // The evolution itself is returned even though its target is unknown. The error comes only when
  // the target item is asked for, so a non-null evolution does not prove that the item can evolve.
  auto broken = Item("chest_1")->Evolution();
  EXPECT_THROW(broken->ItemDefinition(), KeyNotFoundError);
  EXPECT_EQ(broken->Resources(), std::nullopt);

  EXPECT_EQ(Item("sword_1")->DismantleResources()->size(), 1u);
  EXPECT_EQ(Item("chest_1")->DismantleResources(), std::nullopt);
  EXPECT_THROW(ItemDefinition::Fists(), KeyNotFoundError);  // no "fists" row in the sample
}

TEST_F(ItemDefinitionTest, RarityTypeTablesAndPerks) {
  EXPECT_EQ(Item("sword_1")->Rarity()->Id, "common");
  EXPECT_EQ(Item("sword_1")->ExperienceTable()->Id, "xp_common");  // the rarity's table
  EXPECT_EQ(Item("sword_2")->ExperienceTable()->Id, "cost_common");
  EXPECT_EQ(Item("sword_1")->Type()->Name, "Sword");
  EXPECT_THROW(Item("chest_1")->Type(), NullReferenceError);  // no type id
  EXPECT_EQ(Item("sword_1")->Visuals()->Id, "vis_sword");
  EXPECT_EQ(Item("chest_1")->Visuals(), nullptr);
  // An item without a rarity id throws, unlike a chest, which falls back to common.
  ItemDefinition unranked;
  EXPECT_THROW(unranked.Rarity(), ArgumentNullError);

  EXPECT_TRUE(Item("sword_1")->Perks().empty());
  EXPECT_THROW(Item("sword_2")->Perks(), KeyNotFoundError);  // an id that the perk sheet lacks
  EXPECT_EQ(Item("sword_1")->Skill(), nullptr);
  EXPECT_EQ(Item("sword_2")->Slot, InventorySlot::MainHand);  // a name reads too
  EXPECT_EQ(static_cast<int>(Item("sword_1")->Range), 1);
  EXPECT_EQ(Item("sword_1")->ToString(), "ItemDefinition: Id: sword_1");
}

TEST_F(ItemDefinitionTest, StatsByLevelAndThePrimaryStat) {
  auto sword = Item("sword_1");
  EXPECT_EQ(sword->StatValueAtLevel(Stat::Damage, 1), 40);  // the first range of the stat
  EXPECT_EQ(sword->StatValueAtLevel(Stat::Health, 1), 0);
  // 40 x (25 / 100 + 1) / (100 / 50)
  EXPECT_DOUBLE_EQ(sword->PrimaryStatAtLevel(1), 25);
  EXPECT_EQ(Item("chest_1")->PrimaryStatAtLevel(2), 200);  // armour: its Health
  // This relies on floating-point division, where 100 / 0 is infinity and 0 divided by infinity is
  // 0. Integer division by zero would be undefined behaviour.
  EXPECT_EQ(Item("sword_2")->PrimaryStatAtLevel(1), 0);    // no ranges; 0 / (100 / 0) is 0
}

TEST_F(ItemDefinitionTest, VisualsAndPatterns) {
  auto plain = Tuning::GetDefById(Current()->ItemVisuals, "vis_plain");
  EXPECT_EQ(plain->Animations(), nullptr);
  EXPECT_EQ(plain->Projectile(), nullptr);
  // Visuals are quiet only when an id is absent. One that is set but unknown throws, whereas a
  // character's animation lookup gives null for both.
  EXPECT_THROW(Tuning::GetDefById(Current()->ItemVisuals, "vis_sword")->Animations(), KeyNotFoundError);

  auto pattern = FromJsonText<ItemPattern>(R"({"id": "vis_plain", "CreatedAt": "2026-01-02T03:04:05Z"})");
  EXPECT_EQ(pattern.ItemVisuals(), plain);
  EXPECT_EQ(FromJsonText<ItemPattern>(R"({"id": "nope"})").ItemVisuals(), nullptr);
  ItemPattern same;
  same.Id = "vis_plain";
  // Only one of the two has a CreatedAt value, yet they are equal, so the id decides.
  EXPECT_TRUE(pattern == same);
  // Two patterns without ids are never equal, while two null pointers are, as the next check
  // shows.
  EXPECT_FALSE(ItemPattern() == ItemPattern());
  EXPECT_TRUE(ItemPattern::Equals(nullptr, nullptr));
  EXPECT_FALSE(ItemPattern::Equals(std::make_shared<ItemPattern>(same), nullptr));
  EXPECT_EQ(Tuning::GetDefById(Current()->ItemTypes, "type_sword")->ItemStateTrackingType,
            NewStateTrackingType::InventoryMainHand);
}

}  // namespace
}  // namespace Orrindel::Common
