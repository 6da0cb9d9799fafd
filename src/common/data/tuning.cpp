/*
 * Loads a tuning document from JSON and keeps the one that the whole process currently uses. Parse
 * and FromJson fill a new Tuning through TuningReader, which sends each top-level member to the
 * reader listed for its key in the sheet table. Loading does not install anything:
 * SetCurrentTuning has to be called with the result before Current returns it. The installed
 * document sits in one slot behind a mutex, and readers receive shared ownership of it.
 */
#include "common/data/tuning.h"

#include <mutex>

#include "base/text.h"
#include "common/data/arena_definition.h"
#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_gate_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/level_definition.h"
#include "common/data/map_area.h"
#include "common/data/quest_definition.h"
#include "common/data/quest_objective.h"
#include "common/data/rarity.h"
#include "common/data/resource_definition.h"
#include "common/data/stacking_definition.h"
#include "common/data/starter_set.h"
#include "common/data/stat_curve.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/tutorial_step.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/data/wave_template.h"
// ---- Element headers of the sheets: one include per header ----
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/camera_parameters.h"
#include "common/data/character_definition.h"
#include "common/data/character_dialog_data.h"
#include "common/data/emote_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/pet_definition.h"
#include "common/data/projectile_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/data/trainer_definition.h"
#include "common/player/character_customization.h"
#include "common/simulation/stat_aggregator.h"
// ---- end of element headers ----

namespace Orrindel::Common {
namespace {

// Guarded, for a server run in the same process (as tests run it): its rooms' threads read the document while
// the game installs a pushed one.
struct Slot {
  std::mutex Mutex;
  // Null until a document is installed. The mutex guards this pointer only, not the contents of
  // the document it points to.
  std::shared_ptr<Tuning> Document;
};

// A function-local static is created on first use, and the language makes that creation
// thread-safe, so the slot is ready however early it is asked for.
Slot& CurrentSlot() {
  static Slot current;
  return current;
}

// The pointer is copied under the lock. The caller's copy keeps its document alive even if another
// one is installed right afterwards.
std::shared_ptr<Tuning> Installed() {
  Slot& slot = CurrentSlot();
  std::lock_guard lock(slot.Mutex);
  return slot.Document;
}

}  // namespace

// Reads each sheet of a document into its member. A sheet's key is matched exactly, else ignoring ASCII
// letter case; members that name no sheet are skipped.
class TuningReader {
 public:
  // Walks the document's members rather than the table, so a sheet that the document lacks is
  // never read and its member keeps the value it had in `tuning`.
  static void Read(const Json& document, Tuning& tuning, const JsonReadOptions& options) {
    for (const Json::Member& member : document.AsObject()) {
      const Json& value = member.second;  // Not a structured binding: not every compiler lets a lambda capture one.
      const SheetReader* sheet = Find(member.first);
      // A null sheet is skipped only when the options say so; otherwise the null goes on to the
      // sheet's reader like any other value.
      if (!sheet || (value.IsNull() && options.IgnoreNulls)) continue;
      // The path gets the table's spelling of the key, which can differ in letter case from the
      // one in the document.
      WithPath(sheet->Key, [&] { sheet->Read(value, tuning, options); });
    }
  }

 private:
  // Pairs a sheet's key with a plain function pointer, which lets sheets of different element
  // types share one table.
  struct SheetReader {
    std::string_view Key;
    void (*Read)(const Json&, Tuning&, const JsonReadOptions&);
  };

  // The member pointer is a template argument, so the lambda below captures nothing and can
  // convert to the function pointer that SheetReader holds. Each table line gets its own
  // instantiation, typed for its member.
  template <auto Member>
  static constexpr SheetReader SheetAt(std::string_view key) noexcept {
    return SheetReader{key, [](const Json& json, Tuning& tuning, const JsonReadOptions& options) {
                         ReadJson(json, tuning.*Member, options);
                       }};
  }

  static const SheetReader* Find(std::string_view key);

