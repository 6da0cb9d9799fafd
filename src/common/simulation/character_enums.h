// The enumerations of the simulation that game data and the presentation also name: sides, kinds of character,
// target preferences, threat priorities and spawn rules. Definitions read them by name or number.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum.h"

namespace Orrindel::Common {

// Stored in an entity's FactionId.
enum class CharacterFaction : int32_t { None = -1, Neutral = 0, Attacker = 1, Defender = 2 };
constexpr auto EnumEntries(CharacterFaction) {
  return std::array{EnumEntry{CharacterFaction::None, "None"}, EnumEntry{CharacterFaction::Neutral, "Neutral"},
                    EnumEntry{CharacterFaction::Attacker, "Attacker"},
                    EnumEntry{CharacterFaction::Defender, "Defender"}};
}

enum class CharacterType : int32_t { Monster = 0, Boss = 1, Trainer = 2, Summon = 3, NPC = 4 };
constexpr auto EnumEntries(CharacterType) {
  return std::array{EnumEntry{CharacterType::Monster, "Monster"}, EnumEntry{CharacterType::Boss, "Boss"},
                    EnumEntry{CharacterType::Trainer, "Trainer"}, EnumEntry{CharacterType::Summon, "Summon"},
                    EnumEntry{CharacterType::NPC, "NPC"}};
}

// How a character or a skill action picks one target among the candidates.
enum class CharacterTargeting : int32_t {
  Nearest = 0,
  Furthest = 1,
  Random = 2,
  Weakest = 3,
  Strongest = 4,
  MostHurt = 5,
  LeastHurt = 6,
  LeastTargeted = 7,
  Untargeted = 8,
};
constexpr auto EnumEntries(CharacterTargeting) {
  using T = CharacterTargeting;
  return std::array{EnumEntry{T::Nearest, "Nearest"},      EnumEntry{T::Furthest, "Furthest"},
                    EnumEntry{T::Random, "Random"},        EnumEntry{T::Weakest, "Weakest"},
                    EnumEntry{T::Strongest, "Strongest"},  EnumEntry{T::MostHurt, "MostHurt"},
                    EnumEntry{T::LeastHurt, "LeastHurt"},  EnumEntry{T::LeastTargeted, "LeastTargeted"},
                    EnumEntry{T::Untargeted, "Untargeted"}};
}

// How strongly a provocation holds a character's attention.
enum class ThreatPriority : uint8_t { None = 0, Low = 1, Normal = 2, High = 3, Highest = 4 };
constexpr auto EnumEntries(ThreatPriority) {
  using T = ThreatPriority;
  return std::array{EnumEntry{T::None, "None"}, EnumEntry{T::Low, "Low"}, EnumEntry{T::Normal, "Normal"},
                    EnumEntry{T::High, "High"}, EnumEntry{T::Highest, "Highest"}};
}

// Where a spawned enemy appears relative to the battle area, and on which side of it.
enum class SpawnStyle : int32_t { Inside = 0, Outside = 1, Top = 2, Center = 3 };
constexpr auto EnumEntries(SpawnStyle) {
  using T = SpawnStyle;
  return std::array{EnumEntry{T::Inside, "Inside"}, EnumEntry{T::Outside, "Outside"}, EnumEntry{T::Top, "Top"},
                    EnumEntry{T::Center, "Center"}};
}
enum class SpawnPosition : int32_t { Any = 0, Left = 1, Center = 2, Right = 3 };
constexpr auto EnumEntries(SpawnPosition) {
  using T = SpawnPosition;
  return std::array{EnumEntry{T::Any, "Any"}, EnumEntry{T::Left, "Left"}, EnumEntry{T::Center, "Center"},
                    EnumEntry{T::Right, "Right"}};
}

}  // namespace Orrindel::Common
