/*
 * Looks up rarity ids in the current tuning on each call; callers must allow for null when an id
 * is unknown.
 */
#include "common/data/chest_table_summary.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<Rarity> Contents::Rarity() const {
  return Tuning::TryGetDefById(Tuning::Current()->ItemRarities, rarity);
}

std::shared_ptr<Rarity> ChestTableSummary::Probability::Rarity() const {
  return Tuning::TryGetDefById(Tuning::Current()->ItemRarities, rarity);
}

}  // namespace Orrindel::Common
