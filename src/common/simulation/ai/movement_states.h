// The AI's walking states: to a point, to a character (and a pet following its master), and a teleport. Each
// acts only through synchronized moves, so every peer sees the same walk.
#pragma once

#include <functional>
#include <memory>

#include "common/data/range_type.h"
#include "common/simulation/ai/character_ai_state.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class AnimationDefinition;

// Walks to a point; ends on arrival (exact). Popping it cancels the walk, then runs the pop action.
class StateMoveToLocation : public CharacterAIState {
 public:
  StateMoveToLocation(CharacterPtr owner, Vector location);
  // Holds a target without making it the owner's.
  StateMoveToLocation(CharacterPtr owner, Vector location, CharacterPtr target, CharacterFilter filter);

  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override;
  void OnPop() override;
  std::string Name() const override { return "StateMoveToLocation"; }

  Vector Location;
  std::function<void()> PopAction;
};

// Walks to the spot from which the owner reaches a character with the given range, following it as it moves.
class StateMoveToCharacter : public CharacterAIState {
 public:
  StateMoveToCharacter(CharacterPtr owner, CharacterPtr target, RangeType range, CharacterFilter filter);

  std::shared_ptr<CharacterAIState> Update(double dt) override;
  // Ends only when the target is let go (it died or no longer passes the filter).
  bool IsValid() override { return Target() != nullptr; }
  std::string Name() const override { return "StateMoveToCharacter"; }

  Vector InteractPosition() const { return interactPosition; }

 private:
  RangeType range;
  Vector interactPosition;
};

// Keeps a pet beside the character it follows, unless an enemy is near and the master is close enough to leave.
class StatePetFollow : public StateMoveToCharacter {
 public:
  StatePetFollow(CharacterPtr owner, CharacterPtr followed);
  bool IsValid() override;
  std::string Name() const override { return "StatePetFollow"; }
};

class StateTeleportToLocation : public CharacterAIState {
 public:
  // The animation may be null.
  StateTeleportToLocation(CharacterPtr owner, Vector location, std::shared_ptr<AnimationDefinition> animation);
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override;
  std::string Name() const override { return "StateTeleportToLocation"; }

 private:
  Vector location;
  std::shared_ptr<AnimationDefinition> animation;
};

}  // namespace Orrindel::Common
