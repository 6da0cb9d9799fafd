// The AI's timed interactions: walk to a spot, start, count down the interaction's duration, finish, then do
// what the interaction is for (rest to full health, revive a fainted ally). Popping one that has started and
// not finished stops it. InteractionDefinition::GenerateState picks the kind.
#pragma once

#include <memory>

#include "common/simulation/ai/character_ai_state.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class InteractionDefinition;
class StateMoveToLocation;

class StateInteract : public CharacterAIState {
 public:
  // The target (may be null) becomes the owner's target and must keep passing the interact filter.
  StateInteract(CharacterPtr owner, CharacterPtr target, std::shared_ptr<InteractionDefinition> interaction,
                Vector location);

  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override { return !didComplete; }
  void OnPop() override;
  // What the finished interaction does; nothing for a social one.
  virtual void ExecuteInteraction() {}
  std::string Name() const override { return "StateInteract"; }

  const std::shared_ptr<InteractionDefinition>& Interaction() const { return interaction; }
  bool InteractionStarted() const { return interactionStarted; }

 protected:
  std::shared_ptr<InteractionDefinition> interaction;
  double time;  // seconds left once started
  bool interactionStarted = false;
  bool didComplete = false;
  std::shared_ptr<StateMoveToLocation> moveSubState;
};

class StateRest : public StateInteract {
 public:
  StateRest(CharacterPtr owner, std::shared_ptr<InteractionDefinition> interaction, Vector location);
  void ExecuteInteraction() override;
  std::string Name() const override { return "StateRest"; }
};

// Revives a fainted ally from beside it; ends once the ally stands again or the reviver is stunned.
class StateReviveTarget : public StateInteract {
 public:
  StateReviveTarget(const CharacterPtr& owner, const CharacterPtr& fainted,
                    std::shared_ptr<InteractionDefinition> interaction);
  bool IsValid() override;
  void OnPop() override;
  void ExecuteInteraction() override;
  std::string Name() const override { return "StateReviveTarget"; }
};

}  // namespace Orrindel::Common
