// Actions that move a character: walking toward a point (and what it walks at), stopping, and teleporting.
#pragma once

#include "common/simulation/actions/character_action.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class AnimationDefinition;

class CharacterMove : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, LocationX = 1, LocationY = 2, TargetId = 3 };
  explicit CharacterMove(const std::shared_ptr<Common::Dungeon>& d);
  // The character's current target goes with the move.
  CharacterMove(const std::shared_ptr<Character>& c, Vector location);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // The character's rule; a target that is not present is no reason to wait, the move then clears the target.
  ValidationStatus Validate() override;
  void Execute() override;

 private:
  Vector location;
  int targetId = -1;
  std::shared_ptr<Character> target;
};

// Stops the character where it stands, when it is still walking to the given point.
class CharacterCancelMove : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, LocationX = 1, LocationY = 2 };
  explicit CharacterCancelMove(const std::shared_ptr<Common::Dungeon>& d);
  CharacterCancelMove(const std::shared_ptr<Character>& c, Vector location);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  Vector location;
};

class CharacterTeleport : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, LocationX = 1, LocationY = 2, Animation = 3 };
  explicit CharacterTeleport(const std::shared_ptr<Common::Dungeon>& d);
  // The animation may be null.
  CharacterTeleport(const std::shared_ptr<Character>& c, Vector location, std::shared_ptr<AnimationDefinition> anim);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  Vector location;
  std::shared_ptr<AnimationDefinition> animation;
};

}  // namespace Orrindel::Common
