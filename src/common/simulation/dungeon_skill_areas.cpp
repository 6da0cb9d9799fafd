// The dungeon's registry of skill areas. Skill areas are added with their own layer; until then these operations
// throw NotImplementedError rather than pretend to register anything.
#include "base/error.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

std::shared_ptr<SkillArea> Dungeon::InstantiateSkillArea(std::shared_ptr<SkillAreaDefinition>, Vector, int, int,
                                                         double) {
  throw NotImplementedError("Skill areas are not available in this build.");
}

void Dungeon::AddSkillArea(const std::shared_ptr<SkillArea>&) {
  throw NotImplementedError("Skill areas are not available in this build.");
}

void Dungeon::RemoveSkillArea(const std::shared_ptr<SkillArea>&) {
  throw NotImplementedError("Skill areas are not available in this build.");
}

}  // namespace Orrindel::Common
