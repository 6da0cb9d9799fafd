// The reach of a basic attack or a skill step. Default has no reach of its own: a skill step with it takes the
// acting character's attack range, and where Default itself reaches a distance check it counts as unlimited.
#pragma once

#include <array>

#include "base/enum.h"

namespace Orrindel::Common {

enum class RangeType : int {
  Default = 0,
  Melee = 1,     // from the user's footprint
  Ranged = 2,    // as far as the general tuning's ranged weapon range
  Infinite = 3,  // no limit
};

constexpr auto EnumEntries(RangeType) {
  return std::array{EnumEntry{RangeType::Default, "Default"}, EnumEntry{RangeType::Melee, "Melee"},
                    EnumEntry{RangeType::Ranged, "Ranged"}, EnumEntry{RangeType::Infinite, "Infinite"}};
}

}  // namespace Orrindel::Common
