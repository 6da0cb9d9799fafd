/*
 * Resolves the stored resource id against the current tuning document on each call, keeping no
 * pointer.
 */
#include "common/data/guild_create_resource.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ResourceDefinition> GuildCreateResource::Definition() const {
  return Tuning::GetDefById(Tuning::Current()->ResourceDefinitions, resourceId);
}

}  // namespace Orrindel::Common
