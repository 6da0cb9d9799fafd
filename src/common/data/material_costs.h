// Small cost records that name a resource or an item and a quantity: a guild asset's resources, a workshop
// upgrade's resources and the materials that unlock an item gate.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class ResourceDefinition;
class ItemDefinition;

class WorkshopAssetResource {
 public:
  int Quantity = 0;

  // Throwing lookup in "Resource Definitions".
  std::shared_ptr<ResourceDefinition> Definition() const;

  static constexpr auto Fields() {
    using T = WorkshopAssetResource;
    return std::tuple{Field{"id", &T::id}, Field{"Quantity", &T::Quantity}};
  }

 private:
  std::optional<std::string> id;
};

class WorkshopUpgradeResource {
 public:
  int Quantity = 0;
  int DonationIncrement = 0;

  // Throwing lookup in "Resource Definitions".
  std::shared_ptr<ResourceDefinition> Definition() const;

  static constexpr auto Fields() {
    using T = WorkshopUpgradeResource;
    return std::tuple{Field{"id", &T::resourceId}, Field{"Quantity", &T::Quantity},
                      Field{"DonationIncrement", &T::DonationIncrement}};
  }

 private:
  std::optional<std::string> resourceId;
};

class UnlockMaterial {
 public:
  std::optional<std::string> Id;  // an item definition
  int Quantity = 0;

  // Direct index in "Item Definitions".
  std::shared_ptr<ItemDefinition> Definition() const;

  static constexpr auto Fields() {
    using T = UnlockMaterial;
    return std::tuple{Field{"Id", &T::Id}, Field{"Quantity", &T::Quantity}};
  }
};

}  // namespace Orrindel::Common
