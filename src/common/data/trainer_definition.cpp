/*
 * Builds a trainer's character definition for a player level by cloning the matching ally
 * definition and writing the trainer's own data over it. Finished clones go into a cache shared by
 * all callers.
 */
#include "common/data/trainer_definition.h"

#include <algorithm>

#include "common/data/character_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

bool TrainerDefinition::IsMyDefinition(std::string_view definitionId) const {
  return std::find(definitionIds.begin(), definitionIds.end(), definitionId) != definitionIds.end();
}

std::shared_ptr<CharacterDefinition> TrainerDefinition::ForLevel(int level) const {
  // Held until the return, cloning included, so two threads asking for the same new level cannot
  // build two different objects.
  std::lock_guard lock(trainersForLevel.Lock);
  auto cached = trainersForLevel.Levels.find(level);
  if (cached != trainersForLevel.Levels.end()) return cached->second;

  if (level < 1) throw ArgumentOutOfRangeError("level", "player levels start at 1");
  if (definitionIds.empty()) throw ArgumentOutOfRangeError("level", "the trainer " + Id + " has no definitions");
  // With five definitions, level 7 uses the fifth. The clone is still cached under 7, apart from
  // the one for level 5.
  const std::string& id = static_cast<size_t>(level) <= definitionIds.size()
                              ? definitionIds[static_cast<size_t>(level) - 1]
                              : definitionIds.back();
  // The changes below go to a clone because the ally definition in the sheet is shared.
  std::shared_ptr<CharacterDefinition> clone = Tuning::GetDefById(Tuning::Current()->AllyDefinitions, id)->GetClone();

  clone->Name = Name;
  clone->Description = Description;
  clone->CustomizationIds = customizationIds;
  if (skins && !skins->empty()) {
    // The trainer's look shows on every faction.
    clone->Skins = *skins;
    clone->SkinVariants.reset();
  }
  clone->TrainerId = Id;

  // Stored only once complete, so an exception above leaves no half-filled entry behind.
  trainersForLevel.Levels.emplace(level, clone);
  return clone;
}

}  // namespace Orrindel::Common
