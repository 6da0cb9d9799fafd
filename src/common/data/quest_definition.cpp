/*
 * Resolves a quest's objective, vendor product and dungeon from the current tuning on every call.
 */
#include "common/data/quest_definition.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<QuestObjective> QuestDefinition::Objective() const {
  return Tuning::IndexDefById(Tuning::Current()->QuestObjectives, ObjectiveId);
}

std::shared_ptr<VendorProduct> QuestDefinition::VendorProduct() const {
  // Only the product is treated as optional; the objective and the dungeon go straight to the
  // index without testing their ids.
  if (!vendorProductId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->VendorProducts, vendorProductId);
}

std::shared_ptr<DungeonDefinition> QuestDefinition::Dungeon() const {
  return Tuning::IndexDefById(Tuning::Current()->DungeonDefinitions, dungeonId);
}

}  // namespace Orrindel::Common
