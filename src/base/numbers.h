// Number rules that are the same everywhere: halves round to even, casts from double saturate instead of
// overflowing, and numbers print as the game's texts expect ("N0", "#,#", "P3" and a default double form).
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace Orrindel {

// Rounds to the nearest integer value, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

// Converts with saturation: NaN gives 0, values beyond the target's range give its limit.
template <std::integral To>
constexpr To SaturatingCast(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (value >= static_cast<double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

// Rounds half to even and saturates: the usual way a computed amount becomes a count.
template <std::integral To>
To RoundToInt(double value) {
  return SaturatingCast<To>(RoundHalfEven(value));
}

// The shortest text that reads back as the same double: "0.1", "1E+20", "1E-05", "NaN", "Infinity".
std::string DoubleToText(double value);
std::string FloatToText(float value);

// Formats a number with a standard format ("N0", "N2", "F1", "P3", "D3", "G") or a custom pattern of '0', '#',
// ',', '.', '%' and literal text ("#,#", "0.##", "00"). Grouping uses "," and the decimal point ".".
// Throws FormatError for a format it does not know.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(long long value, std::string_view format);

// Reads a whole text as a number; false when it is not one (no partial reads, no locale).
bool TryParseInt(std::string_view text, long long& value);
bool TryParseDouble(std::string_view text, double& value);

}  // namespace Orrindel
