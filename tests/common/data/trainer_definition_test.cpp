/*
 * Checks how a trainer turns a level into a character definition, and how a pet finds its ally and
 * item. ForLevel picks an id from the trainer's ordered list, finds that ally in the installed
 * tuning, clones it, puts the trainer's name and look on the clone and keeps it for later calls.
 * The clone protects the shared ally row, which another trainer may use too. The kept clones are
 * state that several threads may reach at once, so one level must yield one object even when first
 * asked for concurrently.
 */
#include "common/data/trainer_definition.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "common/data/character_definition.h"
#include "common/data/item_definition.h"
#include "common/data/pet_definition.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::MessageOf;
using Testing::TuningTest;

// "knight_1" belongs to both trainers, so a change written to the ally row instead of the clone
// would show up in the other one. "knight" has an empty skins list and "ranger" a filled one,
// because the two are handled differently. "ghost" has no ally row.
constexpr std::string_view kDocument = R"({
  "Ally Definitions": {
    "knight_1": {"Id": "knight_1", "Name": "Squire", "Skins": ["plain"], "SkinVariants": ["red"]},
    "knight_2": {"Id": "knight_2", "Name": "Knight", "Skins": ["steel"], "SkinVariants": ["red"]},
    "knight_3": {"Id": "knight_3", "Name": "Paladin", "Skins": ["gold"], "SkinVariants": ["red"]},
    "wolf": {"Id": "wolf"}
  },
  "Trainer Definitions": {
    "knight": {"Id": "knight", "Name": "Sir Aldo", "Description": "Holds the line.", "customizations": ["helm"],
               "skins": [], "definitions": ["knight_1", "knight_2", "knight_3"]},
    "ranger": {"Id": "ranger", "Name": "Wren", "skins": ["leaf"], "definitions": ["knight_1", "ghost"]},
    "empty": {"Id": "empty"}
  },
  "Item Definitions": {"collar": {"Id": "collar"}},
  "Pets": {"pup": {"Id": "pup", "ally": "wolf", "item": "collar"}, "stray": {"Id": "stray", "ally": "cat", "item": "bone"}}
})";

class TrainerDefinitionTest : public TuningTest {};

TEST_F(TrainerDefinitionTest, ForLevelPicksTheLevelsDefinitionAndKeepsOneCloneALevel) {
  auto tuning = Install(kDocument);
  auto knight = Row(tuning->TrainerDefinitions, "knight");
  struct Case {
    int level;
    const char* source;
  };
  // Levels start at 1 and pick the entry at level - 1, so 2 gives "knight_2". Beyond the end the
  // last entry is used: level 7 with three entries gives "knight_3".
  for (Case c : {Case{1, "knight_1"}, Case{2, "knight_2"}, Case{3, "knight_3"}, Case{7, "knight_3"}}) {
    auto definition = knight->ForLevel(c.level);
    EXPECT_EQ(definition->Id, c.source) << c.level;
    EXPECT_NE(definition, Row(tuning->AllyDefinitions, c.source)) << "a clone, not the sheet's row";
    EXPECT_EQ(knight->ForLevel(c.level), definition) << "the same object on every call";
  }
}

TEST_F(TrainerDefinitionTest, CloneCarriesTheTrainersNameAndLook) {
  auto tuning = Install(kDocument);
  auto definition = Row(tuning->TrainerDefinitions, "knight")->ForLevel(2);
  EXPECT_EQ(definition->Name, "Sir Aldo");
  EXPECT_EQ(definition->Description, "Holds the line.");
  EXPECT_EQ(definition->CustomizationIds, std::vector<std::string>{"helm"});
  // The clone keeps the ally's Id, so TrainerId is what links it back to the trainer. The ally row
  // itself must stay without one, as checked below.
  EXPECT_EQ(definition->TrainerId, "knight");
  // An empty skin list leaves the ally's own skins and variants.
  EXPECT_EQ(definition->Skins, std::vector<std::string>{"steel"});
  EXPECT_EQ(definition->SkinVariants, std::vector<std::string>{"red"});
  auto ally = Row(tuning->AllyDefinitions, "knight_2");
  EXPECT_EQ(ally->Name, "Knight");
  EXPECT_FALSE(ally->TrainerId.has_value());

  auto ranger = Row(tuning->TrainerDefinitions, "ranger")->ForLevel(1);
  // A filled skins list replaces the ally's skins and also clears the variants, which would
  // otherwise still hold "red" from "knight_1".
  EXPECT_EQ(ranger->Skins, std::vector<std::string>{"leaf"});
  EXPECT_FALSE(ranger->SkinVariants.has_value());  // the trainer's skins show on every faction
  EXPECT_FALSE(ranger->CustomizationIds.has_value());
  EXPECT_EQ(Row(tuning->AllyDefinitions, "knight_1")->Skins, std::vector<std::string>{"plain"});
}

