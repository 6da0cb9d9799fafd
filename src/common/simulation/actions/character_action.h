// The bases of actions on one character and of one character on another. The acting side builds them with the
// character in hand; a received one knows only entity ids until Validate resolves them against the dungeon.
#pragma once

#include <memory>

#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class Character;

class CharacterAction : public SynchronizedAction {
 public:
  // Receiving side.
  CharacterAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& dungeon);
  // Acting side: the dungeon is the character's.
  CharacterAction(DungeonOperationId id, const std::shared_ptr<Character>& character);

  // Waits for a character the dungeon has never held; dismisses one that has left.
  ValidationStatus Validate() override;

  const std::shared_ptr<Character>& GetCharacter() const { return character; }
  int CharacterId() const { return characterId; }

 protected:
  // Key 0 of every character payload.
  void WriteCharacterId(OperationData& data) const;
  void ReadCharacterId(const OperationData& data);
  // Keys 1 and 2 of the payloads that carry one point after the character: its X and Y.
  static void WritePoint(OperationData& data, Vector point);
  static Vector ReadPoint(const OperationData& data);

  std::shared_ptr<Character> character;
  int characterId = 0;
};

class CharacterTargetAction : public CharacterAction {
 public:
  CharacterTargetAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& dungeon);
  CharacterTargetAction(DungeonOperationId id, const std::shared_ptr<Character>& character,
                        const std::shared_ptr<Character>& target, bool shouldAssign);

  // As for the character, except that a target is never waited for: one that is not present now dismisses.
  ValidationStatus Validate() override;
  // Makes the target the character's target when the action says so.
  void Execute() override;

  const std::shared_ptr<Character>& GetTarget() const { return target; }
  int TargetId() const { return targetId; }
  bool ShouldAssignTarget() const { return shouldAssignTarget; }

 protected:
  int targetId = 0;
  std::shared_ptr<Character> target;
  bool shouldAssignTarget = false;
};

}  // namespace Orrindel::Common
