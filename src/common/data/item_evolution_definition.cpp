/*
 * Resolves an evolution's two ids against the current tuning on every call; an unknown target item
 * throws, an unknown recipe table does not.
 */
#include "common/data/item_evolution_definition.h"

#include "common/data/resource_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ItemDefinition> ItemEvolutionDefinition::ItemDefinition() const {
  return Tuning::GetDefById(Tuning::Current()->ItemDefinitions, itemDefinitionId);
}

std::optional<std::vector<ResourceAmount>> ItemEvolutionDefinition::Resources() const {
  std::shared_ptr<ResourceTable> table = Tuning::TryGetDefById(Tuning::Current()->ResourceTables, recipeId);
  // No table gives nullopt, which callers can tell apart from a table whose list is empty.
  if (!table) return std::nullopt;
  return table->Resources;
}

}  // namespace Orrindel::Common
