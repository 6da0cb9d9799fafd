// One row of the list sheet "Item Stacking": what a card of each rarity needs to go from this level to the
// next. The row for card level L is element L of the sheet (row 0 is read only for a card at level 0); the
// row's own "Level" is never used for lookup.
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class Rarity;

// One number per rarity; a value missing from the JSON reads as -1.
class ItemStackingStat {
 public:
  int Common = -1;
  int Uncommon = -1;
  int Rare = -1;
  int Epic = -1;

  // The value of the rarity's id, compared exactly; -1 for any other id. A null rarity throws
  // NullReferenceError.
  int ForRarity(const std::shared_ptr<Rarity>& rarity) const;

  static constexpr auto Fields() {
    using T = ItemStackingStat;
    return std::tuple{Field{"Common", &T::Common}, Field{"Uncommon", &T::Uncommon}, Field{"Rare", &T::Rare},
                      Field{"Epic", &T::Epic}};
  }
};

class StackingDefinition {
 public:
  static constexpr int CardsToUpgradeIndex = 0;
  static constexpr int GoldToUpgradeIndex = 1;
  static constexpr int ExperienceFromUpgradeIndex = 2;
  // All four values -1: what a row without "stat" gives.
  static const ItemStackingStat Dummy;

  int Level = 0;
  std::optional<std::vector<ItemStackingStat>> ItemStackingStats;

  // Cards needed for the next level; -1 means there is none.
  ItemStackingStat CardsToUpgrade() const { return StatAt(CardsToUpgradeIndex); }
  // Gold that the level-up costs.
  ItemStackingStat GoldToUpgrade() const { return StatAt(GoldToUpgradeIndex); }
  // Player experience that the level-up grants.
  ItemStackingStat ExperienceFromUpgrade() const { return StatAt(ExperienceFromUpgradeIndex); }

  static constexpr auto Fields() {
    using T = StackingDefinition;
    return std::tuple{Field{"Level", &T::Level}, Field{"stat", &T::ItemStackingStats}};
  }

 private:
  // Dummy without a list; a list too short for `index` throws ArgumentOutOfRangeError.
  ItemStackingStat StatAt(int index) const;
};

}  // namespace Orrindel::Common
