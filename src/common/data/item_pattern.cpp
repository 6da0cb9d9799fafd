/*
 * Finds a pattern's look in the current tuning; without an id the tuning is not read.
 */
#include "common/data/item_pattern.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<ItemVisuals> ItemPattern::ItemVisuals() const {
  if (!Id) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->ItemVisuals, Id);
}

}  // namespace Orrindel::Common
