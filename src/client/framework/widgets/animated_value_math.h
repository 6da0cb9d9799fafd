// The arithmetic of the counting bar and the pulsing number: how full the bar is and how long a count takes.
// A maximum of 0 draws the bar full, as -1 does (a level past the last one has no maximum), and no duration
// divides by 0.
#pragma once

namespace Orrindel::Client {

struct AnimatedValueMath {
  static constexpr double FillBarMinDuration = 0.25, FillBarMaxDuration = 1.5, NumPulsesPerBar = 4.0;
  static constexpr double NumberMinDuration = 0.1, NumberMaxDuration = 2.0;

  // The fill amount of a bar showing `value` of `maxValue`.
  static double FillAmount(double value, int maxValue);
  // Seconds to count from `start` to `end` on a bar of `maxValue`: the share of the bar that changes, times
  // four seconds, kept between a quarter and one and a half.
  static double FillBarDuration(double start, double end, int maxValue);
  // Seconds to count `delta` units at `pulseInterval` units a second, between 0.1 and 2.
  static double NumberDuration(double delta, int pulseInterval);
  // To the nearest whole number, halves to the even one.
  static int RoundToEven(double value);
};

}  // namespace Orrindel::Client
