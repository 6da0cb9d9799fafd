/*
 * Carries events that concern the dungeon as a whole, from loot and waves to joining and the end.
 * The values travel under small numeric keys, which Serialize and Deserialize must use alike. The
 * Execute methods here are single calls that hand the stored values to the Dungeon, so the effects
 * of an event are decided there. Where a Deserialize reads several values, it changes the members
 * only after the last read that can throw, so bad data does not leave an action half updated.
 */
#include "common/simulation/actions/dungeon_actions.h"

#include "base/fields.h"
#include "common/data/character_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/date_time_utils.h"
#include "common/player/loot_result.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

DungeonSpawnLootForCharacter::DungeonSpawnLootForCharacter(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::DungeonSpawnLootForCharacter, d) {}

DungeonSpawnLootForCharacter::DungeonSpawnLootForCharacter(const std::shared_ptr<Common::Dungeon>& d,
                                                           std::shared_ptr<Character> character, Vector position,
                                                           std::shared_ptr<LootResult> loot)
    : SynchronizedAction(O::DungeonSpawnLootForCharacter, d),
      character(std::move(character)),
      position(position),
      loot(std::move(loot)) {
  // Goes through this because the parameter has been moved from and is null here. With a null
  // character the id keeps its default.
  if (this->character) characterId = this->character->Id;
}

OperationData DungeonSpawnLootForCharacter::Serialize() const {
  OperationData data;
  // Written from the stored id, not from the character, so an action whose character was not found
  // can still be serialized.
  data.SetInt(0, characterId);
  data.SetDouble(1, position.X);
  data.SetDouble(2, position.Y);
  // The loot is dereferenced unchecked, so an action made from the dungeon alone cannot be
  // serialized before Deserialize has filled it.
  data.SetString(3, ToJson(*loot).Dump());
  return data;
}

void DungeonSpawnLootForCharacter::Deserialize(const OperationData& data) {
  int id = data.GetInt(0);
  Vector at(data.GetDouble(1), data.GetDouble(2));
  // Parsed into a local before any member is set: text that is not valid loot throws here and
  // leaves id, character, position and loot as they were.
  auto read = std::make_shared<LootResult>(FromJsonText<LootResult>(data.GetText(3)));
  characterId = id;
  // Resolved at the time of reading. If nobody with this id is present, character is null while
  // characterId still holds the number received.
  character = Dungeon()->Characters.Get(id);
  position = at;
  loot = std::move(read);
}

DungeonStartWave::DungeonStartWave(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::DungeonStartWave, d) {}
DungeonStartWave::DungeonStartWave(const std::shared_ptr<Common::Dungeon>& d, int waveNumber)
    : SynchronizedAction(O::DungeonStartWave, d), waveNumber(waveNumber) {}

OperationData DungeonStartWave::Serialize() const {
  OperationData data;
  data.SetInt(0, waveNumber);
  return data;
}

// With a single value no local is needed: if the read throws, the assignment does not happen.
void DungeonStartWave::Deserialize(const OperationData& data) { waveNumber = data.GetInt(0); }
void DungeonStartWave::Execute() { Dungeon()->StartWave(waveNumber); }

DungeonClearWave::DungeonClearWave(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::DungeonClearWave, d) {}
DungeonClearWave::DungeonClearWave(const std::shared_ptr<Common::Dungeon>& d, int waveNumber, CharacterFaction winner)
    : SynchronizedAction(O::DungeonClearWave, d), waveNumber(waveNumber), winner(winner) {}

OperationData DungeonClearWave::Serialize() const {
  OperationData data;
  data.SetInt(0, waveNumber);
  // The side travels as its number, so the enum's values are part of the data format: renumbering
  // them would change what other peers read.
  data.SetInt(1, static_cast<int32_t>(winner));
  return data;
}

void DungeonClearWave::Deserialize(const OperationData& data) {
  // Held back in a local until the winner has been read. Otherwise data with key 0 but no key 1
  // would leave the new wave number beside the old winner.
  int wave = data.GetInt(0);
  winner = static_cast<CharacterFaction>(data.GetInt(1));
  waveNumber = wave;
}

void DungeonClearWave::Execute() { Dungeon()->ClearWave(waveNumber, winner); }

DungeonEnd::DungeonEnd(const std::shared_ptr<Common::Dungeon>& d) : SynchronizedAction(O::DungeonEnd, d) {}
DungeonEnd::DungeonEnd(const std::shared_ptr<Common::Dungeon>& d, int winnerId)
    : SynchronizedAction(O::DungeonEnd, d), winnerId(winnerId) {}

OperationData DungeonEnd::Serialize() const {
  OperationData data;
  data.SetInt(0, winnerId);
  return data;
}

void DungeonEnd::Deserialize(const OperationData& data) { winnerId = data.GetInt(0); }
void DungeonEnd::Execute() { Dungeon()->EndDungeon(winnerId); }

