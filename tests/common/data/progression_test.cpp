/*
 * Covers the numbers behind progression: stacking costs by rarity, level tables, recipe costs,
 * starter sets, arenas by trophies, map areas and levels. The ProgressionTest cases start from the
 * sample tuning, and the recipe test puts a changed copy of it in force. The arena test has no
 * fixture, so it installs a small document for each case and clears the tuning itself at the end.
 */
#include <gtest/gtest.h>

#include "common/data/arena_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/item_gate_definition.h"
#include "common/data/level_definition.h"
#include "common/data/map_area.h"
#include "common/data/rarity.h"
#include "common/data/stacking_definition.h"
#include "common/data/starter_set.h"
#include "common/player/item.h"
#include "support/sample_tuning.h"

namespace Orrindel::Common {
namespace {

using ProgressionTest = Testing::SampleTuningTest;

std::shared_ptr<Rarity> RarityOf(std::string_view id) {
  return Tuning::GetDefById(Tuning::Current()->ItemRarities, id);
}

TEST_F(ProgressionTest, StackingRowsGoByRarityWithMinusOneForGaps) {
  const auto& rows = *Current()->StackingDefinitions;
  auto common = RarityOf("common");
  auto rare = RarityOf("rare");
  EXPECT_EQ(rows[1].get()->CardsToUpgrade().ForRarity(common), 2);
  EXPECT_EQ(rows[1]->GoldToUpgrade().ForRarity(rare), 50);
  EXPECT_EQ(rows[1]->ExperienceFromUpgrade().ForRarity(common), 4);

  // A row without "stat" reads -1 everywhere; a stat that lists only Rare reads -1 for the others.
  for (auto stat : {rows[3]->CardsToUpgrade(), rows[3]->GoldToUpgrade(), rows[3]->ExperienceFromUpgrade()})
    for (int value : {stat.Common, stat.Uncommon, stat.Rare, stat.Epic}) EXPECT_EQ(value, -1);
  EXPECT_EQ(rows[2]->CardsToUpgrade().Rare, 3);
  EXPECT_EQ(rows[2]->CardsToUpgrade().Common, -1);
  EXPECT_EQ(rows[2]->GoldToUpgrade().Common, 20);
  // Experience is read from beyond the second entry, so this row still gives cards and gold but
  // throws here. The fallback to -1 covers a row with no list at all, not one that is too short.
  EXPECT_THROW(rows[2]->ExperienceFromUpgrade(), ArgumentOutOfRangeError);  // only two entries

  // A row with the id "Rare" is found, but it matches none of the known rarities, so the answer is
  // -1 and not an exception. Only a null rarity throws.
  EXPECT_EQ(rows[1]->CardsToUpgrade().ForRarity(RarityOf("Rare")), -1);  // ids compare exactly
  EXPECT_THROW(rows[1]->CardsToUpgrade().ForRarity(nullptr), NullReferenceError);
}

TEST_F(ProgressionTest, ProgressionTablesAndRarityTables) {
  auto table = RarityOf("common")->ExperienceTable();
  // Levels of 0 and below give 0, level 1 gives the first value, and any level past the last entry
  // stays at the last value, so level 7 still gives 30.
  const std::pair<int, int> cases[] = {{0, 0}, {-1, 0}, {1, 10}, {2, 20}, {3, 30}, {7, 30}};
  for (auto [level, value] : cases) EXPECT_EQ(table->ValueAtLevel(level), value) << level;
  EXPECT_EQ(RarityOf("common")->LevelCostTable()->Id, "cost_common");
  EXPECT_THROW(RarityOf("rare")->ExperienceTable(), KeyNotFoundError);
  EXPECT_THROW(RarityOf("rare")->LevelCostTable(), ArgumentNullError);  // no id at all
}

TEST_F(ProgressionTest, RecipeCostGrowsWithTheLevelAndTruncates) {
  // The sample is copied so that the new level list does not change the tuning that Current()
  // returned. All 50 places share one empty level, since the cost depends on how many levels there
  // are and not on what they hold.
  auto tuning = std::make_shared<Tuning>(*Current());
  tuning->LevelDefinitions = ListSheet<LevelDefinition>(50, std::make_shared<LevelDefinition>());
  Tuning::SetCurrentTuning(tuning);
  auto recipe = FromJsonText<ItemRecipe>(R"({"CraftingCost": {"Min": 100, "Max": 200}})");
  // The cost runs from Min to Max with the share of levels reached: 100 + (200 - 100) x 3 / 50 =
  // 106. Level 0 gives Min, and level 50, the last one, gives Max.
  EXPECT_EQ(recipe.CostForLevel(3), 106);
  EXPECT_EQ(recipe.CostForLevel(0), 100);
  EXPECT_EQ(recipe.CostForLevel(50), 200);
}

TEST_F(ProgressionTest, StarterSetsKeepDocumentOrder) {
  const auto& sets = *Current()->StarterSets;
  EXPECT_EQ(sets.begin()->second->Id, "set_knight");
  EXPECT_EQ(sets.begin()->second->Customizations, (std::vector<std::string>{"hair_1", "face_2"}));
  EXPECT_TRUE(sets.At("set_mage")->ItemEntries.empty());
  EXPECT_EQ(sets.At("set_knight")->ItemEntries.at(0).Quantity, 3);
  // Its cards are new level-1 cards, one each, whatever the entries' quantity and equipped flag.
  auto items = sets.At("set_knight")->Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->DefinitionId, "sword_1");
  EXPECT_EQ(items[0]->Level, 1);
  EXPECT_EQ(items[0]->Quantity(), 1);
  EXPECT_TRUE(items[0]->IsVisible);
}

TEST(ArenaDefinition, TrophiesWalkTheNumberedArenasUpToTheFirstGap) {
  struct Case {
    const char* arenas;
    int trophies;
    std::optional<std::string> expected;
  };
  const char* tiers = R"({"0": {"Id": "0", "RankMin": 0}, "1": {"Id": "1", "RankMin": 400},
                          "2": {"Id": "2", "RankMin": 1000}})";
  // RankMin is inclusive: 399 trophies stay in arena "0" and 400 reach "1". Below the first
  // arena's minimum there is no arena. A missing RankMin counts as 0, so with arenas 0, 1 and 3
  // the walk passes "1", finds no "2" and never gets to "3". With rows 3 and 0 it looks for "0"
  // and then "1", and stops at "0".
  const Case cases[] = {
      {tiers, 0, "0"},
      {tiers, 399, "0"},
      {tiers, 400, "1"},
      {tiers, 5000, "2"},
      {tiers, -5, std::nullopt},
      {R"({"0": {"Id": "0", "RankMin": 100}})", 50, std::nullopt},
      {R"({"0": {"Id": "0"}, "1": {"Id": "1"}, "3": {"Id": "3"}})", 10, "1"},
      {R"({"3": {"Id": "3"}, "0": {"Id": "0"}})", 10, "0"},  // the loop counts rows, not numbers
      {R"({})", 10, std::nullopt},
  };
  for (const Case& c : cases) {
    // The lookup is static and reads the tuning in force, so each case has to install its own
    // document before asking.
    Tuning::SetCurrentTuning(Tuning::Parse(std::string(R"({"Arenas": )") + c.arenas + "}"));
    auto arena = ArenaDefinition::GetArenaForTrophies(c.trophies);
    EXPECT_EQ(arena ? std::optional(arena->Id) : std::nullopt, c.expected) << c.arenas << " " << c.trophies;
  }
  // Without this the last case's tuning would stay in force for tests that run later in the same
  // process.
  Tuning::SetCurrentTuning(nullptr);
}

