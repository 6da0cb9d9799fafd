// Where an item is worn, and whether it is gear or a material. Both travel as numbers in JSON; reading also
// accepts a member name.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum.h"

namespace Orrindel::Common {

enum class InventorySlot : uint8_t {
  None = 0,  // no slot: the player model treats such items as materials
  Chest = 1,
  Feet = 2,
  MainHand = 3,  // the wearer's primary stat, range type, splash, animations and projectile come from it
  Pet = 4,
  Head = 5,  // the one slot whose visibility the player may switch
  Shoulders = 6,
};
constexpr auto EnumEntries(InventorySlot) {
  using E = InventorySlot;
  return std::array{EnumEntry{E::None, "None"},          EnumEntry{E::Chest, "Chest"}, EnumEntry{E::Feet, "Feet"},
                    EnumEntry{E::MainHand, "MainHand"},  EnumEntry{E::Pet, "Pet"},     EnumEntry{E::Head, "Head"},
                    EnumEntry{E::Shoulders, "Shoulders"}};
}

enum class ItemCategory : int32_t { Gear = 0, Material = 1 };
constexpr auto EnumEntries(ItemCategory) {
  return std::array{EnumEntry{ItemCategory::Gear, "Gear"}, EnumEntry{ItemCategory::Material, "Material"}};
}

}  // namespace Orrindel::Common
