/*
 * Follows the id links from dungeons, encounters and quests to their targets and checks what comes
 * back when an id is unset or unknown. It also checks how encounters choose a wave for a round and
 * how tables draw an encounter. Links search the current tuning document, which the fixture
 * installs beforehand. Boss lists are the exception once built: the encounter keeps them even when
 * the document is replaced.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/map_area.h"
#include "common/data/quest_definition.h"
#include "common/data/quest_objective.h"
#include "common/data/rarity.h"
#include "common/data/tutorial_step.h"
#include "common/data/vendor_product.h"
#include "common/data/wave_template.h"
#include "common/foundation/random_utils.h"
#include "support/sample_tuning.h"

namespace Orrindel::Common {
namespace {

using WorldTest = Testing::SampleTuningTest;

// The lookup throws for an unknown id, so a misspelled name in a test shows up as a lookup error
// and not as a null dereference.
std::shared_ptr<EncounterDefinition> Encounter(std::string_view id) {
  return Tuning::GetDefById(Tuning::Current()->Encounters, id);
}

TEST_F(WorldTest, DungeonsReadTheirKindBoundsAndLinks) {
  auto town = Tuning::GetDefById(Current()->DungeonDefinitions, "town_hall");
  auto forest = Tuning::GetDefById(Current()->DungeonDefinitions, "dungeon_forest");
  EXPECT_EQ(town->Type, DungeonDefinition::DungeonType::Social);
  EXPECT_EQ(forest->Type, DungeonDefinition::DungeonType::BossRage);  // a name reads too
  EXPECT_EQ(town->Width.Min, -20);
  EXPECT_EQ(town->SpawnPosition, Vector(1, 2));
  // An absent list stays without a value instead of becoming an empty one, so callers check
  // has_value() before reading it.
  EXPECT_FALSE(town->WavePositions.has_value());
  EXPECT_EQ(forest->WavePositions, (std::vector<double>{10, 30}));
  EXPECT_EQ(town->ToString(), "[DungeonDefinition: Id=town_hall]");

  // Dungeon links do not all fail alike: DefaultEncounter and MainMonster can come back as nullptr
  // and need a check, while Area throws when its id is not found.
  EXPECT_EQ(town->DefaultEncounter(), nullptr);
  EXPECT_EQ(forest->DefaultEncounter()->Id, "enc_fixed");
  EXPECT_EQ(forest->EncounterTable()->Id, "table_enc");
  EXPECT_EQ(town->Area()->Name, "Forest");
  EXPECT_THROW(forest->Area(), KeyNotFoundError);
  EXPECT_EQ(town->MainMonster(), nullptr);  // an id that is not a monster
  EXPECT_EQ(forest->MainMonster()->Id, "boss_a");
  EXPECT_EQ(forest->CameraParameters(), nullptr);
  EXPECT_EQ(town->CameraParameters(), nullptr);
}

TEST_F(WorldTest, FixedWavesGoByIndexAndRandomOnesByDifficulty) {
  auto fixed = Encounter("enc_fixed");
  const char* waves[] = {"wave_easy", "wave_mid", "wave_hard"};
  for (int round = 0; round < 3; ++round)
    EXPECT_EQ(fixed->GetWave(round, 1), Tuning::GetDefById(Current()->WaveTemplates, waves[round]));
  // The three fixed waves take rounds 0 to 2. Round 3 is the first one past the end and gives
  // nullptr; the list neither wraps round nor repeats its last wave.
  EXPECT_EQ(fixed->GetWave(3, 1), nullptr);
  EXPECT_EQ(fixed->GetWave(9, 4), nullptr);
  EXPECT_EQ(Encounter("enc_empty")->GetWave(0, 1), nullptr);  // an empty list still means fixed waves

  // A fixed seed makes the hundred draws below repeatable, so the comparison of the whole set
  // cannot pass on one run and fail on the next.
  RandomUtils::Seed(17);
  auto random = Encounter("enc_random");
  std::set<int> difficulties;
  // Collecting into a set checks both directions: difficulties 2 and 3 must each turn up, and no
  // other may.
  for (int i = 0; i < 100; ++i) difficulties.insert(random->GetWave(0, 1)->Difficulty);
  EXPECT_EQ(difficulties, (std::set<int>{2, 3}));
  EXPECT_EQ(Encounter("enc_none")->GetRandomWave(1), nullptr);

  auto slot = Tuning::GetDefById(Current()->WaveTemplates, "wave_easy")->Slots.at(0);
  EXPECT_EQ(slot.Position, SpawnPosition::Center);
  EXPECT_EQ(slot.SpawnDelay, 0.5);
  EXPECT_EQ(slot.Monster()->Id, "goblin");
  WaveSlot unknown;
  // A slot with an unknown monster id throws when asked for its monster, whereas the boss list of
  // an encounter leaves unknown ids out.
  unknown.MonsterId = "dragon";
  EXPECT_THROW(unknown.Monster(), KeyNotFoundError);
}

TEST_F(WorldTest, BossesSkipUnknownIdsAndAreKeptAcrossReplacements) {
  auto encounter = Encounter("enc_fixed");
  const auto& bosses = encounter->Bosses();
  ASSERT_EQ(bosses.size(), 2u);  // boss_b is no monster
  EXPECT_EQ(bosses[0]->Id, "boss_a");
  EXPECT_EQ(bosses[1]->Id, "boss_c");
  // The new document has no monsters, so a list rebuilt from it would be empty. The same address
  // and the size of 2 show that the first list was kept.
  Tuning::SetCurrentTuning(Tuning::Parse(R"({"Monster Definitions": {}})"));
  EXPECT_EQ(&encounter->Bosses(), &bosses);
  EXPECT_EQ(encounter->Bosses().size(), 2u);
  EncounterDefinition none;
  EXPECT_TRUE(none.Bosses().empty());
}

TEST_F(WorldTest, EncounterTablesDrawByWeight) {
  EXPECT_EQ(Tuning::GetDefById(Current()->EncounterTables, "table_enc")->GetRandomEncounter()->Id, "enc_random");
  // A draw can yield no encounter at all, so callers have to check for nullptr.
  EXPECT_EQ(Tuning::GetDefById(Current()->EncounterTables, "table_empty")->GetRandomEncounter(), nullptr);
}

TEST_F(WorldTest, QuestsResolveTheirObjectivesProductsAndDungeons) {
  auto full = Tuning::GetDefById(Current()->Quests, "quest_full");
  auto bare = Tuning::GetDefById(Current()->Quests, "quest_bare");
  EXPECT_EQ(full->Type, QuestType::Daily);
  EXPECT_EQ(static_cast<int>(bare->Type), 0);  // none of the kinds
  ASSERT_TRUE(full->Contents.has_value());
  EXPECT_EQ(full->Contents->Quantity, 2);
  EXPECT_EQ(full->Contents->Rarity()->Id, "rare");
  EXPECT_FALSE(bare->Contents.has_value());
  EXPECT_EQ(full->PlayerTrophies()->Max, 400);
  EXPECT_EQ(full->PlayerLevel()->Min, 1);
  EXPECT_TRUE(full->IsHidden());
  EXPECT_FALSE(bare->PlayerTrophies().has_value());

  EXPECT_EQ(full->VendorProduct()->Id, "p_chest");
  // VendorProduct can be null and needs a check, while Dungeon and Objective throw for an id that
  // cannot be found.
  EXPECT_EQ(bare->VendorProduct(), nullptr);
  EXPECT_EQ(full->Dungeon()->Id, "dungeon_forest");
  EXPECT_THROW(bare->Dungeon(), KeyNotFoundError);
  EXPECT_THROW(bare->Objective(), KeyNotFoundError);
  // A quest built by hand has no dungeon id, which raises ArgumentNullError; an id that is set but
  // unknown raises KeyNotFoundError.
  QuestDefinition none;
  EXPECT_THROW(none.Dungeon(), ArgumentNullError);

  auto objective = full->Objective();
  EXPECT_EQ(objective->Event, "dungeon.kill");
  ASSERT_EQ(objective->Params.size(), 2u);
  // Parameter values stay untyped JSON, so whoever reads one has to look at its kind first.
  EXPECT_TRUE(objective->Params[0].Value.IsString());
  EXPECT_TRUE(objective->Params[1].Value.IsInteger());  // the value keeps its JSON kind
  EXPECT_EQ(Tuning::GetDefById(Current()->QuestObjectives, "qo_defeat_bot")->EventChance, 0);
}

TEST_F(WorldTest, TutorialStepsAndTipsKeepAbsentEventsApart) {
  auto step = Tuning::GetDefById(Current()->TutorialSteps, "step_move");
  // An absent event is nullopt and not an empty string, so it cannot be mistaken for an event to
  // wait for.
  EXPECT_FALSE(step->StartEvent.has_value());  // starts as soon as the tutorial reaches it
  EXPECT_EQ(step->EndEvent, "WorldController:PlayerMoved");
  EXPECT_TRUE(step->Checkpoint);
  EXPECT_EQ(step->PermittedActions, std::vector<std::string>{"move"});
  auto tip = Tuning::GetDefById(Current()->TutorialTips, "tip_guild");
  EXPECT_EQ(tip->LevelRequirement, 5);
  EXPECT_EQ(tip->StartEvent, "Player:LevelUp");
}

}  // namespace
}  // namespace Orrindel::Common
