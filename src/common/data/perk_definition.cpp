/*
 * Trims a perk's description when it is set and resolves its statuses and skill from the current
 * tuning, keeping only the statuses.
 */
#include "common/data/perk_definition.h"

#include "common/data/definition_lists.h"
#include "common/data/description_text.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"

namespace Orrindel::Common {

void PerkDefinition::SetDescription(std::string_view text) { description = TrimDescription(text); }

std::shared_ptr<const PerkDefinition::StatusList> PerkDefinition::StatusEffects() const {
  // The member is assigned only after IndexEach returns, so a throw leaves it null and the next
  // call tries again; once set, the tuning is not asked again.
  if (!statusEffects && statusEffectIds) statusEffects = IndexEach(Tuning::Current()->StatusEffects, *statusEffectIds);
  return statusEffects;
}

std::shared_ptr<SkillDefinition> PerkDefinition::Skill() const {
  if (!SkillId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, SkillId);
}

}  // namespace Orrindel::Common
