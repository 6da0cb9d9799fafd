/*
 * Resolves the rarity and visual set ids of chests against the current tuning on each call,
 * keeping no result.
 */
#include "common/data/chest_definition.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<Rarity> ChestDefinition::Rarity() const {
  // "common" stands in only for an absent id; a present but unknown one still throws.
  return Tuning::IndexDefById(Tuning::Current()->ItemRarities, rarityId ? *rarityId : std::string("common"));
}

std::shared_ptr<ChestVisualSet> ChestDefinition::VisualSet() const {
  return Tuning::TryGetDefById(Tuning::Current()->ChestVisualSets, visualSetId);
}

std::shared_ptr<ChestVisualSet> ChestTable::VisualSet() const {
  return Tuning::TryGetDefById(Tuning::Current()->ChestVisualSets, visualSetId);
}

std::shared_ptr<Rarity> ChestVisualSet::Rarity() const {
  return Tuning::TryGetDefById(Tuning::Current()->ItemRarities, rarity);
}

}  // namespace Orrindel::Common
