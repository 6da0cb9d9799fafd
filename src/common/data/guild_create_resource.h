// One cost of founding a guild: a resource and its quantity, listed in the general tuning. The guild record
// names it Guild::CreateResource.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class ResourceDefinition;

class GuildCreateResource {
 public:
  int Quantity = 0;

  // The resource of the stored id, by throwing lookup in "Resource Definitions".
  std::shared_ptr<ResourceDefinition> Definition() const;
  const std::optional<std::string>& ResourceId() const { return resourceId; }

  static constexpr auto Fields() {
    using T = GuildCreateResource;
    return std::tuple{Field{"id", &T::resourceId}, Field{"Quantity", &T::Quantity}};
  }

 private:
  std::optional<std::string> resourceId;
};

}  // namespace Orrindel::Common
