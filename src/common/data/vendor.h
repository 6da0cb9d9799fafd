// A vendor of the store, as the game handshake lists it for the player (not a sheet): its section's texts and
// its products in display order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {

class VendorProduct;

class VendorInventoryItem {
 public:
  std::optional<std::string> Id;  // a vendor product

  // Quiet lookup in "Vendor Products"; null without an id.
  std::shared_ptr<VendorProduct> Product() const;

  static constexpr auto Fields() { return std::tuple{Field{"Id", &VendorInventoryItem::Id}}; }
};

class Vendor {
 public:
  std::string Id;
  std::string Name;
  std::string Description;
  int SortOrder = 0;
  std::string InventoryPrefab;
  std::vector<VendorInventoryItem> Inventory;
  DateTime CreatedAt;

  // By ascending SortOrder; equal values keep the server's order.
  static void SortForDisplay(std::vector<std::shared_ptr<Vendor>>& vendors);

  static constexpr auto Fields() {
    using T = Vendor;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"InventoryPrefab", &T::InventoryPrefab},
                      Field{"Inventory", &T::Inventory},
                      Field{"CreatedAt", &T::CreatedAt}};
  }
};

}  // namespace Orrindel::Common
