/*
 * Reads arena ids as numbers and finds the arena for a trophy count by probing the current
 * tuning's sheet with decimal keys, so the order of its rows does not matter.
 */
#include "common/data/arena_definition.h"

#include <limits>

#include "base/numbers.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

int ArenaDefinition::Level() const {
  long long number;
  // Parsing into a long long first lets "2147483648" be refused here instead of being cut down by
  // the cast.
  if (!TryParseInt(Id, number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    throw FormatError("The arena id '" + Id + "' is not a number.");
  return static_cast<int>(number);
}

std::shared_ptr<ArenaDefinition> ArenaDefinition::GetArenaForTrophies(int trophies) {
  auto tuning = Tuning::Current();
  const auto& arenas = tuning->ArenaDefinitions;
  if (!arenas) throw NullReferenceError("The tuning document has no sheet \"Arenas\".");
  int count = static_cast<int>(arenas->size());
  for (int i = 0; i < count; ++i) {
    const std::shared_ptr<ArenaDefinition>* row = arenas->Find(std::to_string(i));
    if (row && trophies >= (*row)->RankMin) continue;
    // With RankMin 0, 400 and 800, 500 trophies stop at i = 2 and give "1"; stopping at 0 looks up
    // "-1" and gives null.
    const std::shared_ptr<ArenaDefinition>* previous = arenas->Find(std::to_string(i - 1));
    return previous ? *previous : nullptr;
  }
  const std::shared_ptr<ArenaDefinition>* last = arenas->Find(std::to_string(count - 1));
  return last ? *last : nullptr;
}

}  // namespace Orrindel::Common
