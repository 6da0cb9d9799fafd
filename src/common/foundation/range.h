// Closed ranges of numbers that definitions embed: camera and map limits, perk health windows, encounter
// difficulty bands, the spread of the AI's skill timing. Both ends belong to the range; one whose Min lies
// above its Max is not valid and contains nothing. For doubles NaN orders below every number.
#pragma once

#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

#include "base/fields.h"
#include "base/numbers.h"

namespace Orrindel::Common {

template <class T>
class Range {
 public:
  T Min{};
  T Max{};

  constexpr Range() = default;
  constexpr Range(T min, T max) : Min(min), Max(max) {}

  bool IsValid() const { return Compare(Min, Max) <= 0; }
  bool ContainsValue(T value) const { return Compare(Min, value) <= 0 && Compare(value, Max) <= 0; }
  // Both valid, and `range` holds this range.
  bool IsInsideRange(const Range& range) const {
    return IsValid() && range.IsValid() && range.ContainsValue(Min) && range.ContainsValue(Max);
  }
  // Both valid, and this range holds `range`.
  bool ContainsRange(const Range& range) const {
    return IsValid() && range.IsValid() && ContainsValue(range.Min) && ContainsValue(range.Max);
  }
  // Min is tested first, so an invalid range gives Min below it and Max for everything else.
  T Clamp(T value) const {
    if (Compare(value, Min) < 0) return Min;
    if (Compare(value, Max) <= 0) return value;
    return Max;
  }

  std::string ToString() const { return "[" + Text(Min) + " - " + Text(Max) + "]"; }

  bool operator==(const Range&) const = default;

  static constexpr auto Fields() { return std::tuple{Field{"Min", &Range::Min}, Field{"Max", &Range::Max}}; }

 private:
  // The ordering of T, with NaN below every number and equal to itself.
  static int Compare(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
      if (std::isnan(b)) return 1;
    }
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  static std::string Text(T value) {
    if constexpr (std::is_floating_point_v<T>)
      return DoubleToText(static_cast<double>(value));
    else
      return std::to_string(value);
  }
};

// The integer range of quest offers, written with lower-case keys and without operations.
struct IntRange {
  int Min = 0;
  int Max = 0;

  static constexpr auto Fields() { return std::tuple{Field{"min", &IntRange::Min}, Field{"max", &IntRange::Max}}; }
};

}  // namespace Orrindel::Common
