/*
 * Resolves recipe materials and scales a recipe's crafting cost by the number of player levels in
 * the current tuning.
 */
#include "common/data/item_gate_definition.h"

#include "base/numbers.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ResourceDefinition> ItemRecipe::MaterialEntry::Resource() const {
  return Tuning::TryGetDefById(Tuning::Current()->ResourceDefinitions, Id);
}

int ItemRecipe::CostForLevel(int level) const {
  auto tuning = Tuning::Current();
  if (!tuning->LevelDefinitions) throw NullReferenceError("The tuning document has no sheet \"Player Progression\".");
  double levels = static_cast<double>(tuning->LevelDefinitions->size());
  // With Min 100, Max 300 and 50 rows, level 10 costs 10 x 200 / 50 + 100 = 140; level 0 gives Min
  // and level 50 gives Max.
  double cost = level * static_cast<double>(CraftingCost.Max - CraftingCost.Min) / levels + CraftingCost.Min;
  return SaturatingCast<int>(cost);
}

}  // namespace Orrindel::Common
