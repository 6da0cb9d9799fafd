// The game's reward boxes as the store, deals and rewards name, price, preview and draw them. The client never
// rolls a chest: the server grants its contents as loot. "Chests" holds chests with their gold and gem
// ranges, "Chest Tables" priced chests whose contents the server rolls, "Chest Visual Sets" their looks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class Rarity;
class ChestVisualSet;

class ChestDefinition {
 public:
  struct ChestResource {
    double Chance = 0;  // carried
    int Min = 0;        // shown on store cards
    int Max = 0;        // shown on deal cards

    static constexpr auto Fields() {
      using T = ChestResource;
      return std::tuple{Field{"Chance", &T::Chance}, Field{"Min", &T::Min}, Field{"Max", &T::Max}};
    }
  };

  std::string Id;
  std::string Name;
  std::string Description;
  std::optional<ChestResource> Gold;
  std::optional<ChestResource> Gems;

  // Direct index of the rarity id, or of "common" without one, in "Item Rarities".
  std::shared_ptr<Common::Rarity> Rarity() const;
  // Quiet lookup in "Chest Visual Sets".
  std::shared_ptr<ChestVisualSet> VisualSet() const;

  static constexpr auto Fields() {
    using T = ChestDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"gold", &T::Gold},
                      Field{"gems", &T::Gems},
                      Field{"rarity", &T::rarityId},
                      Field{"visualSet", &T::visualSetId}};
  }

 private:
  std::optional<std::string> rarityId;
  std::optional<std::string> visualSetId;
};

class ChestTable {
 public:
  std::string Id;   // also the id of its summary in "Chest Table Summaries"
  int GemCost = 0;  // replaces a product's price when the table is sold as one
  int GoldCost = 0;

  // Quiet lookup in "Chest Visual Sets".
  std::shared_ptr<ChestVisualSet> VisualSet() const;

  static constexpr auto Fields() {
    using T = ChestTable;
    return std::tuple{Field{"Id", &T::Id}, Field{"GemCost", &T::GemCost}, Field{"GoldCost", &T::GoldCost},
                      Field{"visualSet", &T::visualSetId}};
  }

 private:
  std::optional<std::string> visualSetId;
};

class ChestVisualSet {
 public:
  std::string Id;
  std::string Icon;
  std::string IconOpen;
  std::string IconOpenLarge;
  std::string Animation;  // played when the chest opens in the rewards popup

  float ScaleAmount() const { return scaleAmount; }
  // The rarity id draws the card ("ui_shop_{0}_button"); "gold" and "gems" mark bags of them.
  const std::optional<std::string>& RarityId() const { return rarity; }
  // Quiet lookup in "Item Rarities".
  std::shared_ptr<Common::Rarity> Rarity() const;
  const std::string& ToString() const { return Id; }

  static constexpr auto Fields() {
    using T = ChestVisualSet;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Icon", &T::Icon},
                      Field{"IconOpen", &T::IconOpen},
                      Field{"IconOpenLarge", &T::IconOpenLarge},
                      Field{"Animation", &T::Animation},
                      Field{"scaleAmount", &T::scaleAmount},
                      Field{"rarity", &T::rarity}};
  }

 private:
  float scaleAmount = 1.0f;  // of the chest's picture on cards
  std::optional<std::string> rarity;
};

}  // namespace Orrindel::Common
