/*
 * Looks up a step's skill action by id at each call, so the entry itself never caches a
 * definition.
 */
#include "common/simulation/action_entry.h"

#include "common/data/skill_action_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<SkillActionDefinition> ActionEntry::Action() const {
  if (!actionId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillActions, std::string_view(*actionId));
}

}  // namespace Orrindel::Common
