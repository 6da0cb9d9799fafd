// The whole game data: one JSON document of named sheets, each a family of definitions. The document in force
// is CurrentTuning; installing a new one replaces it whole. Definitions are shared: whoever holds one (a card,
// a character, a cached list) keeps it after a replacement, while every lookup by id goes to the new document.
// Definitions refer to one another by string id and resolve those ids when they are read.
//
// Adding a sheet's reading (for the owners of element types declared below): in tuning.cpp, include your
// header in the marked block and add one line for your sheet to the marked block of the sheet table, e.g.
//   SheetAt<&Tuning::MonsterDefinitions>("Monster Definitions"),
// The member below already exists; nothing else changes. Until a sheet's line exists its JSON is skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "base/type_name.h"

namespace Orrindel::Common {

// Element types of the sheets (each declared in its own header).
class GeneralTuning;
struct StarterSet;
class ItemDefinition;
class ItemVisuals;
class StackingDefinition;
class Rarity;
class CharacterDefinition;
class WaveTemplate;
class PetDefinition;
class AnimationDefinition;
class SkillClass;
class SkillDefinition;
class SkillActionDefinition;
class DungeonDefinition;
class EncounterDefinition;
class EncounterTable;
class PerkDefinition;
class LevelDefinition;
class TrainerDefinition;
class ArenaDefinition;
class ItemProgressionTable;
class MapArea;
class MapNodeData;
class QuestDefinition;
class QuestObjective;
class StatCurve;
class EmoteDefinition;
class ProjectileDefinition;
class SkillAreaDefinition;
class StatusEffectDefinition;
class ChestDefinition;
class VendorDealDefinition;
class VendorProduct;
class AnimationSet;
class InteractionDefinition;
class IAPSKU;
class ItemGateDefinition;
class CharacterCustomization;
class CameraParameters;
class StatAggregatorRule;
class ResourceDefinition;
class GuildBannerDefinition;
class ItemType;
class TutorialStep;
class TutorialTip;
class CharacterDialogData;
class TimedRewardDefinition;
class ResourceTable;
class ChestVisualSet;
class ChestTable;
class ChestTableSummary;
enum class Stat : uint8_t;

// A dictionary sheet: definitions by id, in document order.
template <class T>
using Sheet = OrderedMap<std::string, std::shared_ptr<T>>;
// A list sheet, in document order.
template <class T>
using ListSheet = std::vector<std::shared_ptr<T>>;
// The id of a definition as stored: absent is a null id, which differs from an empty one.
using DefinitionId = std::optional<std::string_view>;

class Tuning {
 public:
  // The document in force, or null before the first installation.
  static std::shared_ptr<Tuning> CurrentTuning();
  // The document in force; throws NullReferenceError when none is installed.
  static std::shared_ptr<Tuning> Current();
  // Replaces the document whole; holders of old definitions keep them.
  static void SetCurrentTuning(std::shared_ptr<Tuning> tuning);

  // Reads a document. Sheets missing from it stay absent; unknown members are skipped. Throws JsonError with
  // the path of the first bad value. Touches no global, so it may run on a worker thread.
  static std::shared_ptr<Tuning> FromJson(const Json& document, const JsonReadOptions& options = {});
  static std::shared_ptr<Tuning> Parse(std::string_view text, const JsonReadOptions& options = {});

  // Row 0 of "General Tuning". Throws NullReferenceError without the sheet, ArgumentOutOfRangeError when empty.
  std::shared_ptr<GeneralTuning> General() const;

  // Throwing lookup: a null id throws NullReferenceError, an id not in the sheet KeyNotFoundError, both naming
  // the definition type. A missing sheet throws NullReferenceError.
  template <class T>
  static std::shared_ptr<T> GetDefById(const std::optional<Sheet<T>>& sheet, DefinitionId id) {
    if (!id)
      throw NullReferenceError("Null definition ID when attempting to access tuning definition. Def Type: " +
                               QualifiedTypeName<T>());
    RequireSheet<T>(sheet);
    if (const std::shared_ptr<T>* found = sheet->Find(*id)) return *found;
    throw KeyNotFoundError::WithMessage("Tuning definition not found. Def Type: " + QualifiedTypeName<T>() +
                                        ", Def ID: " + std::string(*id));
  }

  // Quiet lookup: null for a null id or one not in the sheet. A missing sheet throws NullReferenceError unless
  // the id is null.
  template <class T>
  static std::shared_ptr<T> TryGetDefById(const std::optional<Sheet<T>>& sheet, DefinitionId id) {
    if (!id) return nullptr;
    RequireSheet<T>(sheet);
    const std::shared_ptr<T>* found = sheet->Find(*id);
    return found ? *found : nullptr;
  }

  // Direct index, the sheet's own: a null id throws ArgumentNullError, an id not in the sheet the plain
  // KeyNotFoundError, a missing sheet NullReferenceError.
  template <class T>
  static std::shared_ptr<T> IndexDefById(const std::optional<Sheet<T>>& sheet, DefinitionId id) {
    RequireSheet<T>(sheet);
    if (!id) throw ArgumentNullError("key");
    return sheet->At(*id);
  }

