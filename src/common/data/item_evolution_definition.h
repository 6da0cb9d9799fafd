// What an item turns into when its card evolves, an entry of an item definition's "Evolutions".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class ItemDefinition;
class ResourceAmount;

class ItemEvolutionDefinition {
 public:
  // Throwing lookup in "Item Definitions".
  std::shared_ptr<Common::ItemDefinition> ItemDefinition() const;
  // The resources of the recipe's table in "Resource Tables"; nothing when there is no such table.
  std::optional<std::vector<ResourceAmount>> Resources() const;

  const std::optional<std::string>& ItemDefinitionId() const { return itemDefinitionId; }
  const std::optional<std::string>& RecipeId() const { return recipeId; }

  static constexpr auto Fields() {
    using T = ItemEvolutionDefinition;
    return std::tuple{Field{"definitionId", &T::itemDefinitionId}, Field{"recipeId", &T::recipeId}};
  }

 private:
  std::optional<std::string> itemDefinitionId;
  std::optional<std::string> recipeId;
};

}  // namespace Orrindel::Common
