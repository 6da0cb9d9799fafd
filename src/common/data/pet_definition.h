// A pet of the tuning's "Pets" sheet: pairs the pet item a character wears with the ally that fights beside it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class CharacterDefinition;
class ItemDefinition;

class PetDefinition {
 public:
  std::string Id;
  std::optional<std::string> AllyId;  // in "Ally Definitions"
  std::optional<std::string> ItemId;  // in "Item Definitions"; a character's pet is found by its pet-slot item

  // Quiet lookups: null for an absent id or one that is not in the sheet.
  std::shared_ptr<CharacterDefinition> Ally() const;
  std::shared_ptr<ItemDefinition> Item() const;

  static constexpr auto Fields() {
    using T = PetDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"ally", &T::AllyId}, Field{"item", &T::ItemId}};
  }
};

}  // namespace Orrindel::Common
