/*
 * Turns the id in a cost record into its definition, reading the current tuning on every call and
 * keeping nothing.
 */
#include "common/data/material_costs.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ResourceDefinition> WorkshopAssetResource::Definition() const {
  return Tuning::GetDefById(Tuning::Current()->ResourceDefinitions, id);
}

std::shared_ptr<ResourceDefinition> WorkshopUpgradeResource::Definition() const {
  return Tuning::GetDefById(Tuning::Current()->ResourceDefinitions, resourceId);
}

// Uses the direct index, unlike the two resource records above.
std::shared_ptr<ItemDefinition> UnlockMaterial::Definition() const {
  return Tuning::IndexDefById(Tuning::Current()->ItemDefinitions, Id);
}

}  // namespace Orrindel::Common
