/*
 * Walking, stopping and teleporting as actions that one peer builds and others repeat. Deserialize
 * only fills in the point and the optional extras; the character changes in Execute. A move
 * differs from the other two in that its target is resolved in Validate, which therefore has to
 * run between Deserialize and Execute on a received move.
 */
#include "common/simulation/actions/character_movement_actions.h"

#include "common/data/animation_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

CharacterMove::CharacterMove(const std::shared_ptr<Common::Dungeon>& d) : CharacterAction(O::CharacterMove, d) {}

CharacterMove::CharacterMove(const std::shared_ptr<Character>& c, Vector location)
    : CharacterAction(O::CharacterMove, c), location(location), target(c->Target()) {
  // Without a target the id stays -1, the value Validate takes to mean that there is nobody to
  // look up.
  if (target) targetId = target->Id;
}

OperationData CharacterMove::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  WritePoint(data, location);
  if (target) data.SetInt(3, target->Id);
  return data;
}

void CharacterMove::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  location = ReadPoint(data);
  // Key 3 is missing when the sender had no target; targetId then keeps its -1.
  if (data.Has(3)) targetId = data.GetInt(3);
}

SynchronizedAction::ValidationStatus CharacterMove::Validate() {
  auto status = CharacterAction::Validate();
  // Looked up only once the move may execute, so a target that entered the dungeon after the data
  // was read is still found. With targetId 7 and no character 7 present, target stays null and
  // Execute passes that null on.
  if (status == ValidationStatus::Execute && !target && targetId != -1) target = Dungeon()->Characters.Get(targetId);
  return status;
}

void CharacterMove::Execute() {
  character->Destination = location;
  character->SetTarget(target);
}

CharacterCancelMove::CharacterCancelMove(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterCancelMove, d) {}
CharacterCancelMove::CharacterCancelMove(const std::shared_ptr<Character>& c, Vector location)
    : CharacterAction(O::CharacterCancelMove, c), location(location) {}

OperationData CharacterCancelMove::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  WritePoint(data, location);
  return data;
}

void CharacterCancelMove::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  location = ReadPoint(data);
}

void CharacterCancelMove::Execute() {
  // Guards against a late cancel: one for (5, 5) that arrives after a new move to (9, 2) leaves
  // the new walk alone. When the points match, the current position becomes the destination, so no
  // way is left to go.
  if (character->Destination == location) character->Destination = character->Position;
}

CharacterTeleport::CharacterTeleport(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterTeleport, d) {}
CharacterTeleport::CharacterTeleport(const std::shared_ptr<Character>& c, Vector location,
                                     std::shared_ptr<AnimationDefinition> anim)
    : CharacterAction(O::CharacterTeleport, c), location(location), animation(std::move(anim)) {}

OperationData CharacterTeleport::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  WritePoint(data, location);
  if (animation) data.SetString(3, animation->Id);
  return data;
}

void CharacterTeleport::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  location = ReadPoint(data);
  // An absent key or an id the tuning lacks both leave the animation null; the teleport itself
  // still takes place.
  if (data.Has(3)) animation = Tuning::TryGetDefById(Tuning::Current()->AnimationDefinitions, data.GetString(3));
}

void CharacterTeleport::Execute() {
  character->SetInitialPosition(location);
  if (animation) character->PlayAnimation(animation);
}

}  // namespace Orrindel::Common