  // The sheets, under their JSON keys. Absent when the document lacks them.
  std::optional<Sheet<StarterSet>> StarterSets;                          // "Starter Sets"
  std::optional<Sheet<ItemDefinition>> ItemDefinitions;                  // "Item Definitions"
  std::optional<Sheet<Common::ItemVisuals>> ItemVisuals;                 // "Item Visuals"
  std::optional<ListSheet<StackingDefinition>> StackingDefinitions;      // "Item Stacking", by card level
  std::optional<Sheet<Rarity>> ItemRarities;                             // "Item Rarities"
  std::optional<Sheet<CharacterDefinition>> MonsterDefinitions;          // "Monster Definitions"
  std::optional<Sheet<WaveTemplate>> WaveTemplates;                      // "Wave Templates"
  std::optional<Sheet<CharacterDefinition>> AllyDefinitions;             // "Ally Definitions"
  std::optional<Sheet<PetDefinition>> Pets;                              // "Pets"
  std::optional<Sheet<AnimationDefinition>> AnimationDefinitions;        // "Animations"
  std::optional<Sheet<SkillClass>> SkillClasses;                         // "Skill Classes"
  std::optional<Sheet<SkillDefinition>> SkillDefinitions;                // "Skills"
  std::optional<Sheet<SkillActionDefinition>> SkillActions;              // "Skill Actions"
  std::optional<Sheet<DungeonDefinition>> DungeonDefinitions;            // "Dungeon Definitions"
  std::optional<Sheet<EncounterDefinition>> Encounters;                  // "Encounters"
  std::optional<Sheet<EncounterTable>> EncounterTables;                  // "Encounter Tables"
  std::optional<Sheet<PerkDefinition>> Perks;                            // "Perks"
  std::optional<ListSheet<LevelDefinition>> LevelDefinitions;            // "Player Progression", level n at n - 1
  std::optional<Sheet<TrainerDefinition>> TrainerDefinitions;            // "Trainer Definitions"
  std::optional<Sheet<ArenaDefinition>> ArenaDefinitions;                // "Arenas", keyed "0", "1", ...
  std::optional<Sheet<ItemProgressionTable>> ItemProgressionTables;      // "Item Progression"
  std::optional<Sheet<MapArea>> MapAreas;                                // "Map Areas"
  std::optional<Sheet<MapNodeData>> MapNodes;                            // "Overworld Map"
  std::optional<Sheet<QuestDefinition>> Quests;                          // "Quests"
  std::optional<Sheet<QuestObjective>> QuestObjectives;                  // "Quest Objectives"
  std::optional<Sheet<StatCurve>> Curves;                                // "Curves"
  std::optional<Sheet<EmoteDefinition>> Emotes;                          // "Emotes"
  std::optional<Sheet<ProjectileDefinition>> Projectiles;                // "Projectiles"
  std::optional<Sheet<SkillAreaDefinition>> SkillAreas;                  // "Skill Areas"
  std::optional<Sheet<StatusEffectDefinition>> StatusEffects;            // "Status Effects"
  std::optional<Sheet<ChestDefinition>> Chests;                          // "Chests"
  std::optional<Sheet<VendorDealDefinition>> VendorDeals;                // "Vendor Deals"
  std::optional<Sheet<VendorProduct>> VendorProducts;                    // "Vendor Products"
  std::optional<Sheet<AnimationSet>> AnimationSets;                      // "Animation Sets"
  std::optional<Sheet<InteractionDefinition>> Interactions;              // "Interactions"
  std::optional<Sheet<IAPSKU>> IAP;                                      // "IAP"
  std::optional<Sheet<ItemGateDefinition>> ItemGateDefinitions;          // "Item Gate Definitions"
  std::optional<Sheet<CharacterCustomization>> CharacterCustomizations;  // "Character Customizations"
  std::optional<Sheet<Common::CameraParameters>> CameraParameters;       // "Camera Parameters"
  std::optional<OrderedMap<Stat, std::shared_ptr<StatAggregatorRule>>> StatRules;  // "Stat Rules", by stat
  std::optional<Sheet<ResourceDefinition>> ResourceDefinitions;                    // "Resource Definitions"
  std::optional<Sheet<GuildBannerDefinition>> GuildBanners;                        // "Guild Banners"
  std::optional<Sheet<ItemType>> ItemTypes;                                        // "Item Types"
  std::optional<Sheet<TutorialStep>> TutorialSteps;                                // "Tutorial Steps"
  std::optional<Sheet<TutorialTip>> TutorialTips;                                  // "Tutorial Tips"
  std::optional<ListSheet<CharacterDialogData>> DialogSequences;                   // "Dialog Sequences"
  std::optional<Sheet<TimedRewardDefinition>> TimedRewards;                        // "Timed Rewards"
  std::optional<Sheet<ResourceTable>> ResourceTables;                              // "Resource Tables"
  std::optional<Sheet<ChestVisualSet>> ChestVisualSets;                            // "Chest Visual Sets"
  std::optional<Sheet<ChestTable>> ChestTables;                                    // "Chest Tables"
  std::optional<Sheet<ChestTableSummary>> ChestTableSummaries;                     // "Chest Table Summaries"

  // "General Tuning": read through General(). Tests and tools that build a document by hand set it here.
  void SetGeneralTunings(std::optional<ListSheet<GeneralTuning>> rows) { generalTunings = std::move(rows); }

 private:
  friend class TuningReader;

  std::optional<ListSheet<GeneralTuning>> generalTunings;

  template <class T>
  static void RequireSheet(const std::optional<Sheet<T>>& sheet) {
    if (!sheet) throw NullReferenceError("The tuning document has no sheet of " + QualifiedTypeName<T>() + ".");
  }
};

}  // namespace Orrindel::Common
