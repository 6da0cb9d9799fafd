/*
 * Resolves a skill's related definitions and answers questions about it from its perks and
 * actions. Perks are resolved once and kept, and they alone decide the category. Range, cast time
 * and the need for a target come from the first action, while movement and summon are searched for
 * through the actions in order.
 */
#include "common/data/skill_definition.h"

#include "common/data/definition_lists.h"
#include "common/data/description_text.h"
#include "common/data/perk_definition.h"
#include "common/data/rarity.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_class.h"

namespace Orrindel::Common {

void SkillDefinition::SetDescription(std::string_view text) { description = TrimDescription(text); }

std::shared_ptr<const SkillDefinition> SkillDefinition::Base() const {
  if (!BaseId) return nullptr;
  // A skill that is its own base skips the lookup; shared_from_this needs the object to be owned
  // by a shared_ptr and otherwise throws.
  if (*BaseId == Id) return shared_from_this();
  return Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, BaseId);
}

std::shared_ptr<Common::Rarity> SkillDefinition::Rarity() const {
  return Tuning::IndexDefById(Tuning::Current()->ItemRarities, rarityId);
}

std::shared_ptr<SkillDefinition> SkillDefinition::Evolution() const {
  if (!evolutionId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, evolutionId);
}

std::shared_ptr<SkillClass> SkillDefinition::Class() const {
  if (!classId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillClasses, classId);
}

std::shared_ptr<SkillDefinition> SkillDefinition::ReplacedBySkill() const {
  if (!replacedBySkillDefId) return nullptr;
  // Unlike Evolution, an unknown id throws here instead of passing for a skill without
  // replacement.
  return Tuning::GetDefById(Tuning::Current()->SkillDefinitions, replacedBySkillDefId);
}

const SkillDefinition::PerkList& SkillDefinition::Perks() const {
  // Null means not yet resolved. A skill without perk ids stores an empty list, so there is always
  // an object to return by reference.
  if (!perks) {
    perks = perkIds ? IndexEach(Tuning::Current()->Perks, *perkIds) : std::make_shared<const PerkList>();
  }
  return *perks;
}

SkillCategory SkillDefinition::Category() const {
  // May trigger the perk lookup and its errors; a single perk is enough to make the skill passive.
  return Perks().empty() ? SkillCategory::Active : SkillCategory::Passive;
}

std::shared_ptr<SkillActionDefinition> SkillDefinition::FirstAction() const {
  if (!Actions || Actions->empty()) return nullptr;
  return Actions->front().Action();
}

bool SkillDefinition::RequiresMovement() const {
  if (!Actions) return false;
  // One moving action anywhere in the list is enough; actions that resolve to null are passed
  // over.
  for (const ActionEntry& entry : *Actions)
    if (auto action = entry.Action(); action && action->HasMovement) return true;
  return false;
}

bool SkillDefinition::RequiresTarget() const {
  auto first = FirstAction();
  // A skill without a first action counts as needing a target, and later actions are not
  // consulted.
  return !first || !HasFlag(first->TargetType, TargetType::None);
}

Common::RangeType SkillDefinition::GetRange(const Character* actor) const {
  auto first = FirstAction();
  // Without a first action the result is Default even when an actor is given; its attack range is
  // not substituted.
  return first ? first->GetRange(actor) : Common::RangeType::Default;
}

double SkillDefinition::GetCastTime(const Character* actor) const {
  auto first = FirstAction();
  return first ? first->GetCastTime(actor) : 0;
}

std::shared_ptr<CharacterDefinition> SkillDefinition::GetSummon() const {
  if (!Actions) return nullptr;
  // The first summon that resolves wins; an action whose summon id is absent or unknown does not
  // end the search.
  for (const ActionEntry& entry : *Actions)
    if (auto action = entry.Action())
      if (auto summon = action->Summon()) return summon;
  return nullptr;
}

}  // namespace Orrindel::Common
