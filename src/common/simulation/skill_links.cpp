// The character's calls into the steps of its skills and into executed skill steps.
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_info.h"

namespace Orrindel::Common::Links {

// A skill is expected to have at least one step whose id names a skill action; without one these read nothing.
std::shared_ptr<SkillActionDefinition> FirstAction(const SkillDefinition& skill) {
  if (!skill.Actions || skill.Actions->empty()) return nullptr;
  return skill.Actions->front().Action();
}

bool RequiresTarget(const SkillDefinition& skill) {
  std::shared_ptr<SkillActionDefinition> first = FirstAction(skill);
  return !first || !HasFlag(first->TargetType, TargetType::None);
}

bool RequiresMovement(const SkillDefinition& skill) {
  if (!skill.Actions) return false;
  for (const ActionEntry& entry : *skill.Actions)
    if (std::shared_ptr<SkillActionDefinition> action = entry.Action(); action && action->HasMovement) return true;
  return false;
}

std::shared_ptr<CharacterDefinition> GetSummon(const SkillDefinition& skill) {
  if (!skill.Actions) return nullptr;
  for (const ActionEntry& entry : *skill.Actions)
    if (std::shared_ptr<SkillActionDefinition> action = entry.Action())
      if (std::shared_ptr<CharacterDefinition> summon = action->Summon()) return summon;
  return nullptr;
}

std::shared_ptr<SkillDefinition> SkillOf(const SkillInfo& info) { return info.Skill(); }
std::shared_ptr<SkillActionDefinition> ActionOf(const SkillInfo& info) { return info.Action(); }

}  // namespace Orrindel::Common::Links
