/*
 * Turns the ids stored in a place's row into shared definitions, looked up in the tuning document
 * that is current at the call. Nothing is kept between calls, so results fetched before and after
 * a document change can be different objects.
 */
#include "common/data/dungeon_definition.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<EncounterDefinition> DungeonDefinition::DefaultEncounter() const {
  if (!DefaultEncounterId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->Encounters, DefaultEncounterId);
}

std::shared_ptr<EncounterTable> DungeonDefinition::EncounterTable() const {
  if (!EncounterTableId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->EncounterTables, EncounterTableId);
}

std::shared_ptr<MapArea> DungeonDefinition::Area() const {
  if (!AreaId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->MapAreas, AreaId);
}

// Unlike the lookups above, an id that is set can still give null here, so callers must test the
// result.
std::shared_ptr<CameraParameters> DungeonDefinition::CameraParameters() const {
  if (!CameraParametersId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->CameraParameters, CameraParametersId);
}

std::shared_ptr<CharacterDefinition> DungeonDefinition::MainMonster() const {
  if (!MainMonsterId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->MonsterDefinitions, MainMonsterId);
}

}  // namespace Orrindel::Common
