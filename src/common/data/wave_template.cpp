/*
 * Resolves a slot's monster id against the monster definitions of the current tuning.
 */
#include "common/data/wave_template.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<CharacterDefinition> WaveSlot::Monster() const {
  return Tuning::GetDefById(Tuning::Current()->MonsterDefinitions, MonsterId);
}

}  // namespace Orrindel::Common
