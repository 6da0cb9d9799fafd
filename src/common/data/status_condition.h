// The conditions a status can put on a character. A character holds each one with a reference count, so two
// sources of Stun stun it until both have ended; what each condition does is decided by the simulation.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum.h"

namespace Orrindel::Common {

enum class StatusCondition : uint8_t {
  None = 0,  // as a status's counter condition: nothing ends the status
  Inactive = 1,
  Stun = 2,
  Confuse = 3,
  Hidden = 4,
  ReverseDamage = 5,
  ReverseHeal = 6,
  Panic = 7,
  Faint = 8,
  Armored = 9,
  ArmorPierce = 10,
  Silence = 11,
  Blind = 12,
  Immobilized = 13,
  Invincible = 14,
  Cleansed = 15,
  Corrupted = 16,
  Polymorphed = 17,
  Charging = 18,
};

constexpr auto EnumEntries(StatusCondition) {
  using S = StatusCondition;
  return std::array{
      EnumEntry{S::None, "None"},
      EnumEntry{S::Inactive, "Inactive"},
      EnumEntry{S::Stun, "Stun"},
      EnumEntry{S::Confuse, "Confuse"},
      EnumEntry{S::Hidden, "Hidden"},
      EnumEntry{S::ReverseDamage, "ReverseDamage"},
      EnumEntry{S::ReverseHeal, "ReverseHeal"},
      EnumEntry{S::Panic, "Panic"},
      EnumEntry{S::Faint, "Faint"},
      EnumEntry{S::Armored, "Armored"},
      EnumEntry{S::ArmorPierce, "ArmorPierce"},
      EnumEntry{S::Silence, "Silence"},
      EnumEntry{S::Blind, "Blind"},
      EnumEntry{S::Immobilized, "Immobilized"},
      EnumEntry{S::Invincible, "Invincible"},
      EnumEntry{S::Cleansed, "Cleansed"},
      EnumEntry{S::Corrupted, "Corrupted"},
      EnumEntry{S::Polymorphed, "Polymorphed"},
      EnumEntry{S::Charging, "Charging"},
  };
}

}  // namespace Orrindel::Common
