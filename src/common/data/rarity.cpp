/*
 * Resolves a rarity's two progression tables in the current tuning and reads table values by
 * level.
 */
#include "common/data/rarity.h"

#include <algorithm>

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ItemProgressionTable> Rarity::ExperienceTable() const {
  return Tuning::IndexDefById(Tuning::Current()->ItemProgressionTables, experienceTableId);
}

std::shared_ptr<ItemProgressionTable> Rarity::LevelCostTable() const {
  return Tuning::IndexDefById(Tuning::Current()->ItemProgressionTables, levelCostTableId);
}

int ItemProgressionTable::ValueAtLevel(int level) const {
  // With three values, level 5 gives n = 3 and reads Values[2]; an empty table gives n = 0 and
  // returns before indexing.
  int n = std::min(level, static_cast<int>(Values.size()));
  if (n <= 0) return 0;
  return Values[static_cast<size_t>(n - 1)];
}

}  // namespace Orrindel::Common
