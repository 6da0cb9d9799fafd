// The AI's states for when there is nothing to fight: wandering to a random point and pausing, fleeing at random
// while panicked, waiting, doing nothing until popped, and running a one-off callback.
#pragma once

#include <functional>
#include <memory>

#include "common/simulation/ai/character_ai_state.h"

namespace Orrindel::Common {

class StateMoveToLocation;

class StateWait : public CharacterAIState {
 public:
  StateWait(CharacterPtr owner, double seconds);
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override { return time > 0; }
  std::string Name() const override { return "StateWait"; }

 private:
  double time;  // seconds left
};

// Walks to a random point of the battle area, then waits a second; ends early when an enemy comes into range.
class StateWander : public CharacterAIState {
 public:
  explicit StateWander(CharacterPtr owner);
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override;
  void OnPop() override;
  std::string Name() const override { return "StateWander"; }

 private:
  std::shared_ptr<StateMoveToLocation> moveSubstate;
  std::shared_ptr<StateWait> waitSubstate;
};

// Runs to random points within one world unit on each axis for as long as the owner panics.
class StatePanic : public CharacterAIState {
 public:
  explicit StatePanic(CharacterPtr owner);
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override;
  void OnPop() override;
  std::string Name() const override { return "StatePanic"; }

 private:
  std::shared_ptr<StateMoveToLocation> moveSubState;
};

// Does nothing and stays until something pops it.
class StateInactive : public CharacterAIState {
 public:
  explicit StateInactive(CharacterPtr owner);
  std::string Name() const override { return "StateInactive"; }
};

// Runs the callback in its first update, once.
class StateCustomAction : public CharacterAIState {
 public:
  StateCustomAction(CharacterPtr owner, std::function<void()> callback);
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override { return !didComplete; }
  std::string Name() const override { return "StateCustomAction"; }

 private:
  std::function<void()> callback;
  bool didComplete = false;
};

}  // namespace Orrindel::Common
