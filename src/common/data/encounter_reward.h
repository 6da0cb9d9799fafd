// Small records of the dungeon family that no sheet holds: one reward of an encounter, and an asset to load
// ahead of a place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"

namespace Orrindel::Common {

class EncounterReward {
 public:
  LootType Type = LootType::Item;
  int Amount = 0;
  std::optional<std::string> Id;
  std::shared_ptr<Common::Item> Item;

  static constexpr auto Fields() {
    using T = EncounterReward;
    return std::tuple{Field{"Type", &T::Type}, Field{"Amount", &T::Amount}, Field{"Id", &T::Id},
                      Field{"Item", &T::Item}};
  }
};

struct PreloadAssetData {
  std::string Asset;

  static constexpr auto Fields() { return std::tuple{Field{"Asset", &PreloadAssetData::Asset}}; }
};

}  // namespace Orrindel::Common
