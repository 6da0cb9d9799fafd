/*
 * Resolves a pet's ally and item independently against the current tuning, so one can be null
 * while the other is found, and callers must test each.
 */
#include "common/data/pet_definition.h"

#include "common/data/character_definition.h"
#include "common/data/item_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<CharacterDefinition> PetDefinition::Ally() const {
  if (!AllyId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AllyDefinitions, AllyId);
}

std::shared_ptr<ItemDefinition> PetDefinition::Item() const {
  if (!ItemId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->ItemDefinitions, ItemId);
}

}  // namespace Orrindel::Common
