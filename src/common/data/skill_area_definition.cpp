/*
 * Resolves an area's enter, exit and stay skills through one shared helper, against the current
 * tuning on each call.
 */
#include "common/data/skill_area_definition.h"

#include "common/data/skill_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {
namespace {

// The early return keeps an area without such a skill away from the throwing lookup.
std::shared_ptr<SkillDefinition> Index(const std::optional<std::string>& id) {
  if (!id) return nullptr;
  return Tuning::IndexDefById(Tuning::Current()->SkillDefinitions, id);
}

}  // namespace

std::shared_ptr<SkillDefinition> SkillAreaDefinition::EnterSkill() const { return Index(enterSkillId); }
std::shared_ptr<SkillDefinition> SkillAreaDefinition::ExitSkill() const { return Index(exitSkillId); }
std::shared_ptr<SkillDefinition> SkillAreaDefinition::StaySkill() const { return Index(staySkillId); }

}  // namespace Orrindel::Common
