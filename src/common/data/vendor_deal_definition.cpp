/*
 * Resolves a deal's stored ids in the document in force at each call, and picks a store id by
 * platform.
 */
#include "common/data/vendor_deal_definition.h"

#include "base/text.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::string SkuForPlatform(const std::optional<OrderedMap<std::string, std::string>>& skus,
                           std::string_view platformId) {
  if (!skus) throw NullReferenceError("No store ids are listed.");
  // Only the argument is lowered: "iOS" looks up "ios".
  return skus->At(ToLowerAscii(platformId));
}

std::vector<std::shared_ptr<ChestDefinition>> VendorDealDefinition::Chests() const {
  // Holding one document for the whole loop makes every id resolve in the same one, even if it is
  // replaced meanwhile.
  auto tuning = Tuning::Current();
  std::vector<std::shared_ptr<ChestDefinition>> chests;
  for (const std::string& id : ChestIds) chests.push_back(Tuning::TryGetDefById(tuning->Chests, id));
  return chests;
}

std::vector<std::shared_ptr<ChestTable>> VendorDealDefinition::ChestTables() const {
  auto tuning = Tuning::Current();
  std::vector<std::shared_ptr<ChestTable>> tables;
  for (const std::string& id : ChestTableIds) tables.push_back(Tuning::TryGetDefById(tuning->ChestTables, id));
  return tables;
}

std::shared_ptr<ChestVisualSet> VendorDealDefinition::VisualSet() const {
  // Without a stored id the result is null, yet a document must still be installed.
  return Tuning::TryGetDefById(Tuning::Current()->ChestVisualSets, visualSetId);
}

}  // namespace Orrindel::Common
