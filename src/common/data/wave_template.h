// One wave of monsters, row of "Wave Templates" (the sheet key is its id), slot by slot.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/simulation/character_enums.h"

namespace Orrindel::Common {

class CharacterDefinition;

class WaveSlot {
 public:
  std::optional<std::string> MonsterId;  // in "Monster Definitions"
  double SpawnDelay = 0;                 // seconds before the slot's monster is spawned
  int MaxEnemyCount = 0;
  SpawnPosition Position = SpawnPosition::Any;

  // Throwing lookup in "Monster Definitions".
  std::shared_ptr<CharacterDefinition> Monster() const;

  static constexpr auto Fields() {
    using T = WaveSlot;
    return std::tuple{Field{"monster", &T::MonsterId}, Field{"SpawnDelay", &T::SpawnDelay},
                      Field{"MaxEnemyCount", &T::MaxEnemyCount}, Field{"Position", &T::Position}};
  }
};

class WaveTemplate {
 public:
  int Difficulty = 0;
  std::vector<WaveSlot> Slots;
  int MonsterLevel = 0;

  static constexpr auto Fields() {
    using T = WaveTemplate;
    return std::tuple{Field{"Difficulty", &T::Difficulty}, Field{"Slots", &T::Slots},
                      Field{"MonsterLevel", &T::MonsterLevel}};
  }
};

}  // namespace Orrindel::Common
