/*
 * Resolves the ids of an item definition into the tuning's other sheets and computes its stats for
 * a level. References are looked up on each call, so they follow a change of document. An item's
 * own experience table takes precedence over that of its rarity.
 */
#include "common/data/item_definition.h"

#include "common/data/rarity.h"
#include "common/data/resource_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ItemDefinition> ItemDefinition::Base() const {
  if (!BaseId) return nullptr;
  // An item that is its own base returns itself without a lookup, so it stays the same object even
  // after the document is replaced.
  if (*BaseId == Id) {
    // Definitions live in shared ownership; one made by hand falls back to the sheet's row.
    if (auto self = std::const_pointer_cast<ItemDefinition>(weak_from_this().lock())) return self;
  }
  return Tuning::TryGetDefById(Tuning::Current()->ItemDefinitions, BaseId);
}

std::shared_ptr<ItemVisuals> ItemDefinition::Visuals() const {
  return Tuning::TryGetDefById(Tuning::Current()->ItemVisuals, visualsId);
}

std::shared_ptr<Rarity> ItemDefinition::Rarity() const {
  return Tuning::IndexDefById(Tuning::Current()->ItemRarities, rarityId);
}

std::shared_ptr<SkillDefinition> ItemDefinition::Skill() const {
  return Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, skillId);
}

std::vector<std::shared_ptr<PerkDefinition>> ItemDefinition::Perks() const {
  std::vector<std::shared_ptr<PerkDefinition>> perks;
  if (!perkIds) return perks;
  auto tuning = Tuning::Current();
  // One entry per id, in the order of the ids, with duplicates kept.
  for (const std::string& id : *perkIds) perks.push_back(Tuning::IndexDefById(tuning->Perks, id));
  return perks;
}

std::shared_ptr<ItemType> ItemDefinition::Type() const {
  return Tuning::GetDefById(Tuning::Current()->ItemTypes, typeId);
}

std::shared_ptr<ItemProgressionTable> ItemDefinition::ExperienceTable() const {
  if (!experienceTableId) return Rarity()->ExperienceTable();
  return Tuning::IndexDefById(Tuning::Current()->ItemProgressionTables, experienceTableId);
}

std::shared_ptr<ItemEvolutionDefinition> ItemDefinition::Evolution() const {
  // Of several evolutions the first one counts.
  if (!Evolutions || Evolutions->empty()) return nullptr;
  return Evolutions->front();
}

std::optional<std::vector<ResourceAmount>> ItemDefinition::DismantleResources() const {
  auto table = Tuning::TryGetDefById(Tuning::Current()->ResourceTables, dismantleTableId);
  if (!table) return std::nullopt;
  return table->Resources;
}

std::shared_ptr<ItemDefinition> ItemDefinition::Fists() {
  return Tuning::GetDefById(Tuning::Current()->ItemDefinitions, "fists");
}

double ItemDefinition::StatValueAtLevel(Stat stat, int level) const {
  if (!StatRanges) return 0;
  // The first range for the stat wins and later ones are not added; null entries are skipped, and
  // a stat without a range counts as 0.
  for (const auto& range : *StatRanges)
    if (range && range->Stat == stat) return range->ModifierForLevel(level)->Value();
  return 0;
}

double ItemDefinition::PrimaryStatAtLevel(int level) const {
  // Items outside the main hand are measured by health alone.
  if (Slot != InventorySlot::MainHand) return StatValueAtLevel(Stat::Health, level);
  // IEEE division: an attack speed of 0 gives 0 rather than a fault.
  double damage = StatValueAtLevel(Stat::Damage, level);
  double critical = StatValueAtLevel(Stat::CriticalHitChance, level);
  double speed = StatValueAtLevel(Stat::AttackSpeed, level);
  // Critical chance is in percent and a speed of 100 is neutral: damage 50, critical 20 and speed
  // 150 give 50 * 1.2 / (100 / 150) = 90.
  return damage * (critical / 100 + 1) / (100 / speed);
}

}  // namespace Orrindel::Common
