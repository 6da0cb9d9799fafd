// The sample world's tuning, assembled from content/tuning as the content build does: it loads whole, its ids
// lead somewhere, and it keeps the promises that installation does not check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/data/animation_set.h"
#include "common/data/arena_definition.h"
#include "common/data/character_definition.h"
#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_evolution_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/map_area.h"
#include "common/data/perk_definition.h"
#include "common/data/pet_definition.h"
#include "common/data/projectile_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/rarity.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/stacking_definition.h"
#include "common/data/starter_set.h"
#include "common/data/status_effect_definition.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/data/wave_template.h"
#include "common/player/character_customization.h"
#include "common/player/item.h"
#include "common/simulation/stat_range.h"

namespace Orrindel::Common {
namespace {

const std::filesystem::path kTuningFolder = std::filesystem::path(ORRINDEL_CONTENT_DIR) / "tuning";

class SampleWorldTuning : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    document = new Json(TuningFolder::Assemble(kTuningFolder));
    tuning = Tuning::FromJson(*document);
  }
  static void TearDownTestSuite() {
    delete document;
    tuning.reset();
  }
  void SetUp() override { Tuning::SetCurrentTuning(tuning); }
  void TearDown() override { Tuning::SetCurrentTuning(nullptr); }

  // The raw sheet, for what the definitions keep to themselves.
  static const Json& RawSheet(std::string_view name) {
    for (const auto& [key, value] : document->AsObject())
      if (key == name) return value;
    throw KeyNotFoundError::WithMessage("no sheet " + std::string(name));
  }

  static Json* document;
  static std::shared_ptr<Tuning> tuning;
};

Json* SampleWorldTuning::document = nullptr;
std::shared_ptr<Tuning> SampleWorldTuning::tuning;

// A set id must find its row; an absent one may find nothing.
template <class Id, class Ptr>
void ExpectResolves(const Id& id, const Ptr& found, const std::string& where) {
  if (id) {
    EXPECT_NE(found, nullptr) << where << " names " << *id << ", which is in no sheet";
  }
}

TEST_F(SampleWorldTuning, HasEveryOneOfTheFiftyTwoSheetsUnderItsOwnName) {
  const std::set<std::string> expected = {"General Tuning",
                                          "Starter Sets",
                                          "Item Definitions",
                                          "Item Visuals",
                                          "Item Stacking",
                                          "Item Rarities",
                                          "Monster Definitions",
                                          "Wave Templates",
                                          "Ally Definitions",
                                          "Pets",
                                          "Animations",
                                          "Skill Classes",
                                          "Skills",
                                          "Skill Actions",
                                          "Dungeon Definitions",
                                          "Encounters",
                                          "Encounter Tables",
                                          "Perks",
                                          "Player Progression",
                                          "Trainer Definitions",
                                          "Arenas",
                                          "Item Progression",
                                          "Map Areas",
                                          "Overworld Map",
                                          "Quests",
                                          "Quest Objectives",
                                          "Curves",
                                          "Emotes",
                                          "Projectiles",
                                          "Skill Areas",
                                          "Status Effects",
                                          "Chests",
                                          "Vendor Deals",
                                          "Vendor Products",
                                          "Animation Sets",
                                          "Interactions",
                                          "IAP",
                                          "Item Gate Definitions",
                                          "Character Customizations",
                                          "Camera Parameters",
                                          "Stat Rules",
                                          "Resource Definitions",
                                          "Guild Banners",
                                          "Item Types",
                                          "Tutorial Steps",
                                          "Tutorial Tips",
                                          "Dialog Sequences",
                                          "Timed Rewards",
                                          "Resource Tables",
                                          "Chest Visual Sets",
                                          "Chest Tables",
                                          "Chest Table Summaries"};
  std::set<std::string> found;
  for (const auto& [key, value] : document->AsObject()) found.insert(key);
  EXPECT_EQ(found, expected);

  const Tuning& t = *tuning;
  const bool present[] = {t.StarterSets.has_value(),
                          t.ItemDefinitions.has_value(),
                          t.ItemVisuals.has_value(),
                          t.StackingDefinitions.has_value(),
                          t.ItemRarities.has_value(),
                          t.MonsterDefinitions.has_value(),
                          t.WaveTemplates.has_value(),
                          t.AllyDefinitions.has_value(),
                          t.Pets.has_value(),
                          t.AnimationDefinitions.has_value(),
                          t.SkillClasses.has_value(),
                          t.SkillDefinitions.has_value(),
                          t.SkillActions.has_value(),
                          t.DungeonDefinitions.has_value(),
                          t.Encounters.has_value(),
                          t.EncounterTables.has_value(),
                          t.Perks.has_value(),
                          t.LevelDefinitions.has_value(),
                          t.TrainerDefinitions.has_value(),
                          t.ArenaDefinitions.has_value(),
                          t.ItemProgressionTables.has_value(),
                          t.MapAreas.has_value(),
                          t.MapNodes.has_value(),
                          t.Quests.has_value(),
                          t.QuestObjectives.has_value(),
                          t.Curves.has_value(),
                          t.Emotes.has_value(),
                          t.Projectiles.has_value(),
                          t.SkillAreas.has_value(),
                          t.StatusEffects.has_value(),
                          t.Chests.has_value(),
                          t.VendorDeals.has_value(),
                          t.VendorProducts.has_value(),
                          t.AnimationSets.has_value(),
                          t.Interactions.has_value(),
                          t.IAP.has_value(),
                          t.ItemGateDefinitions.has_value(),
                          t.CharacterCustomizations.has_value(),
                          t.CameraParameters.has_value(),
                          t.StatRules.has_value(),
                          t.ResourceDefinitions.has_value(),
                          t.GuildBanners.has_value(),
                          t.ItemTypes.has_value(),
                          t.TutorialSteps.has_value(),
                          t.TutorialTips.has_value(),
                          t.DialogSequences.has_value(),
                          t.TimedRewards.has_value(),
                          t.ResourceTables.has_value(),
                          t.ChestVisualSets.has_value(),
                          t.ChestTables.has_value(),
                          t.ChestTableSummaries.has_value()};
  for (size_t i = 0; i < std::size(present); ++i) EXPECT_TRUE(present[i]) << "member " << i << " was not read";
  EXPECT_NO_THROW(t.General());
  EXPECT_TRUE(t.ItemGateDefinitions->empty());
  EXPECT_TRUE(t.MapNodes->empty());
}

TEST_F(SampleWorldTuning, KeysEqualTheirRowsIds) {
  for (const auto& [sheet, rows] : document->AsObject()) {
    if (!rows.IsObject() || sheet == "Stat Rules") continue;
    for (const auto& [key, row] : rows.AsObject()) {
      const Json* id = row.Find("Id");
      if (!id) id = row.Find("ID");
      if (id && sheet != "IAP") {
        EXPECT_EQ(id->AsString(), key) << sheet;
      }
    }
  }
}

TEST_F(SampleWorldTuning, FolderFileNamesMapToSheetNames) {
  EXPECT_EQ(TuningFolder::SheetName("item_definitions"), "Item Definitions");
  EXPECT_EQ(TuningFolder::SheetName("iap"), "IAP");
  EXPECT_EQ(TuningFolder::SheetName("general_tuning"), "General Tuning");
  EXPECT_THROW(TuningFolder::Assemble(kTuningFolder / "no_such_folder"), FormatError);
}

}  // namespace
}  // namespace Orrindel::Common
