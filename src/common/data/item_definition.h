// An item that a card can name, row of "Item Definitions": the slot it is worn in, its rarity and look, the
// stats it gives by card level, its perks and tags, its evolution line, and a few presentation and economy
// values. Cards read their definition on every use; characters read a weapon's range and splash.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/data/inventory_slot.h"
#include "common/data/item_evolution_definition.h"
#include "common/data/range_type.h"
#include "common/simulation/stat_range.h"

namespace Orrindel::Common {

class ItemVisuals;
class Rarity;
class SkillDefinition;
class PerkDefinition;
class ItemType;
class ItemProgressionTable;
class ResourceAmount;

class ItemDefinition : public std::enable_shared_from_this<ItemDefinition> {
 public:
  std::string Id;
  std::optional<std::string> BaseId;  // the first definition of its evolution line; Id for a first one
  int SortOrder = 0;
  int ArenaUnlock = 0;  // the arena that unlocks the item
  std::optional<std::string> TrainerId;
  int LevelToEvolve = 0;  // the card level at which a card turns into its evolution
  InventorySlot Slot = InventorySlot::None;
  RangeType Range{};  // what a weapon gives its wearer
  double SplashRadius = 0;
  double SplashDamagePercentage = 0;
  std::optional<std::vector<std::string>> Tags;  // added to the wearer while worn
  std::optional<std::vector<std::shared_ptr<StatRange>>> StatRanges;
  int VisiblePerkSlots = 0;
  int DismantleGold = 0;
  bool Locked = false;
  ItemCategory Category = ItemCategory::Gear;
  std::optional<std::vector<std::shared_ptr<ItemEvolutionDefinition>>> Evolutions;  // only the first is used
  int Rating = 0;

  // Null without a base id; this definition when the base id is its own; else the quiet lookup.
  std::shared_ptr<ItemDefinition> Base() const;
  // Quiet lookup in "Item Visuals".
  std::shared_ptr<Common::ItemVisuals> Visuals() const;
  // Direct index in "Item Rarities".
  std::shared_ptr<Common::Rarity> Rarity() const;
  // Quiet lookup in "Skills".
  std::shared_ptr<SkillDefinition> Skill() const;
  // A new list on every read, each id by direct index in "Perks"; empty without perk ids.
  std::vector<std::shared_ptr<PerkDefinition>> Perks() const;
  // Throwing lookup in "Item Types".
  std::shared_ptr<ItemType> Type() const;
  // The own table by direct index in "Item Progression", else the rarity's.
  std::shared_ptr<ItemProgressionTable> ExperienceTable() const;
  // The first evolution, or null.
  std::shared_ptr<ItemEvolutionDefinition> Evolution() const;
  // The resources of the dismantle table (quiet lookup in "Resource Tables"); nothing without one.
  std::optional<std::vector<ResourceAmount>> DismantleResources() const;
  // The "fists" row, by throwing lookup: the default main hand.
  static std::shared_ptr<ItemDefinition> Fists();

  // The value at the level of the first stat range of `stat`; 0 when none gives it.
  double StatValueAtLevel(Stat stat, int level) const;
  // For a weapon Damage x (CriticalHitChance / 100 + 1) / (100 / AttackSpeed); for anything else Health.
  double PrimaryStatAtLevel(int level) const;

  std::string ToString() const { return "ItemDefinition: Id: " + Id; }

  const std::optional<std::string>& VisualsId() const { return visualsId; }
  const std::optional<std::string>& RarityId() const { return rarityId; }
  const std::optional<std::string>& SkillId() const { return skillId; }
  const std::optional<std::vector<std::string>>& PerkIds() const { return perkIds; }
  const std::optional<std::string>& TypeId() const { return typeId; }

  static constexpr auto Fields() {
    using T = ItemDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"BaseId", &T::BaseId},
                      Field{"visualsId", &T::visualsId},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"rarity", &T::rarityId},
                      Field{"ArenaUnlock", &T::ArenaUnlock},
                      Field{"trainer", &T::TrainerId},
                      Field{"levelToEvolve", &T::LevelToEvolve},
                      Field{"skill", &T::skillId},
                      Field{"Slot", &T::Slot},
                      Field{"Range", &T::Range},
                      Field{"SplashRadius", &T::SplashRadius},
                      Field{"SplashDamagePercentage", &T::SplashDamagePercentage},
                      Field{"Tags", &T::Tags},
                      Field{"StatRanges", &T::StatRanges},
                      Field{"perks", &T::perkIds},
                      Field{"VisiblePerkSlots", &T::VisiblePerkSlots},
                      Field{"DismantleGold", &T::DismantleGold},
                      Field{"Locked", &T::Locked},
                      Field{"Category", &T::Category},
                      Field{"type", &T::typeId},
                      Field{"experienceTable", &T::experienceTableId},
                      Field{"Evolutions", &T::Evolutions},
                      Field{"dismantleTable", &T::dismantleTableId},
                      Field{"Rating", &T::Rating}};
  }

 private:
  std::optional<std::string> visualsId;
  std::optional<std::string> rarityId;
  std::optional<std::string> skillId;
  std::optional<std::vector<std::string>> perkIds;
  std::optional<std::string> typeId;
  std::optional<std::string> experienceTableId;  // absent: the rarity's table
  std::optional<std::string> dismantleTableId;
};

}  // namespace Orrindel::Common
