/*
 * Links map areas to their arena and map nodes to their dungeon through the current tuning.
 */
#include "common/data/map_area.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ArenaDefinition> MapArea::ArenaDef() const {
  auto tuning = Tuning::Current();
  if (!tuning->ArenaDefinitions) throw NullReferenceError("The tuning document has no sheet \"Arenas\".");
  // The sheet is keyed by text, so Arena 3 is looked up as "3"; Find returns a null pointer for an
  // unknown key, hence the test before dereferencing.
  const std::shared_ptr<ArenaDefinition>* arena = tuning->ArenaDefinitions->Find(std::to_string(Arena));
  return arena ? *arena : nullptr;
}

std::shared_ptr<DungeonDefinition> MapNodeData::Dungeon() const {
  if (!DungeonId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->DungeonDefinitions, DungeonId);
}

}  // namespace Orrindel::Common
