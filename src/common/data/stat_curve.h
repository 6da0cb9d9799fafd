// A shared level curve, element of the "Curves" sheet: its value at level 1, 2, 3 and so on. Ranged values
// scale between their Min and Max along one.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class StatCurve {
 public:
  std::vector<double> Values;

  // The value at position min(level, count), counting from 1; 0 at level 0 or below or without values. Levels
  // beyond the list take its last value.
  double ValueAtLevel(int level) const;

  static constexpr auto Fields() { return std::tuple{Field{"Values", &StatCurve::Values}}; }
};

}  // namespace Orrindel::Common
