/*
 * Turns the ids stored in a character definition into objects from the current tuning. Single
 * references are looked up again on every call, while the item, perk and skill lists are built at
 * first use and kept in mutable members. A kept list is not looked up again, even if the current
 * tuning has changed since.
 */
#include "common/data/character_definition.h"

#include "common/data/animation_set.h"
#include "common/data/definition_lists.h"
#include "common/data/interaction_definition.h"
#include "common/data/item_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/projectile_definition.h"
#include "common/data/skill_definition.h"
#include "common/player/character_customization.h"
#include "common/player/item.h"

namespace Orrindel::Common {

std::vector<std::shared_ptr<StatFixed>> CharacterDefinition::StatsForLevel(int level) const {
  if (!StatRanges) throw NullReferenceError("The character definition " + Id + " has no StatRanges.");
  std::vector<std::shared_ptr<StatFixed>> stats;
  stats.reserve(StatRanges->size());
  for (const StatRange& range : *StatRanges) stats.push_back(range.ModifierForLevel(level));
  return stats;
}

std::optional<std::vector<std::shared_ptr<CharacterCustomization>>> CharacterDefinition::Customizations() const {
  if (!CustomizationIds) return std::nullopt;
  auto tuning = Tuning::Current();
  std::vector<std::shared_ptr<CharacterCustomization>> customizations;
  customizations.reserve(CustomizationIds->size());
  for (const std::string& id : *CustomizationIds)
    customizations.push_back(Tuning::GetDefById(tuning->CharacterCustomizations, id));
  return customizations;
}

std::shared_ptr<InteractionDefinition> CharacterDefinition::IntroInteraction() const {
  if (!introInteractionId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->Interactions, introInteractionId);
}

// The reference points into the kept list, so this definition, or a clone sharing the list, has to
// outlive its use.
const CharacterDefinition::ItemList& CharacterDefinition::Inventory() const {
  if (!inventory) {
    auto items = std::make_shared<ItemList>();
    if (inventoryIds) {
      auto tuning = Tuning::Current();
      for (const std::string& id : *inventoryIds)
        if (Tuning::TryGetDefById(tuning->ItemDefinitions, id)) items->push_back(Item::CreateDebugItem(id, 1, nullptr));
    }
    // Stored only after the loop, so an exception while making a card leaves the member null and
    // the next call starts afresh.
    inventory = std::move(items);
  }
  return *inventory;
}

const CharacterDefinition::PerkList& CharacterDefinition::Perks() const {
  // Null means not built yet. FindEach gives an empty list, not null, when there are no ids, so
  // that case is also resolved just once.
  if (!perks) perks = FindEach(Tuning::Current()->Perks, perkIds);
  return *perks;
}

const CharacterDefinition::SkillList& CharacterDefinition::AISkills() const {
  if (!skills) skills = FindEach(Tuning::Current()->SkillDefinitions, skillIds);
  return *skills;
}

std::shared_ptr<AnimationSet> CharacterDefinition::Animations() const {
  if (!animationSetId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationSets, animationSetId);
}

std::shared_ptr<ProjectileDefinition> CharacterDefinition::Projectile() const {
  if (!projectileId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->Projectiles, projectileId);
}

// Looked up at each call rather than held, so a monster that names itself here does not own itself
// in a cycle.
std::shared_ptr<CharacterDefinition> CharacterDefinition::DeathSpawn() const {
  if (!deathSpawnId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->MonsterDefinitions, deathSpawnId);
}

// A clone made before the first Inventory() call copies a null list and later makes its own cards;
// one made afterwards wears the same card objects as this definition.
std::shared_ptr<CharacterDefinition> CharacterDefinition::GetClone() const {
  return std::make_shared<CharacterDefinition>(*this);
}

}  // namespace Orrindel::Common
