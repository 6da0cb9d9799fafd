// The dungeon's calls into the character AI.
#include "base/error.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common::Links {

std::shared_ptr<EntityBehavior> CharacterAI(const std::shared_ptr<Character>& c, double lifespan) {
  return std::make_shared<Common::CharacterAI>(c, lifespan);
}

std::shared_ptr<Common::CharacterAI> AsCharacterAI(const std::shared_ptr<EntityBehavior>& behavior) {
  auto ai = std::dynamic_pointer_cast<Common::CharacterAI>(behavior);
  // A null behaviour comes back as null, so a caller must be ready for that. Only a behaviour that
  // is present but of another type throws, since the cast alone would turn that mismatch into the
  // same null.
  if (behavior && !ai) throw InvalidCastError("The attached behaviour is not a character AI.");
  return ai;
}

}  // namespace Orrindel::Common::Links
