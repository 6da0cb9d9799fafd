// A change to a room that every peer must see. The peer that decides it builds the action and executes it on its
// own dungeon (Dungeon::ExecuteAction), which reports it for sending; the other peers rebuild it from its payload,
// ask it each frame whether their dungeon is ready for it, and execute it once. Whatever the action decides by
// chance is decided by the builder and carried in the payload. An action serves once; it points at its dungeon
// without owning it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/enum.h"
#include "common/simulation/actions/operation_data.h"

namespace Orrindel::Common {

class Dungeon;

// The room event code of each kind of action. 122-124 have no class; 115 and 140 are never accepted from the room.
enum class DungeonOperationId : uint8_t {
  Start = 100,
  CharacterSpawn = 100,
  CharacterFaint = 101,
  CharacterInteractionStart = 102,
  CharacterInteractionStop = 103,
  CharacterInteractionFinish = 104,
  CharacterRevive = 105,
  CharacterRest = 106,
  CharacterRespawn = 107,
  CharacterDespawn = 108,
  CharacterMove = 109,
  CharacterAttack = 110,
  CharacterSkill = 111,
  CharacterChangeCustomizations = 112,
  CharacterEquip = 113,
  CharacterUnequip = 114,
  CharacterHealBetweenWaves = 115,
  CharacterCancelMove = 116,
  CharacterMessage = 117,
  CharacterEmote = 118,
  SkillAreaSpawn = 119,
  SkillAreaDespawn = 120,
  SkillAreaSkill = 121,
  EscortSpawn = 122,
  EscortMove = 123,
  EscortDamage = 124,
  DungeonSpawnLootForCharacter = 125,
  DungeonStartWave = 126,
  DungeonClearWave = 127,
  DungeonEnd = 128,
  DungeonProperties = 129,
  DungeonJoin = 130,
  CharacterUpdateItemVisibility = 131,
  CharacterTeleport = 132,
  CharacterSendEvent = 133,
  CharacterAddStatusEffect = 134,
  CharacterRemoveStatusEffect = 135,
  CharacterActivate = 136,
  DungeonPreBattleAction = 137,
  TeamRespawnStart = 138,
  BattleReady = 139,
  PlayerReady = 140,
  Limit = 200,
};

class SynchronizedAction {
 public:
  enum class ValidationStatus : int32_t { Wait = 0, Execute = 1, Dismiss = 2 };

  SynchronizedAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& dungeon);
  virtual ~SynchronizedAction() = default;
  SynchronizedAction(const SynchronizedAction&) = delete;
  SynchronizedAction& operator=(const SynchronizedAction&) = delete;

  DungeonOperationId Id() const { return id; }
  // Throws NullReferenceError once the dungeon is gone.
  std::shared_ptr<Common::Dungeon> Dungeon() const;

  // The payload, describing the state that Execute left.
  virtual OperationData Serialize() const { return {}; }
  // Throws FormatError for a missing key or a value of another kind, and the tuning's error for a definition
  // that a strict lookup does not find; the action is then unusable.
  virtual void Deserialize(const OperationData&) {}
  // Never throws: whether the receiving dungeon is ready for the action.
  virtual ValidationStatus Validate() { return ValidationStatus::Execute; }
  virtual void Execute() {}

 private:
  DungeonOperationId id;
  std::weak_ptr<Common::Dungeon> dungeon;
};

constexpr uint8_t ToByte(DungeonOperationId id) { return static_cast<uint8_t>(id); }

}  // namespace Orrindel::Common