TEST_F(ProgressionTest, ArenaNumbersMapAreasAndLevels) {
  auto arenas = *Current()->ArenaDefinitions;
  EXPECT_EQ(arenas.At("2")->Level(), 2);
  ArenaDefinition named;
  named.Id = "two";
  // The arena number is parsed from the id, so "2" gives 2 and an id that is not a number throws.
  EXPECT_THROW(named.Level(), FormatError);
  EXPECT_EQ(arenas.At("0")->Trainers, std::vector<std::string>{"trainer_a"});

  auto forest = Tuning::GetDefById(Current()->MapAreas, "area_forest");
  EXPECT_EQ(forest->ArenaDef()->Name, "Hills");
  EXPECT_EQ(Tuning::GetDefById(Current()->MapAreas, "area_void")->ArenaDef(), nullptr);
  MapArea same;
  same.Id = "area_forest";
  // Only the id is set on the second area, so equality ignores the name, arena and all other
  // fields.
  EXPECT_TRUE(*forest == same);
  EXPECT_TRUE(MapArea::Equals(nullptr, nullptr));
  EXPECT_FALSE(MapArea::Equals(forest, nullptr));
  EXPECT_FALSE(MapArea() == MapArea());  // without ids nothing is equal
  // Equal areas must have equal hashes, or a hashed container could miss an area that it holds.
  EXPECT_EQ(forest->Hash(), same.Hash());

  auto node = Tuning::GetDefById(Current()->MapNodes, "node_1");
  EXPECT_EQ(node->Type, NodeType::PVP);
  EXPECT_EQ(node->Position, Vector(1.5, -2));
  EXPECT_EQ(node->Dungeon()->Id, "dungeon_forest");

  const auto& levels = *Current()->LevelDefinitions;
  EXPECT_EQ(levels.front()->Level, 1);  // level n is row n - 1
  ASSERT_EQ(levels.front()->Stats.size(), 2u);
  EXPECT_EQ(levels.front()->Stats[0]->Stat(), Stat::Health);
  EXPECT_EQ(levels.front()->Stats[0]->Value(), 250);
  // Reward amounts are kept as text, so the comparison is with "50" and not with a number.
  EXPECT_EQ(*levels.front()->Rewards.Find("gold"), "50");
}

}  // namespace
}  // namespace Orrindel::Common
