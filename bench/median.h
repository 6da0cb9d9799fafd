// The middle of a benchmark's samples: the figure that a few disturbed samples on a busy machine do not move.
#pragma once

#include <algorithm>
#include <vector>

namespace Orrindel::Bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace Orrindel::Bench
