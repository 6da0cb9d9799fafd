/*
 * Resolves the dungeon a guild mate has open to its definition in the tuning, on demand.
 */
#include "client/guild/guild_records.h"

#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

std::shared_ptr<Common::DungeonDefinition> GuildMemberDungeonEntry::DungeonDefinition() const {
  if (!DungeonInstanceId) return nullptr;
  // Once found, the definition stays: neither a different instance id nor a change of the current
  // tuning replaces it.
  if (!definition) {
    auto instance = Common::Dungeon::DungeonInstance::InstanceFromId(*DungeonInstanceId);
    auto tuning = Common::Tuning::CurrentTuning();
    if (!tuning) throw NullReferenceError("No tuning to look the guild mate's dungeon up in.");
    definition = Common::Tuning::GetDefById(tuning->DungeonDefinitions, instance.DefinitionId);
  }
  return definition;
}

}  // namespace Orrindel::Client