DungeonProperties::DungeonProperties(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::DungeonProperties, d) {}
// Only the wave count is taken from the encounter, and no reference to it is kept. The ticks are
// stored unchanged as the end time.
DungeonProperties::DungeonProperties(const std::shared_ptr<Common::Dungeon>& d, const EncounterDefinition& encounter,
                                     int64_t ticks)
    : SynchronizedAction(O::DungeonProperties, d), waveCount(encounter.WaveCount), endTime(ticks) {}

OperationData DungeonProperties::Serialize() const {
  OperationData data;
  data.SetInt(0, waveCount);
  // A 64-bit value, so it has to be written with SetLong and read with GetLong; the 32-bit calls
  // used for the count could not hold it.
  data.SetLong(1, endTime);
  return data;
}

void DungeonProperties::Deserialize(const OperationData& data) {
  // Waits in a local for the same reason as the wave number in DungeonClearWave: the end time must
  // be read before either member changes.
  int count = data.GetInt(0);
  endTime = data.GetLong(1);
  waveCount = count;
}

void DungeonProperties::Execute() { Dungeon()->SetProperties(waveCount, endTime); }

DungeonJoin::DungeonJoin(const std::shared_ptr<Common::Dungeon>& d) : SynchronizedAction(O::DungeonJoin, d) {}
DungeonJoin::DungeonJoin(const std::shared_ptr<Common::Dungeon>& d, std::optional<MonsterList> monsters)
    : SynchronizedAction(O::DungeonJoin, d), monsters(std::move(monsters)) {}

OperationData DungeonJoin::Serialize() const {
  OperationData data;
  // No list and an empty list are different things: the first writes no key at all, the second an
  // empty array under key 0.
  if (monsters) {
    OperationData::StringArray ids;
    for (const auto& monster : *monsters) ids.push_back(monster->Id);
    data.SetStrings(0, std::move(ids));
  }
  return data;
}

void DungeonJoin::Deserialize(const OperationData& data) {
  // Cleared first, so that data without key 0 ends with no list even if this action held one
  // before.
  monsters.reset();
  if (!data.Has(0)) return;
  const auto& ids = data.GetStrings(0);
  // The tuning is fetched once, so all ids of the list are looked up in the same one.
  auto tuning = Tuning::Current();
  MonsterList found;
  // Unknown ids are dropped. Three ids of which one is unknown give a list of two; if all are
  // unknown, the result is an empty list, which is still not the same as no list.
  for (const auto& id : ids)
    if (auto monster = Tuning::TryGetDefById(tuning->MonsterDefinitions, id)) found.push_back(monster);
  monsters = std::move(found);
}

void DungeonJoin::Execute() { Dungeon()->Join(monsters); }

DungeonPreBattleAction::DungeonPreBattleAction(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::DungeonPreBattleAction, d) {}
DungeonPreBattleAction::DungeonPreBattleAction(const std::shared_ptr<Common::Dungeon>& d,
                                               std::optional<std::string> message)
    : SynchronizedAction(O::DungeonPreBattleAction, d), message(std::move(message)) {}

OperationData DungeonPreBattleAction::Serialize() const {
  OperationData data;
  // Written even without a message, since Deserialize reads key 0 unconditionally.
  data.SetString(0, message);
  return data;
}

void DungeonPreBattleAction::Deserialize(const OperationData& data) { message = data.GetString(0); }
void DungeonPreBattleAction::Execute() { Dungeon()->PreBattleAction(message); }

TeamRespawnStart::TeamRespawnStart(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::TeamRespawnStart, d) {}
TeamRespawnStart::TeamRespawnStart(const std::shared_ptr<Common::Dungeon>& d, CharacterFaction faction,
                                   DateTime respawnCompleteAt)
    : SynchronizedAction(O::TeamRespawnStart, d), faction(faction), respawnCompleteAt(respawnCompleteAt) {}

OperationData TeamRespawnStart::Serialize() const {
  OperationData data;
  data.SetInt(0, static_cast<int32_t>(faction));
  // The moment is sent as a 64-bit Unix timestamp and not as a remaining duration, so time spent
  // in transit does not push the end of the respawn back. Deserialize must convert with the
  // matching FromUnixTimestamp.
  data.SetLong(1, DateTimeUtils::ToUnixTimestamp(respawnCompleteAt));
  return data;
}

void TeamRespawnStart::Deserialize(const OperationData& data) {
  // The side waits in a local until the time has been read and converted, so a failure there
  // leaves both members alone.
  auto side = static_cast<CharacterFaction>(data.GetInt(0));
  respawnCompleteAt = DateTimeUtils::FromUnixTimestamp(data.GetLong(1));
  faction = side;
}

void TeamRespawnStart::Execute() { Dungeon()->StartTeamRespawn(faction, respawnCompleteAt); }

// The operation id alone carries the meaning; Execute uses no received value.
BattleReady::BattleReady(const std::shared_ptr<Common::Dungeon>& d) : SynchronizedAction(O::BattleReady, d) {}
void BattleReady::Execute() { Dungeon()->BattleReady(); }

}  // namespace Orrindel::Common