  // Declared without a size, which the table's definition below supplies. Find loops over the
  // array and needs that size, so its body has to come after the table.
  static const SheetReader kSheets[];
};

// ---- The sheet table: one line per sheet ----
// clang-format off
const TuningReader::SheetReader TuningReader::kSheets[] = {
    SheetAt<&Tuning::generalTunings>("General Tuning"),
    SheetAt<&Tuning::StarterSets>("Starter Sets"),
    SheetAt<&Tuning::ItemDefinitions>("Item Definitions"),
    SheetAt<&Tuning::ItemVisuals>("Item Visuals"),
    SheetAt<&Tuning::StackingDefinitions>("Item Stacking"),
    SheetAt<&Tuning::ItemRarities>("Item Rarities"),
    SheetAt<&Tuning::WaveTemplates>("Wave Templates"),
    SheetAt<&Tuning::DungeonDefinitions>("Dungeon Definitions"),
    SheetAt<&Tuning::Encounters>("Encounters"),
    SheetAt<&Tuning::EncounterTables>("Encounter Tables"),
    SheetAt<&Tuning::LevelDefinitions>("Player Progression"),
    SheetAt<&Tuning::ArenaDefinitions>("Arenas"),
    SheetAt<&Tuning::ItemProgressionTables>("Item Progression"),
    SheetAt<&Tuning::MapAreas>("Map Areas"),
    SheetAt<&Tuning::MapNodes>("Overworld Map"),
    SheetAt<&Tuning::Quests>("Quests"),
    SheetAt<&Tuning::QuestObjectives>("Quest Objectives"),
    SheetAt<&Tuning::Curves>("Curves"),
    SheetAt<&Tuning::Chests>("Chests"),
    SheetAt<&Tuning::VendorDeals>("Vendor Deals"),
    SheetAt<&Tuning::VendorProducts>("Vendor Products"),
    SheetAt<&Tuning::IAP>("IAP"),
    SheetAt<&Tuning::ItemGateDefinitions>("Item Gate Definitions"),
    SheetAt<&Tuning::StatRules>("Stat Rules"),
    SheetAt<&Tuning::ResourceDefinitions>("Resource Definitions"),
    SheetAt<&Tuning::GuildBanners>("Guild Banners"),
    SheetAt<&Tuning::ItemTypes>("Item Types"),
    SheetAt<&Tuning::TutorialSteps>("Tutorial Steps"),
    SheetAt<&Tuning::TutorialTips>("Tutorial Tips"),
    SheetAt<&Tuning::TimedRewards>("Timed Rewards"),
    SheetAt<&Tuning::ResourceTables>("Resource Tables"),
    SheetAt<&Tuning::ChestVisualSets>("Chest Visual Sets"),
    SheetAt<&Tuning::ChestTables>("Chest Tables"),
    SheetAt<&Tuning::ChestTableSummaries>("Chest Table Summaries"),
    SheetAt<&Tuning::MonsterDefinitions>("Monster Definitions"),
    SheetAt<&Tuning::AllyDefinitions>("Ally Definitions"),
    SheetAt<&Tuning::Pets>("Pets"),
    SheetAt<&Tuning::AnimationDefinitions>("Animations"),
    SheetAt<&Tuning::SkillClasses>("Skill Classes"),
    SheetAt<&Tuning::SkillDefinitions>("Skills"),
    SheetAt<&Tuning::SkillActions>("Skill Actions"),
    SheetAt<&Tuning::Perks>("Perks"),
    SheetAt<&Tuning::TrainerDefinitions>("Trainer Definitions"),
    SheetAt<&Tuning::Emotes>("Emotes"),
    SheetAt<&Tuning::Projectiles>("Projectiles"),
    SheetAt<&Tuning::SkillAreas>("Skill Areas"),
    SheetAt<&Tuning::StatusEffects>("Status Effects"),
    SheetAt<&Tuning::AnimationSets>("Animation Sets"),
    SheetAt<&Tuning::Interactions>("Interactions"),
    SheetAt<&Tuning::CameraParameters>("Camera Parameters"),
    SheetAt<&Tuning::DialogSequences>("Dialog Sequences"),
    SheetAt<&Tuning::CharacterCustomizations>("Character Customizations"),
    // ---- end of the sheet table ----
};
// clang-format on

const TuningReader::SheetReader* TuningReader::Find(std::string_view key) {
  // The exact pass covers the whole table before letter case is ignored, so an exact match wins
  // wherever it stands. "Curves" is found here, while "curves" is found only by the second loop.
  for (const SheetReader& sheet : kSheets)
    if (sheet.Key == key) return &sheet;
  for (const SheetReader& sheet : kSheets)
    if (EqualsIgnoreAsciiCase(sheet.Key, key)) return &sheet;
  // Null tells Read to skip the member, so an unknown key is not an error.
  return nullptr;
}

// Unlike Current, this returns null when nothing is installed, for callers that can do without a
// document.
std::shared_ptr<Tuning> Tuning::CurrentTuning() { return Installed(); }

// Each call reads the slot anew, so two calls can return different documents if one is installed
// between them. Code that needs matching data from several sheets should keep one result and use
// it throughout.
std::shared_ptr<Tuning> Tuning::Current() {
  std::shared_ptr<Tuning> current = Installed();
  if (!current) throw NullReferenceError("No tuning document is installed.");
  return current;
}

// A null argument is accepted and empties the slot, after which Current throws.
void Tuning::SetCurrentTuning(std::shared_ptr<Tuning> tuning) {
  Slot& slot = CurrentSlot();
  std::lock_guard lock(slot.Mutex);
  // The old document is freed outside the lock, where the reading threads do not wait on it.
  std::swap(slot.Document, tuning);
}

// Fills a fresh object, so an exception while reading discards the partial result and leaves the
// installed document as it was.
std::shared_ptr<Tuning> Tuning::FromJson(const Json& document, const JsonReadOptions& options) {
  auto tuning = std::make_shared<Tuning>();
  TuningReader::Read(document, *tuning, options);
  return tuning;
}

std::shared_ptr<Tuning> Tuning::Parse(std::string_view text, const JsonReadOptions& options) {
  return FromJson(Json::Parse(text), options);
}

// The general settings are stored as a list, and its first element is the one used. A missing
// sheet and an empty one raise different errors, so the caller can tell them apart.
std::shared_ptr<GeneralTuning> Tuning::General() const {
  if (!generalTunings) throw NullReferenceError("The tuning document has no sheet \"General Tuning\".");
  if (generalTunings->empty())
    throw ArgumentOutOfRangeError("index",
                                  "Index was out of range. Must be non-negative and less than the size of the "
                                  "collection.");
  return generalTunings->front();
}

}  // namespace Orrindel::Common
