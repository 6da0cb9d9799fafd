/*
 * Computes fill, durations and rounding from the arguments alone, with sizes and rates of zero
 * dealt with before each division.
 */
#include "client/framework/widgets/animated_value_math.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace Orrindel::Client {

double AnimatedValueMath::FillAmount(double value, int maxValue) {
  if (maxValue == -1 || maxValue == 0) return 1;
  // Not clamped: 3 of 4 gives 0.75, and 6 of 4 gives 1.5.
  return value / maxValue;
}

double AnimatedValueMath::FillBarDuration(double start, double end, int maxValue) {
  double delta = std::fabs(end - start);
  double whole = std::max({delta, static_cast<double>(maxValue), start});
  // Nothing to count, on a bar with no size: the shortest count.
  if (whole <= 0) return FillBarMinDuration;
  // From 1 to 2 on a bar of 5 takes 1 / 5 * 4 = 0.8 seconds; from 0 to 5 would take 4 and is cut
  // to 1.5.
  return std::clamp(delta / whole * NumPulsesPerBar, FillBarMinDuration, FillBarMaxDuration);
}

double AnimatedValueMath::NumberDuration(double delta, int pulseInterval) {
  // Without a usable rate, no change takes the shortest time and any change the longest.
  if (pulseInterval <= 0) return delta == 0 ? NumberMinDuration : NumberMaxDuration;
  return std::clamp(delta / pulseInterval, NumberMinDuration, NumberMaxDuration);
}

// 2.5 gives 2 and 3.5 gives 4.
int AnimatedValueMath::RoundToEven(double value) { return SaturatingCast<int>(RoundHalfEven(value)); }

}  // namespace Orrindel::Client
