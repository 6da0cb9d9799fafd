/*
 * Resolves the entity ids of an action into characters and decides whether it may run. An action
 * built from a payload starts with ids only, and Validate fills the pointers that Execute
 * dereferences, so a received action must validate as Execute first.
 */
#include "common/simulation/actions/character_action.h"

#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

CharacterAction::CharacterAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& dungeon)
    : SynchronizedAction(id, dungeon) {}

// The character must not be null: its dungeon and id are read here.
CharacterAction::CharacterAction(DungeonOperationId id, const std::shared_ptr<Character>& character)
    : SynchronizedAction(id, character->GetDungeon()), character(character), characterId(character->Id) {}

SynchronizedAction::ValidationStatus CharacterAction::Validate() {
  const auto& characters = Dungeon()->Characters;
  if (!character) {
    // Asked before the lookup, because a null from Get cannot tell a character still to come from
    // one that has left.
    if (!characters.IsIdKnown(characterId)) return ValidationStatus::Wait;
    character = characters.Get(characterId);
    if (!character) return ValidationStatus::Dismiss;
  }
  // An action that resolved earlier, or was built with its character, is still dismissed once the
  // character is gone.
  return characters.ContainsId(character->Id) ? ValidationStatus::Execute : ValidationStatus::Dismiss;
}

void CharacterAction::WriteCharacterId(OperationData& data) const { data.SetInt(0, characterId); }

void CharacterAction::ReadCharacterId(const OperationData& data) { characterId = data.GetInt(0); }

void CharacterAction::WritePoint(OperationData& data, Vector point) {
  data.SetDouble(1, point.X);
  data.SetDouble(2, point.Y);
}

Vector CharacterAction::ReadPoint(const OperationData& data) { return Vector(data.GetDouble(1), data.GetDouble(2)); }

CharacterTargetAction::CharacterTargetAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& dungeon)
    : CharacterAction(id, dungeon) {}

CharacterTargetAction::CharacterTargetAction(DungeonOperationId id, const std::shared_ptr<Character>& character,
                                             const std::shared_ptr<Character>& target, bool shouldAssign)
    : CharacterAction(id, character), targetId(target->Id), target(target), shouldAssignTarget(shouldAssign) {}

SynchronizedAction::ValidationStatus CharacterTargetAction::Validate() {
  auto status = CharacterAction::Validate();
  // Wait and Dismiss for the character pass through before the target is looked up at all.
  if (status != ValidationStatus::Execute) return status;
  const auto& characters = Dungeon()->Characters;
  if (!target) {
    target = characters.Get(targetId);
    if (!target) return ValidationStatus::Dismiss;
  }
  return characters.ContainsId(target->Id) ? ValidationStatus::Execute : ValidationStatus::Dismiss;
}

void CharacterTargetAction::Execute() {
  if (shouldAssignTarget) character->SetTarget(target);
}

}  // namespace Orrindel::Common
