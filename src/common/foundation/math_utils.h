// Approximate comparison of numbers. The tolerance is the single-precision 0.0001, so for doubles it is
// 0.00009999999747378752, slightly below 0.0001.
#pragma once

namespace Orrindel::Common {

class MathUtils {
 public:
  static constexpr float kEpsilon = 0.0001f;

  // b - e < a < b + e, both strict.
  static constexpr bool Approximately(double a, double b) {
    constexpr double e = static_cast<double>(kEpsilon);
    return b - e < a && a < b + e;
  }
  static constexpr bool Approximately(float a, float b) { return b - kEpsilon < a && a < b + kEpsilon; }
};

}  // namespace Orrindel::Common
