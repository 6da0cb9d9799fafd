/*
 * Runs an interaction from the walk to its spot through to its effect. Update drives the walking
 * sub-state, then starts the interaction, counts its duration down, finishes it and calls
 * ExecuteInteraction, which rest and revive override. Start, finish and stop go through dungeon
 * actions. The two flags interactionStarted and didComplete record how far it has come, and OnPop
 * reads them to tell whether a stop is due.
 */
#include "common/simulation/ai/interaction_states.h"

#include "common/data/interaction_definition.h"
#include "common/data/range_type.h"
#include "common/simulation/actions/character_interaction_actions.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

std::shared_ptr<CharacterAIState> InteractionDefinition::GenerateState(const std::shared_ptr<Character>& actor,
                                                                       const std::shared_ptr<Character>& target,
                                                                       Vector location) const {
  // The states hold a non-const pointer, hence the cast. The definition must itself be owned by a
  // shared_ptr for shared_from_this to work.
  auto self = std::const_pointer_cast<InteractionDefinition>(shared_from_this());
  switch (Type) {
    case InteractionType::Social: return std::make_shared<StateInteract>(actor, target, self, location);
    // Rest ignores the target, and revive ignores the location.
    case InteractionType::Rest: return std::make_shared<StateRest>(actor, self, location);
    case InteractionType::Revive: return std::make_shared<StateReviveTarget>(actor, target, self);
  }
  return nullptr;
}

// The definition must not be null, as its duration is read here. The time is taken from the member
// because def has been moved from, which relies on interaction being declared before time.
StateInteract::StateInteract(CharacterPtr owner, CharacterPtr target, std::shared_ptr<InteractionDefinition> def,
                             Vector location)
    : CharacterAIState(std::move(owner), std::move(target), true, &CharacterCollection::InteractFilter),
      interaction(std::move(def)),
      time(interaction->Duration),
      moveSubState(std::make_shared<StateMoveToLocation>(this->owner, location)) {}

std::shared_ptr<CharacterAIState> StateInteract::Update(double dt) {
  // Once started, the walk is not looked at again, so an owner pushed off the spot carries on from
  // where it is.
  if (!interactionStarted && moveSubState->IsValid()) {
    moveSubState->Update(dt);
    return nullptr;
  }
  auto dungeon = GetDungeon();
  if (!interactionStarted) {
    interactionStarted = true;
    dungeon->ExecuteAction(std::make_shared<CharacterInteractionStart>(owner, interaction));
  }
  // An interaction without duration lasts until the state is popped.
  if (didComplete || interaction->Duration <= 0) return nullptr;
  // The update that starts the interaction already counts. With a duration of 1 and a dt of 0.25,
  // it finishes in the fourth update, the starting one included.
  time -= dt;
  if (time > 0) return nullptr;
  // Set before the actions run, so a pop they cause does not send a stop for an interaction that
  // is finishing.
  didComplete = true;
  dungeon->ExecuteAction(std::make_shared<CharacterInteractionFinish>(owner, interaction));
  ExecuteInteraction();
  return nullptr;
}

void StateInteract::OnPop() {
  auto dungeon = GetDungeon();
  // The owner may have no dungeon left when the state is popped, and then there is nowhere to send
  // the stop.
  if (dungeon && interactionStarted && !didComplete)
    dungeon->ExecuteAction(std::make_shared<CharacterInteractionStop>(owner, interaction));
  moveSubState->OnPop();
  CharacterAIState::OnPop();
}

StateRest::StateRest(CharacterPtr owner, std::shared_ptr<InteractionDefinition> interaction, Vector location)
    : StateInteract(std::move(owner), nullptr, std::move(interaction), location) {}

void StateRest::ExecuteInteraction() { GetDungeon()->ExecuteAction(std::make_shared<CharacterRest>(owner)); }

namespace {
// Worked out once, when the revive state is built, so the reviver does not follow an ally that is
// moved later. The owner must be in a dungeon by then.
Vector SpotBeside(const std::shared_ptr<Character>& owner, const std::shared_ptr<Character>& fainted) {
  return owner->GetDungeon()->GetInteractPosition(*owner, *fainted, RangeType::Melee);
}
}  // namespace

StateReviveTarget::StateReviveTarget(const CharacterPtr& owner, const CharacterPtr& fainted,
                                     std::shared_ptr<InteractionDefinition> interaction)
    : StateInteract(owner, fainted, std::move(interaction), SpotBeside(owner, fainted)) {}

// Replaces the base check on didComplete: the state lasts until the ally's Faint condition is
// gone, and Update does nothing in the time between finishing and that moment.
bool StateReviveTarget::IsValid() {
  return !owner->CheckStatusCondition(StatusCondition::Stun) && Target() &&
         Target()->CheckStatusCondition(StatusCondition::Faint);
}

void StateReviveTarget::OnPop() {
  // The constructor made the ally the owner's target. That is undone here, but a different target
  // chosen since is left alone.
  if (Target() && owner->Target() == Target()) owner->SetTarget(nullptr);
  StateInteract::OnPop();
}

void StateReviveTarget::ExecuteInteraction() {
  // The target is checked again because the finish action has run since IsValid, and the state may
  // have let go of it.
  if (Target()) GetDungeon()->ExecuteAction(std::make_shared<CharacterRevive>(Target()));
}

}  // namespace Orrindel::Common
