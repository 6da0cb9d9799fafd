/*
 * Applies the turns in a character's life: fainting, reviving, resting, activating, respawning and
 * despawning. Actions that need nothing but the character share one payload holding its id;
 * respawn adds a point and despawn a reason. Execute works on the resolved character, so a
 * received action needs Deserialize and then a Validate that returns Execute. Despawn acts through
 * the dungeon, the others on the character itself.
 */
#include "common/simulation/actions/character_life_actions.h"

#include "common/simulation/character.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

OperationData CharacterSubjectAction::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  return data;
}

void CharacterSubjectAction::Deserialize(const OperationData& data) { ReadCharacterId(data); }

CharacterFaint::CharacterFaint(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterSubjectAction(O::CharacterFaint, d) {}
CharacterFaint::CharacterFaint(const std::shared_ptr<Character>& c) : CharacterSubjectAction(O::CharacterFaint, c) {}
void CharacterFaint::Execute() { character->Faint(); }

CharacterRevive::CharacterRevive(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterSubjectAction(O::CharacterRevive, d) {}
CharacterRevive::CharacterRevive(const std::shared_ptr<Character>& c) : CharacterSubjectAction(O::CharacterRevive, c) {}
void CharacterRevive::Execute() { character->Revive(); }

CharacterRest::CharacterRest(const std::shared_ptr<Common::Dungeon>& d) : CharacterSubjectAction(O::CharacterRest, d) {}
CharacterRest::CharacterRest(const std::shared_ptr<Character>& c) : CharacterSubjectAction(O::CharacterRest, c) {}
// The amount is read when the action runs and is not part of the payload, so each side uses its
// own maximum at that moment.
void CharacterRest::Execute() { character->ApplyHealth(character->HealthMax()); }

CharacterActivate::CharacterActivate(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterSubjectAction(O::CharacterActivate, d) {}
CharacterActivate::CharacterActivate(const std::shared_ptr<Character>& c)
    : CharacterSubjectAction(O::CharacterActivate, c) {}
void CharacterActivate::Execute() { character->Activate(); }

CharacterRespawn::CharacterRespawn(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterRespawn, d) {}
CharacterRespawn::CharacterRespawn(const std::shared_ptr<Character>& c, Vector position)
    : CharacterAction(O::CharacterRespawn, c), position(position) {}

OperationData CharacterRespawn::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  // For position (3, 5) the payload holds the id under 0, 3 under 1 and 5 under 2.
  WritePoint(data, position);
  return data;
}

void CharacterRespawn::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  position = ReadPoint(data);
}

void CharacterRespawn::Execute() { character->Respawn(position); }

CharacterDespawn::CharacterDespawn(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterDespawn, d) {}
CharacterDespawn::CharacterDespawn(const std::shared_ptr<Character>& c, Dungeon::RemovalReason reason)
    : CharacterAction(O::CharacterDespawn, c), reason(reason) {}

OperationData CharacterDespawn::Serialize() const {
  OperationData data;
  // Uses the character's own id when it is resolved, else the received one, so an action not yet
  // validated can be written as well.
  data.SetInt(0, character ? character->Id : characterId);
  // One byte carries the reason, so its values must stay within 0 to 255 and mean the same on both
  // sides.
  data.SetByte(1, static_cast<uint8_t>(reason));
  return data;
}

void CharacterDespawn::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  reason = static_cast<Dungeon::RemovalReason>(data.GetByte(1));
}

void CharacterDespawn::Execute() { Dungeon()->RemoveCharacter(character, reason); }

}  // namespace Orrindel::Common
