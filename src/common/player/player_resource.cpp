/*
 * Resolves resource ids to their definitions for the three record types, looking them up in the
 * current tuning on each call and keeping nothing, so a result follows a change of tuning. It also
 * compares and formats player rows.
 */
#include "common/player/player_resource.h"

#include "base/numbers.h"
#include "common/data/resource_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ResourceDefinition> PlayerResource::Definition() const {
  return Tuning::GetDefById(Tuning::Current()->ResourceDefinitions, definitionId);
}

bool PlayerResource::Equals(const std::shared_ptr<PlayerResource>& a, const std::shared_ptr<PlayerResource>& b) {
  // Two null pointers are equal and one null is not; only then is it safe to dereference both.
  if (!a || !b) return !a && !b;
  return *a == *b;
}

std::string PlayerResource::ToString() const { return FormatNumber(static_cast<long long>(Quantity), "N0"); }

std::shared_ptr<ResourceDefinition> PlayerWalletResource::Definition() const {
  return Tuning::GetDefById(Tuning::Current()->ResourceDefinitions, resourceId);
}

std::shared_ptr<ResourceDefinition> ResourceAmount::Definition() const {
  return Tuning::GetDefById(Tuning::Current()->ResourceDefinitions, Id);
}

}  // namespace Orrindel::Common
