// Stand-ins for the calls of simulation_links.h until the layers that own them are added; each layer replaces
// its own definitions and removes them from here.
#include "common/simulation/simulation_links.h"

#include "base/error.h"
#include "common/data/skill_definition.h"
#include "common/simulation/character.h"

namespace Orrindel::Common::Links {

namespace {
[[noreturn]] void Missing(const char* what) {
  throw NotImplementedError(std::string(what) + " not available in this build.");
}
}  // namespace

std::shared_ptr<EntityBehavior> CharacterAI(const std::shared_ptr<Character>&, double) {
  Missing("The character AI is");
}
std::shared_ptr<Common::CharacterAI> AsCharacterAI(const std::shared_ptr<EntityBehavior>&) {
  Missing("The character AI is");
}

}  // namespace Orrindel::Common::Links
