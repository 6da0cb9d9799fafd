// A look that the player owns apart from any card (loot of type ItemPattern), and a plain pair of an item and
// an amount that no sheet holds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {

class ItemVisuals;
class ItemDefinition;

class ItemPattern {
 public:
  std::optional<std::string> Id;  // in "Item Visuals"
  DateTime CreatedAt;

  // The row of "Item Visuals" under Id, or null.
  std::shared_ptr<Common::ItemVisuals> ItemVisuals() const;

  // Equal when both ids are present and the same.
  bool operator==(const ItemPattern& other) const { return Id && other.Id && *Id == *other.Id; }
  // Two nulls are equal, a null and a pattern are not.
  static bool Equals(const std::shared_ptr<ItemPattern>& a, const std::shared_ptr<ItemPattern>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }
  size_t Hash() const { return Id ? std::hash<std::string>{}(*Id) : 0; }

  static constexpr auto Fields() {
    using T = ItemPattern;
    return std::tuple{Field{"id", &T::Id}, Field{"CreatedAt", &T::CreatedAt}};
  }
};

struct Material {
  std::shared_ptr<ItemDefinition> Item;
  int Amount = 0;
};

}  // namespace Orrindel::Common