TEST_F(TrainerDefinitionTest, AnUnknownAllyFailsWithoutCachingSoALaterCallTriesAgain) {
  auto ranger = Row(Install(kDocument)->TrainerDefinitions, "ranger");
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { ranger->ForLevel(2); }),
            "Tuning definition not found. Def Type: Orrindel.Common.CharacterDefinition, Def ID: ghost");
  // The trainer row comes from the first document, yet it now finds an ally of the second: the
  // lookup goes to the tuning installed at the time of the call. It also shows that the failed
  // call left nothing behind for level 2.
  Install(R"({"Ally Definitions": {"ghost": {"Id": "ghost"}}})");
  EXPECT_EQ(ranger->ForLevel(2)->Id, "ghost");
}

// Level 0 is rejected, not raised to 1. A trainer with an empty list fails even for level 1,
// because there is no last entry to fall back on.
TEST_F(TrainerDefinitionTest, LevelsBelowOneAndTrainersWithoutDefinitionsAreRejected) {
  auto tuning = Install(kDocument);
  EXPECT_THROW(Row(tuning->TrainerDefinitions, "knight")->ForLevel(0), ArgumentOutOfRangeError);
  EXPECT_THROW(Row(tuning->TrainerDefinitions, "empty")->ForLevel(1), ArgumentOutOfRangeError);
}

TEST_F(TrainerDefinitionTest, ConcurrentCallsForOneLevelGetOneObject) {
  auto knight = Row(Install(kDocument)->TrainerDefinitions, "knight");
  // The vector gets its full size up front, so each thread writes only its own element and nothing
  // is reallocated while they run.
  std::vector<std::shared_ptr<CharacterDefinition>> results(8);
  std::vector<std::thread> threads;
  // The index is captured by value because the loop goes on changing it while threads start. Level
  // 5 has not been asked for before, so the threads compete to build the first clone.
  for (size_t i = 0; i < results.size(); ++i) threads.emplace_back([&, i] { results[i] = knight->ForLevel(5); });
  // Joining before the comparison makes the threads' writes visible here; reading the results
  // earlier would be a data race.
  for (auto& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, results[0]);
}

// Matches against the ids in the trainer's list, with upper and lower case kept apart. The
// trainer's own id is not one of them.
TEST_F(TrainerDefinitionTest, IsMyDefinitionKnowsTheLevelDefinitionsOnly) {
  auto knight = Row(Install(kDocument)->TrainerDefinitions, "knight");
  EXPECT_TRUE(knight->IsMyDefinition("knight_2"));
  EXPECT_FALSE(knight->IsMyDefinition("knight"));
  EXPECT_FALSE(knight->IsMyDefinition("Knight_2"));
}

TEST_F(TrainerDefinitionTest, PetFindsItsAllyAndItemQuietly) {
  auto tuning = Install(kDocument);
  auto pup = Row(tuning->Pets, "pup");
  EXPECT_EQ(pup->Ally(), Row(tuning->AllyDefinitions, "wolf"));
  EXPECT_EQ(pup->Item(), Row(tuning->ItemDefinitions, "collar"));
  // "cat" and "bone" have no rows, and both lookups answer null without throwing. A pet with no
  // ids set does the same.
  EXPECT_EQ(Row(tuning->Pets, "stray")->Ally(), nullptr);
  EXPECT_EQ(Row(tuning->Pets, "stray")->Item(), nullptr);
  EXPECT_EQ(PetDefinition{}.Ally(), nullptr);
}

}  // namespace
}  // namespace Orrindel::Common
