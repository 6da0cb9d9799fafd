/*
 * Resolves a skill card to its definition and base skill, and handles evolution, server updates
 * and level previews. Definitions are looked up in the current tuning on each call; RequireSkill
 * serves the methods that cannot work without one, while Skill returns null. Level and definition
 * must move together, since evolving swaps the definition id as the level rises.
 */
#include "common/player/skill_instance.h"

#include <algorithm>
#include <functional>
#include <string>

#include "base/error.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

namespace {

std::shared_ptr<SkillDefinition> RequireSkill(const SkillInstance& card) {
  std::shared_ptr<SkillDefinition> skill = card.Skill();
  if (!skill)
    throw NullReferenceError("Skill card " + std::to_string(card.Id) + " has no definition " +
                             card.DefinitionId.value_or("null") + " in the tuning document.");
  return skill;
}

}  // namespace

std::shared_ptr<SkillDefinition> SkillInstance::Skill() const {
  if (!DefinitionId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, DefinitionId);
}

std::shared_ptr<const SkillDefinition> SkillInstance::BaseSkill() const {
  std::shared_ptr<const SkillDefinition> base;
  // An id that is set but missing from the sheet falls through to the definition's own base, just
  // as an absent id does.
  if (BaseDefinitionId) base = Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, BaseDefinitionId);
  if (!base)
    if (auto skill = Skill()) base = skill->Base();
  if (!base)
    throw InvalidOperationError("Skill id: " + std::to_string(Id) + " with def: " + DefinitionId.value_or("") +
                                " has no base definition");
  return base;
}

std::shared_ptr<Common::Rarity> SkillInstance::Rarity() const { return RequireSkill(*this)->Rarity(); }

bool SkillInstance::CanEvolve() const {
  auto skill = RequireSkill(*this);
  // Tests the level the card is about to reach: with LevelToEvolve 5 this holds at level 4 only.
  return Level + 1 == skill->LevelToEvolve && skill->Evolution() != nullptr;
}

std::shared_ptr<SkillInstance> SkillInstance::CreateGenericSkillInstance(const SkillDefinition& definition) {
  auto card = std::make_shared<SkillInstance>();
  card->DefinitionId = definition.Id;
  card->BaseDefinitionId = definition.BaseId;
  card->Level = definition.Level;
  // Written directly because SetQuantity would read the stacking table and could stamp
  // UpgradableAt.
  card->quantity = 0;
  return card;
}

bool SkillInstance::UpdateSkill(const SkillInstance& newSkill) {
  if (Id != newSkill.Id) return false;
  DefinitionId = newSkill.DefinitionId;
  BaseDefinitionId = newSkill.BaseDefinitionId;
  EquippedSlot = newSkill.EquippedSlot;
  CreatedAt = newSkill.CreatedAt;
  Level = newSkill.Level;
  // Must come after the definition and level are replaced: the setter judges both the old and the
  // new count by the current level and rarity. If that level needs 10 cards, going from 3 to 12
  // stamps UpgradableAt, and going from 12 to 15 does not.
  SetQuantity(newSkill.quantity);
  QuantityTotal = newSkill.QuantityTotal;
  return true;
}

std::shared_ptr<SkillInstance> SkillInstance::GetCloneAtLevel(int newLevel) const {
  // A request at or below the card's own level skips the loop and returns a plain copy.
  newLevel = std::min(newLevel, MaxLevel());
  auto copy = std::make_shared<SkillInstance>(*this);
  for (int step = Level; step < newLevel; ++step) {
    // Evolution is checked before the level rises, since CanEvolve looks one level ahead. From
    // level 3 to 6 with LevelToEvolve 5, the second step swaps the definition and reaches 5; the
    // third then consults the new definition.
    if (copy->CanEvolve()) copy->DefinitionId = RequireSkill(*copy)->Evolution()->Id;
    ++copy->Level;
  }
  return copy;
}

std::string SkillInstance::ToString() const {
  auto skill = Skill();
  return "SkillInstance; Skill: " + (skill ? skill->Id : std::string("null"));
}

bool SkillInstance::operator==(const SkillInstance& other) const {
  if (this == &other) return true;
  // Cards lacking a definition id are equal only to themselves, even when their server ids agree.
  return Id == other.Id && DefinitionId && other.DefinitionId && *DefinitionId == *other.DefinitionId;
}

bool SkillInstance::Equals(const std::shared_ptr<SkillInstance>& a, const std::shared_ptr<SkillInstance>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Built from the same two fields that equality compares, so equal cards hash alike.
size_t SkillInstance::Hash() const {
  return std::hash<uint32_t>{}(Id) ^ (DefinitionId ? std::hash<std::string>{}(*DefinitionId) : 0);
}

}  // namespace Orrindel::Common
