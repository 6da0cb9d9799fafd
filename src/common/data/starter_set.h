// A starting kit, row of "Starter Sets": the items and the look that a new hero is given. The first row in
// document order gives a player without customizations its look.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class Item;

struct StarterSet {
  struct InventoryEntry {
    std::string Id;  // an item definition
    bool Equipped = false;
    int Quantity = 0;

    static constexpr auto Fields() {
      using T = InventoryEntry;
      return std::tuple{Field{"Id", &T::Id}, Field{"Equipped", &T::Equipped}, Field{"Quantity", &T::Quantity}};
    }
  };

  std::string Id;
  std::string Name;
  std::string ButtonIcon;
  std::string AvatarBackground;
  std::string Description;
  std::vector<InventoryEntry> ItemEntries;
  std::vector<std::string> Customizations;  // in "Character Customizations"

  // A new level-1 card without perks per entry, in order; an entry's Equipped and Quantity do not enter.
  std::vector<std::shared_ptr<Item>> Items() const;

  static constexpr auto Fields() {
    using T = StarterSet;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"ButtonIcon", &T::ButtonIcon},
                      Field{"AvatarBackground", &T::AvatarBackground},
                      Field{"Description", &T::Description},
                      Field{"items", &T::ItemEntries},
                      Field{"customizations", &T::Customizations}};
  }
};

}  // namespace Orrindel::Common
