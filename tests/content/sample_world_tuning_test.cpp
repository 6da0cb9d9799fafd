// The sample world's tuning, assembled from content/tuning as the content build does: it loads whole, its ids
// lead somewhere, and it keeps the promises that installation does not check.
#include <set>
#include <string>

#include "common/data/general_tuning.h"
#include "sample_world.h"

namespace Orrindel::Common {
namespace {

// Looks at the sheets from both sides. The raw document must have exactly these names, and the
// typed tuning must have filled a member for each, since a sheet could be present under its right
// name and still not be read.
TEST_F(SampleWorldTuning, HasEveryOneOfTheFiftyTwoSheetsUnderItsOwnName) {
  // A set, so the order of sheets in the document does not matter, while a missing name and an
  // extra one both fail. A new sheet needs its name here and its member in the array below.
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
  // Holds 51 entries against the 52 names, because General Tuning is checked through General()
  // further down. The entries follow the order of the names after that first one, which helps in
  // reading a failure: "member 3" is StackingDefinitions, the sheet "Item Stacking". Keep the
  // order when adding to either list.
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
  // The bound comes from the array itself, so a new entry is covered without changing a count.
  for (size_t i = 0; i < std::size(present); ++i) EXPECT_TRUE(present[i]) << "member " << i << " was not read";
  EXPECT_NO_THROW(t.General());
  // These two sheets must exist but hold no rows. Once the sample world gains an item gate or a
  // map node, the matching line has to change with it.
  EXPECT_TRUE(t.ItemGateDefinitions->empty());
  EXPECT_TRUE(t.MapNodes->empty());
}

// Works on the raw document without knowing the sheets, so a new sheet is covered as soon as it is
// there. A key that differs from its row's own id would make the row answer to one name and call
// itself another.
TEST_F(SampleWorldTuning, KeysEqualTheirRowsIds) {
  for (const auto& [sheet, rows] : document->AsObject()) {
    // Only sheets that are objects have keys to compare, so lists are passed over. Stat Rules is
    // left out by name and its rows are not examined.
    if (!rows.IsObject() || sheet == "Stat Rules") continue;
    for (const auto& [key, row] : rows.AsObject()) {
      // The id is written as "Id" in some rows and may be "ID" in others; the second spelling is
      // tried only when the first is absent. A row with neither passes, as it has no id to
      // disagree with its key.
      const Json* id = row.Find("Id");
      if (!id) id = row.Find("ID");
      // In the IAP sheet a row's id is allowed to differ from its key.
      if (id && sheet != "IAP") {
        EXPECT_EQ(id->AsString(), key) << sheet;
      }
    }
  }
}

// Pins how a file's name becomes the sheet name that the tuning is read by. Underscores turn into
// spaces and each word gets a capital, so item_definitions gives "Item Definitions".
TEST_F(SampleWorldTuning, FolderFileNamesMapToSheetNames) {
  EXPECT_EQ(TuningFolder::SheetName("item_definitions"), "Item Definitions");
  // The exception to the capital rule: the whole word goes to upper case, where the rule alone
  // would give "Iap" and the sheet would not carry its expected name.
  EXPECT_EQ(TuningFolder::SheetName("iap"), "IAP");
  EXPECT_EQ(TuningFolder::SheetName("general_tuning"), "General Tuning");
  // A folder that does not exist must be reported as a FormatError. An empty document in its place
  // would let a mistyped path pass for a world without sheets.
  EXPECT_THROW(TuningFolder::Assemble(kTuningFolder / "no_such_folder"), FormatError);
}

}  // namespace
}  // namespace Orrindel::Common
