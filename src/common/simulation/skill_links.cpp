// The character's calls into the steps of its skills and into executed skill steps.
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_info.h"

namespace Orrindel::Common::Links {

// The steps of a skill are read by the skill's definition.
std::shared_ptr<SkillActionDefinition> FirstAction(const SkillDefinition& skill) { return skill.FirstAction(); }
bool RequiresTarget(const SkillDefinition& skill) { return skill.RequiresTarget(); }
bool RequiresMovement(const SkillDefinition& skill) { return skill.RequiresMovement(); }
std::shared_ptr<CharacterDefinition> GetSummon(const SkillDefinition& skill) { return skill.GetSummon(); }

std::shared_ptr<SkillDefinition> SkillOf(const SkillInfo& info) { return info.Skill(); }
std::shared_ptr<SkillActionDefinition> ActionOf(const SkillInfo& info) { return info.Action(); }

}  // namespace Orrindel::Common::Links
