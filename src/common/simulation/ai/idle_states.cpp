/*
 * Keeps a character occupied while it is not fighting. The wander and panic states drive their own
 * StateMoveToLocation, calling its Update, IsValid and OnPop themselves, since sub-states never
 * reach the AI's stack. None of the updates here pushes another state: each returns null, and a
 * state ends through IsValid or by being popped. Popping a wander or panic also pops the walk it
 * still holds, which cancels the move.
 */
#include "common/simulation/ai/idle_states.h"

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {
namespace {

// Wandering points keep this far from where the walker stands, in world units.
constexpr double kWanderAvoidDistance = 2.0;
constexpr double kWanderPause = 1.0;  // seconds
constexpr double kPanicStep = 1.0;    // world units on each axis

}  // namespace

// Zero or negative seconds make the state invalid from the start.
StateWait::StateWait(CharacterPtr owner, double seconds)
    : CharacterAIState(std::move(owner), nullptr, false, nullptr), time(seconds) {}

std::shared_ptr<CharacterAIState> StateWait::Update(double dt) {
  time -= dt;
  return nullptr;
}

StateWander::StateWander(CharacterPtr owner) : CharacterAIState(std::move(owner), nullptr, false, nullptr) {
  Vector point =
      RandomUtils::RandomPointInBounds(GetDungeon()->BattleBounds(), this->owner->Position, kWanderAvoidDistance);
  // Both sub-states are built up front. From then on a null moveSubstate means the walk is over,
  // while waitSubstate is never null.
  moveSubstate = std::make_shared<StateMoveToLocation>(this->owner, point);
  waitSubstate = std::make_shared<StateWait>(this->owner, kWanderPause);
}

std::shared_ptr<CharacterAIState> StateWander::Update(double dt) {
  if (moveSubstate) {
    if (!moveSubstate->IsValid()) {
      // The walk is taken out of the member before it is popped, so the state already counts as
      // arrived while OnPop runs. The pause starts counting on the next update.
      auto arrived = std::move(moveSubstate);
      arrived->OnPop();
    } else {
      moveSubstate->Update(dt);
    }
    return nullptr;
  }
  if (waitSubstate->IsValid()) waitSubstate->Update(dt);
  return nullptr;
}

bool StateWander::IsValid() {
  auto dungeon = GetDungeon();
  BoundingBox bounds = dungeon->BattleBounds();
  // After arrival the owner's destination stands in for the walk's point. Either way the wander
  // ends if the battle area no longer contains that point.
  Vector point = moveSubstate ? moveSubstate->Location : owner->Destination;
  if (!bounds.Contains(point)) return false;
  // Enemies end the wander only once the owner is inside. StatePickBestAction sends a character
  // outside back in with a wander, and an enemy in range would otherwise end that walk at once.
  if (bounds.Contains(owner->Position)) {
    const auto& def = owner->Definition();
    CharacterTargeting targeting = def ? def->Targeting : CharacterTargeting::Nearest;
    double range = Tuning::Current()->General()->EngageRange;
    if (dungeon->Characters.GetTarget(*owner, targeting, range, nullptr, nullptr)) return false;
  }
  // The wait is not counted down during the walk, so this stays true until the pause has run out.
  return waitSubstate->IsValid();
}

void StateWander::OnPop() {
  if (moveSubstate) moveSubstate->OnPop();
  waitSubstate->OnPop();
  CharacterAIState::OnPop();
}

StatePanic::StatePanic(CharacterPtr owner) : CharacterAIState(std::move(owner), nullptr, false, nullptr) {}

std::shared_ptr<CharacterAIState> StatePanic::Update(double dt) {
  if (!moveSubState) {
    double dx = RandomUtils::Range(-kPanicStep, kPanicStep);
    double dy = RandomUtils::Range(-kPanicStep, kPanicStep);
    // From X 5 the new point lies between X 4 and 6, then is clamped so that panic never leads out
    // of the battle area.
    Vector point = GetDungeon()->BattleBounds().Clamp(owner->Position + Vector(dx, dy));
    moveSubState = std::make_shared<StateMoveToLocation>(owner, point);
  }
  // An arrived walk is dropped without cancelling, so that the next frame draws a new point.
  if (moveSubState->IsValid())
    moveSubState->Update(dt);
  else
    moveSubState.reset();
  return nullptr;
}

bool StatePanic::IsValid() { return owner->CheckStatusCondition(StatusCondition::Panic); }

void StatePanic::OnPop() {
  if (moveSubState) moveSubState->OnPop();
  CharacterAIState::OnPop();
}

StateInactive::StateInactive(CharacterPtr owner) : CharacterAIState(std::move(owner), nullptr, false, nullptr) {}

StateCustomAction::StateCustomAction(CharacterPtr owner, std::function<void()> callback)
    : CharacterAIState(std::move(owner), nullptr, false, nullptr), callback(std::move(callback)) {}

std::shared_ptr<CharacterAIState> StateCustomAction::Update(double) {
  if (didComplete) return nullptr;
  // The callback is moved out and the state marked complete before it runs, so a callback that
  // leads back into this Update does not run twice. An empty callback just completes the state.
  auto run = std::move(callback);
  callback = nullptr;
  didComplete = true;
  if (run) run();
  return nullptr;
}

}  // namespace Orrindel::Common
