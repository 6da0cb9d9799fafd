/*
 * Reads one number from a level-up row in two steps: StatAt picks the element for cards, gold or
 * experience, and ForRarity picks that element's field for the card's rarity.
 */
#include "common/data/stacking_definition.h"

#include "base/error.h"
#include "common/data/rarity.h"

namespace Orrindel::Common {

const ItemStackingStat StackingDefinition::Dummy{};

int ItemStackingStat::ForRarity(const std::shared_ptr<Rarity>& rarity) const {
  if (!rarity) throw NullReferenceError();
  const std::string& id = rarity->Id;
  if (id == "common") return Common;
  if (id == "uncommon") return Uncommon;
  if (id == "rare") return Rare;
  if (id == "epic") return Epic;
  return -1;
}

ItemStackingStat StackingDefinition::StatAt(int index) const {
  // A row without a list is not an error, but a short one is: with two elements, indices 0 and 1
  // work and index 2 throws.
  if (!ItemStackingStats) return Dummy;
  if (index >= static_cast<int>(ItemStackingStats->size()))
    throw ArgumentOutOfRangeError("index",
                                  "Index was out of range. Must be non-negative and less than the size of "
                                  "the collection.");
  return (*ItemStackingStats)[static_cast<size_t>(index)];
}

}  // namespace Orrindel::Common
