// A character entering a dungeon on every peer. The acting peer creates and adds the character, and sends its
// snapshot: the whole transferable state (identity, owner, side, health, place, looks, definition, equipment,
// skills, running effects, statuses and perks), from which every other peer builds an equal character. The
// authoritative side also sends snapshots of the characters that exist already when a peer joins.
#pragma once

#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

class Character;

// An OperationData written by SerializeCharacter.
using CharacterSnapshot = OperationData;

class CharacterSpawn : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t {
    CharacterId = 0,
    OwnerId = 1,
    Faction = 2,
    Health = 3,
    LocationX = 4,
    LocationY = 5,
    DestinationX = 6,
    DestinationY = 7,
    CharacterName = 8,
    Customizations = 9,
    Definition = 10,
    Items = 11,
    Skills = 12,
    Effects = 13,
    Statuses = 14,
    IsActive = 15,
    ActorId = 16,
    Level = 17,
    PlayerLevel = 18,
    PlayerId = 19,
    IsSpecialBot = 20,
    HealthRecoveryCooldown = 21,
    Perks = 22,
    Reason = 23,
    TrainerId = 24,
  };

  explicit CharacterSpawn(const std::shared_ptr<Common::Dungeon>& d);
  CharacterSpawn(const std::shared_ptr<Character>& c, Dungeon::AdditionReason reason);

  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // A spawn never waits; one for an id the dungeon holds is dismissed.
  ValidationStatus Validate() override;
  void Execute() override;

  // Writes the character's current state; changes nothing.
  static CharacterSnapshot SerializeCharacter(const Character& c);
  // A new character, not yet in the dungeon, equal to the one written: it stands at the written position, its
  // equipped skills are those written, and its status counts are those written. Throws FormatError for a
  // missing key or a value of another kind, and the tuning's error for a skill or status id it lacks.
  static std::shared_ptr<Character> DeserializeCharacter(const CharacterSnapshot& data,
                                                         const std::shared_ptr<Common::Dungeon>& d);

  const std::shared_ptr<Character>& GetCharacter() const { return character; }
  Dungeon::AdditionReason Reason() const { return reason; }

 private:
  std::shared_ptr<Character> character;
  Dungeon::AdditionReason reason = Dungeon::AdditionReason::Spawn;
};

// The snapshot of a player's hero without a reason. Never built here, and never accepted from the room.
class PlayerReady : public SynchronizedAction {
 public:
  explicit PlayerReady(const std::shared_ptr<Common::Dungeon>& d);
  explicit PlayerReady(const std::shared_ptr<Character>& c);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // Raises the dungeon's OnPlayerReady; the character is not added.
  void Execute() override;

 private:
  std::shared_ptr<Character> playerCharacter;
};

}  // namespace Orrindel::Common
