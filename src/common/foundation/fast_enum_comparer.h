// Hashing and equality of enumeration keys by their integer, for the dictionaries that the simulation reads on
// every step (by slot, by status condition, by stat). One type serves as both the hash and the key equality:
//   std::unordered_map<Stat, double, FastEnumIntEqualityComparer<Stat>, FastEnumIntEqualityComparer<Stat>>
#pragma once

#include <cstddef>
#include <type_traits>

namespace Orrindel::Common {

class EnumInt32ToInt {
 public:
  // The enumeration's underlying integer, unchanged (zero-extended for enumerations stored in a byte).
  template <class TEnum>
  requires std::is_enum_v<TEnum>
  static constexpr int Convert(TEnum value) {
    return static_cast<int>(static_cast<std::underlying_type_t<TEnum>>(value));
  }
};

template <class TEnum>
requires std::is_enum_v<TEnum>
struct FastEnumIntEqualityComparer {
  static constexpr int ToInt(TEnum value) { return EnumInt32ToInt::Convert(value); }
  static constexpr bool Equals(TEnum first, TEnum second) { return ToInt(first) == ToInt(second); }
  static constexpr int GetHashCode(TEnum value) { return ToInt(value); }

  constexpr size_t operator()(TEnum value) const { return static_cast<size_t>(GetHashCode(value)); }
  constexpr bool operator()(TEnum first, TEnum second) const { return Equals(first, second); }
};

}  // namespace Orrindel::Common
