/*
 * Finds the trainer of a skill class in the current tuning on each call, keeping no pointer.
 */
#include "common/data/skill_class.h"

#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<TrainerDefinition> SkillClass::Trainer() const {
  if (!trainerId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->TrainerDefinitions, trainerId);
}

}  // namespace Orrindel::Common
