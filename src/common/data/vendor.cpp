/*
 * Resolves a store entry's product in the tuning document in force at each call, and orders
 * vendors in place.
 */
#include "common/data/vendor.h"

#include <algorithm>

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<VendorProduct> VendorInventoryItem::Product() const {
  // Returning here first means an entry without an id needs no installed document.
  if (!Id) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->VendorProducts, Id);
}

void Vendor::SortForDisplay(std::vector<std::shared_ptr<Vendor>>& vendors) {
  std::stable_sort(vendors.begin(), vendors.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
}

}  // namespace Orrindel::Common
