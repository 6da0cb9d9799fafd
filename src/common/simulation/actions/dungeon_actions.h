// The course of a battle as the authoritative side runs it: the monsters it will use, its properties, waves,
// the pre-battle phase, readiness, a team's respawn, its end, and loot for a character. A client only receives
// these; executing one updates the dungeon's wave state where noted and raises one of its events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class Character;
class CharacterDefinition;
class EncounterDefinition;
class LootResult;

// Read and dropped: loot is the authoritative side's business.
class DungeonSpawnLootForCharacter : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, PositionX = 1, PositionY = 2, Loot = 3 };
  explicit DungeonSpawnLootForCharacter(const std::shared_ptr<Common::Dungeon>& d);
  DungeonSpawnLootForCharacter(const std::shared_ptr<Common::Dungeon>& d, std::shared_ptr<Character> character,
                               Vector position, std::shared_ptr<LootResult> loot);
  OperationData Serialize() const override;
  // A character id this peer does not hold leaves no character, and is no failure.
  void Deserialize(const OperationData& data) override;

 private:
  std::shared_ptr<Character> character;
  int characterId = -1;
  Vector position;
  std::shared_ptr<LootResult> loot;
};

class DungeonStartWave : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { WaveNumber = 0 };
  explicit DungeonStartWave(const std::shared_ptr<Common::Dungeon>& d);
  DungeonStartWave(const std::shared_ptr<Common::Dungeon>& d, int waveNumber);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  int waveNumber = 0;
};

class DungeonClearWave : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { WaveNumber = 0, Winner = 1 };
  explicit DungeonClearWave(const std::shared_ptr<Common::Dungeon>& d);
  DungeonClearWave(const std::shared_ptr<Common::Dungeon>& d, int waveNumber, CharacterFaction winner);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  int waveNumber = 0;
  CharacterFaction winner = CharacterFaction::None;
};

// Only the first end of a battle counts.
class DungeonEnd : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { Winner = 0 };
  explicit DungeonEnd(const std::shared_ptr<Common::Dungeon>& d);
  DungeonEnd(const std::shared_ptr<Common::Dungeon>& d, int winnerId);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  int winnerId = -1;
};

class DungeonProperties : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { WaveCount = 0, EndTime = 1 };
  explicit DungeonProperties(const std::shared_ptr<Common::Dungeon>& d);
  // The end time's epoch and unit are the sender's; it is stored and passed on uninterpreted.
  DungeonProperties(const std::shared_ptr<Common::Dungeon>& d, const EncounterDefinition& encounter, int64_t ticks);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  int waveCount = 0;
  int64_t endTime = 0;
};

// The monsters the battle will use, so that the presentation can load them first. An absent list differs from
// an empty one for the listeners.
class DungeonJoin : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { Monsters = 0 };
  using MonsterList = std::vector<std::shared_ptr<CharacterDefinition>>;
  explicit DungeonJoin(const std::shared_ptr<Common::Dungeon>& d);
  DungeonJoin(const std::shared_ptr<Common::Dungeon>& d, std::optional<MonsterList> monsters);
  OperationData Serialize() const override;
  // Ids that name no monster definition are skipped.
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  std::optional<MonsterList> monsters;
};

// An empty or null message ends the pre-battle phase.
class DungeonPreBattleAction : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { Message = 0 };
  explicit DungeonPreBattleAction(const std::shared_ptr<Common::Dungeon>& d);
  DungeonPreBattleAction(const std::shared_ptr<Common::Dungeon>& d, std::optional<std::string> message);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  std::optional<std::string> message;
};

// The completion time travels as whole seconds since 1970-01-01 UTC and is read back as local time.
class TeamRespawnStart : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { Faction = 0, RespawnCompleteAt = 1 };
  explicit TeamRespawnStart(const std::shared_ptr<Common::Dungeon>& d);
  // Pass a UTC time: the seconds are counted from the time's own clock value.
  TeamRespawnStart(const std::shared_ptr<Common::Dungeon>& d, CharacterFaction faction, DateTime respawnCompleteAt);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  CharacterFaction faction = CharacterFaction::None;
  DateTime respawnCompleteAt;
};

// Empty payload; extra keys are ignored.
class BattleReady : public SynchronizedAction {
 public:
  explicit BattleReady(const std::shared_ptr<Common::Dungeon>& d);
  void Execute() override;
};

}  // namespace Orrindel::Common
