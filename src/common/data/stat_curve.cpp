/*
 * Looks up a curve's value for a level, clamping the level to the values there are.
 */
#include "common/data/stat_curve.h"

#include <algorithm>

namespace Orrindel::Common {

double StatCurve::ValueAtLevel(int level) const {
  // With three values, level 2 reads index 1, and level 5 gives n = 3 and reads index 2.
  int n = std::min(level, static_cast<int>(Values.size()));
  if (n <= 0) return 0;
  return Values[static_cast<size_t>(n - 1)];
}

}  // namespace Orrindel::Common
