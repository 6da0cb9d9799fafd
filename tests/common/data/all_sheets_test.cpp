// A document with every sheet of the game loads whole and answers each kind of lookup.
#include <gtest/gtest.h>

#include <functional>

#include "common/data/encounter_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/player/character_customization.h"
#include "common/simulation/stat_aggregator.h"

namespace Orrindel::Common {
namespace {

// Every dictionary sheet gets one row under "row"; list sheets one row; the stat rules one rule.
struct SheetCase {
  // The sheet's key in the document, and the text that names the sheet when a check fails.
  const char* Key;
  // An absent sheet counts as 0, the same as an empty one, so expecting 1 covers both a sheet that
  // was not read and a row that was lost.
  std::function<size_t(const Tuning&)> Rows;
  // Null for the other sheets, which the test also uses to choose the JSON it writes for them.
  std::function<void(const Tuning&)> Lookups;  // the three lookups by id, for dictionary sheets
};

// Hides the row type T behind two functions, so sheets of different types fit in one table. The
// lambdas hold the member pointer and the key by value and stay usable after the return.
template <class T>
SheetCase Dictionary(const char* key, std::optional<Sheet<T>> Tuning::*member) {
  return {key, [member](const Tuning& t) { return (t.*member) ? (t.*member)->size() : 0; },
          [member, key](const Tuning& t) {
            const auto& sheet = t.*member;
            // The result of the first lookup is the measure for the others: they have to give the
            // same row, not just some row.
            auto row = Tuning::GetDefById(sheet, "row");
            EXPECT_NE(row, nullptr) << key;
            EXPECT_EQ(Tuning::TryGetDefById(sheet, "row"), row) << key;
            EXPECT_EQ(Tuning::IndexDefById(sheet, "row"), row) << key;
            EXPECT_EQ(Tuning::TryGetDefById(sheet, "missing"), nullptr) << key;
            // An unknown id is where the lookups part: TryGetDefById gives null, GetDefById
            // throws.
            EXPECT_THROW(Tuning::GetDefById(sheet, "missing"), KeyNotFoundError) << key;
          }};
}

// A list has no ids to look up, so Lookups stays null and the test writes an array for the sheet.
template <class T>
SheetCase List(const char* key, std::optional<ListSheet<T>> Tuning::*member) {
  return {key, [member](const Tuning& t) { return (t.*member) ? (t.*member)->size() : 0; }, nullptr};
}

TEST(AllSheets, EveryOneOfTheFiftyTwoSheetsLoadsAndAnswersLookups) {
  // Each line ties a key of the document to the member that has to receive it. Swapping two
  // members of different row types would not be noticed by the count alone, since every sheet gets
  // one row.
  const SheetCase cases[] = {
      {"General Tuning", [](const Tuning& t) { return t.General() ? size_t{1} : 0; }, nullptr},
      Dictionary("Starter Sets", &Tuning::StarterSets),
      Dictionary("Item Definitions", &Tuning::ItemDefinitions),
      Dictionary("Item Visuals", &Tuning::ItemVisuals),
      List("Item Stacking", &Tuning::StackingDefinitions),
      Dictionary("Item Rarities", &Tuning::ItemRarities),
      Dictionary("Monster Definitions", &Tuning::MonsterDefinitions),
      Dictionary("Wave Templates", &Tuning::WaveTemplates),
      Dictionary("Ally Definitions", &Tuning::AllyDefinitions),
      Dictionary("Pets", &Tuning::Pets),
      Dictionary("Animations", &Tuning::AnimationDefinitions),
      Dictionary("Skill Classes", &Tuning::SkillClasses),
      Dictionary("Skills", &Tuning::SkillDefinitions),
      Dictionary("Skill Actions", &Tuning::SkillActions),
      Dictionary("Dungeon Definitions", &Tuning::DungeonDefinitions),
      Dictionary("Encounters", &Tuning::Encounters),
      Dictionary("Encounter Tables", &Tuning::EncounterTables),
      Dictionary("Perks", &Tuning::Perks),
      List("Player Progression", &Tuning::LevelDefinitions),
      Dictionary("Trainer Definitions", &Tuning::TrainerDefinitions),
      Dictionary("Arenas", &Tuning::ArenaDefinitions),
      Dictionary("Item Progression", &Tuning::ItemProgressionTables),
      Dictionary("Map Areas", &Tuning::MapAreas),
      Dictionary("Overworld Map", &Tuning::MapNodes),
      Dictionary("Quests", &Tuning::Quests),
      Dictionary("Quest Objectives", &Tuning::QuestObjectives),
      Dictionary("Curves", &Tuning::Curves),
      Dictionary("Emotes", &Tuning::Emotes),
      Dictionary("Projectiles", &Tuning::Projectiles),
      Dictionary("Skill Areas", &Tuning::SkillAreas),
      Dictionary("Status Effects", &Tuning::StatusEffects),
      Dictionary("Chests", &Tuning::Chests),
      Dictionary("Vendor Deals", &Tuning::VendorDeals),
      Dictionary("Vendor Products", &Tuning::VendorProducts),
      Dictionary("Animation Sets", &Tuning::AnimationSets),
      Dictionary("Interactions", &Tuning::Interactions),
      Dictionary("IAP", &Tuning::IAP),
      Dictionary("Item Gate Definitions", &Tuning::ItemGateDefinitions),
      Dictionary("Character Customizations", &Tuning::CharacterCustomizations),
      Dictionary("Camera Parameters", &Tuning::CameraParameters),
      {"Stat Rules", [](const Tuning& t) { return t.StatRules ? t.StatRules->size() : 0; }, nullptr},
      Dictionary("Resource Definitions", &Tuning::ResourceDefinitions),
      Dictionary("Guild Banners", &Tuning::GuildBanners),
      Dictionary("Item Types", &Tuning::ItemTypes),
      Dictionary("Tutorial Steps", &Tuning::TutorialSteps),
      Dictionary("Tutorial Tips", &Tuning::TutorialTips),
      List("Dialog Sequences", &Tuning::DialogSequences),
      Dictionary("Timed Rewards", &Tuning::TimedRewards),
      Dictionary("Resource Tables", &Tuning::ResourceTables),
      Dictionary("Chest Visual Sets", &Tuning::ChestVisualSets),
      Dictionary("Chest Tables", &Tuning::ChestTables),
      Dictionary("Chest Table Summaries", &Tuning::ChestTableSummaries),
  };
  // Stops before loading when the table has gained or lost a line, so this number changes together
  // with the table.
  ASSERT_EQ(std::size(cases), 52u);

  Json document = Json::MakeObject();
  for (const SheetCase& c : cases) {
    std::string key = c.Key;
    // Has to come before the test for missing lookups: the stat rules have none either and would
    // be given an array instead of an object keyed by stat.
    if (key == "Stat Rules")
      document.Set(key, Json(Json::Object{{"Health", Json::MakeObject()}}));
    else if (!c.Lookups)
      document.Set(key, Json(Json::Array{Json::MakeObject()}));
    else
      document.Set(key, Json(Json::Object{{"row", Json(Json::Object{{"Id", Json("row")}})}}));
  }
  // All sheets are read from one document in one go, so a sheet that spoils the loading of another
  // shows up here as well.
  auto tuning = Tuning::FromJson(document);
  for (const SheetCase& c : cases) {
    // The general tuning was written as an array with one object and counts as 1 once General()
    // gives something.
    EXPECT_EQ(c.Rows(*tuning), 1u) << c.Key << " was not read";
    if (c.Lookups) c.Lookups(*tuning);
  }
  // The key "Health" in the document has to arrive as the enum value, which the row count alone
  // does not show.
  EXPECT_NE(tuning->StatRules->Find(Stat::Health), nullptr);

  // A cached list resolves through the installed document.
  Tuning::SetCurrentTuning(tuning);
  EncounterDefinition encounter;
  // One id that the installed document knows and one that it does not: the unknown one is left
  // out, so two ids give one boss.
  encounter.BossIds = std::vector<std::string>{"row", "missing"};
  EXPECT_EQ(encounter.Bosses().size(), 1u);
  // The current tuning is global to the process, so it is taken away again before another test can
  // look up rows in this document.
  Tuning::SetCurrentTuning(nullptr);
}

}  // namespace
}  // namespace Orrindel::Common
