// What a skill step may target, where its area is centred, and whether it hurts or heals. TargetType is a set
// of flags and always travels as member names joined by ", " ("Enemy, AOE").
#pragma once

#include <array>
#include <type_traits>

#include "base/enum.h"

namespace Orrindel::Common {

enum class TargetType : int {
  Self = 1,
  Friendly = 2,
  Enemy = 4,
  Downed = 8,
  None = 16,  // no targets; the step may still act on its location
  AOE = 32,
  Line = 64,
  All = 128,
};

constexpr auto EnumEntries(TargetType) {
  using T = TargetType;
  return std::array{EnumEntry{T::Self, "Self"},   EnumEntry{T::Friendly, "Friendly"},
                    EnumEntry{T::Enemy, "Enemy"}, EnumEntry{T::Downed, "Downed"},
                    EnumEntry{T::None, "None"},   EnumEntry{T::AOE, "AOE"},
                    EnumEntry{T::Line, "Line"},   EnumEntry{T::All, "All"}};
}
constexpr bool IsFlagsEnum(TargetType) { return true; }
constexpr bool WriteEnumAsName(TargetType) { return true; }

constexpr TargetType operator|(TargetType a, TargetType b) {
  return static_cast<TargetType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TargetType operator&(TargetType a, TargetType b) {
  return static_cast<TargetType>(static_cast<int>(a) & static_cast<int>(b));
}
// True when every flag of `flags` is set in `value`.
constexpr bool HasFlag(TargetType value, TargetType flags) { return (value & flags) == flags; }

enum class AOECenterType : int {
  Caster = 0,  // the user's position
  Target = 1,  // the target's last known location; without one an area or line step finds no targets
};

constexpr auto EnumEntries(AOECenterType) {
  return std::array{EnumEntry{AOECenterType::Caster, "Caster"}, EnumEntry{AOECenterType::Target, "Target"}};
}

enum class SkillType : int { Damage = 0, Heal = 1 };

constexpr auto EnumEntries(SkillType) {
  return std::array{EnumEntry{SkillType::Damage, "Damage"}, EnumEntry{SkillType::Heal, "Heal"}};
}

}  // namespace Orrindel::Common
