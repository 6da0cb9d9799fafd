// Names of enumeration members, for JSON and for messages. An enumeration takes part by declaring, next to
// itself, a function found by argument lookup:
//
//   enum class Stat : uint8_t { Health, Damage };
//   constexpr auto EnumEntries(Stat) { return std::array{EnumEntry{Stat::Health, "Health"}, ...}; }
//
// and, for a set of flags written as "A, B", also `constexpr bool IsFlagsEnum(Stat) { return true; }`.
// Values outside the list are kept as they are and print as their number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/numbers.h"
#include "base/text.h"

namespace Orrindel {

template <class E>
struct EnumEntry {
  E Value;
  std::string_view Name;
};
template <class E>
EnumEntry(E, const char*) -> EnumEntry<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumEntries(e);
};

template <class E>
constexpr bool IsFlags() {
  if constexpr (requires(E e) { IsFlagsEnum(e); })
    return IsFlagsEnum(E{});
  else
    return false;
}

template <class E>
constexpr auto ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

// The member's name, or empty when the value has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumEntries(E{}))
    if (entry.Value == value) return entry.Name;
  return {};
}

// The member's name; for flags the names of the set members joined by ", "; else the number.
template <class E>
std::string EnumToText(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (NamedEnum<E>) {
    if (auto name = EnumName(value); !name.empty()) return std::string(name);
    if constexpr (IsFlags<E>()) {
      auto bits = static_cast<U>(value);
      std::string text;
      for (const auto& entry : EnumEntries(E{})) {
        auto flag = static_cast<U>(entry.Value);
        if (flag != 0 && (bits & flag) == flag) {
          if (!text.empty()) text += ", ";
          text += entry.Name;
          bits = static_cast<U>(bits & ~flag);
        }
      }
      if (bits == 0 && !text.empty()) return text;
    }
  }
  return std::to_string(static_cast<long long>(static_cast<U>(value)));
}

// Reads a member name, names joined by "," for flags, or a number. Names are matched exactly, or ignoring
// ASCII letter case when asked.
template <class E>
std::optional<E> EnumFromText(std::string_view text, bool ignoreCase = false) {
  using U = std::underlying_type_t<E>;
  std::string trimmed = TrimAscii(text);
  long long number;
  if (TryParseInt(trimmed, number)) return static_cast<E>(static_cast<U>(number));
  if constexpr (NamedEnum<E>) {
    auto lookup = [&](std::string_view name) -> std::optional<E> {
      for (const auto& entry : EnumEntries(E{}))
        if (entry.Name == name) return entry.Value;
      if (ignoreCase)
        for (const auto& entry : EnumEntries(E{}))
          if (EqualsIgnoreAsciiCase(entry.Name, name)) return entry.Value;
      return std::nullopt;
    };
    if constexpr (IsFlags<E>()) {
      U bits = 0;
      for (const std::string& part : Split(trimmed, ',')) {
        auto flag = lookup(TrimAscii(part));
        if (!flag) return std::nullopt;
        bits = static_cast<U>(bits | static_cast<U>(*flag));
      }
      return static_cast<E>(bits);
    } else {
      return lookup(trimmed);
    }
  }
  return std::nullopt;
}

}  // namespace Orrindel
