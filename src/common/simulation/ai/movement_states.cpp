/*
 * Moves a character by comparing its Destination with the wanted point and executing a dungeon
 * action only when they differ. Update therefore issues one order and then stays quiet until the
 * point changes or something else redirects the owner. IsValid looks at the actual position or the
 * target instead, so a state outlives its order until the owner has arrived or the target is gone.
 */
#include "common/simulation/ai/movement_states.h"

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

StateMoveToLocation::StateMoveToLocation(CharacterPtr owner, Vector location)
    : CharacterAIState(std::move(owner), nullptr, false, nullptr), Location(location) {}

StateMoveToLocation::StateMoveToLocation(CharacterPtr owner, Vector location, CharacterPtr target,
                                         CharacterFilter filter)
    : CharacterAIState(std::move(owner), std::move(target), false, filter), Location(location) {}

std::shared_ptr<CharacterAIState> StateMoveToLocation::Update(double) {
  // Without this comparison a new move would be executed on every update of the walk.
  if (owner->Destination != Location) GetDungeon()->ExecuteAction(std::make_shared<CharacterMove>(owner, Location));
  return nullptr;
}

// There is no tolerance and no timeout here: an owner that cannot reach the point keeps the state
// valid until something pops it.
bool StateMoveToLocation::IsValid() { return owner->Position != Location; }

void StateMoveToLocation::OnPop() {
  // The dungeon can be gone when the owner has been detached; the pop action still runs. It comes
  // last and runs on every call of OnPop, so it must cope with being called twice.
  if (auto dungeon = GetDungeon()) dungeon->ExecuteAction(std::make_shared<CharacterCancelMove>(owner, Location));
  CharacterAIState::OnPop();
  if (PopAction) PopAction();
}

StateMoveToCharacter::StateMoveToCharacter(CharacterPtr owner, CharacterPtr target, RangeType range,
                                           CharacterFilter filter)
    : CharacterAIState(std::move(owner), std::move(target), false, filter), range(range) {
  // Computed here so that InteractPosition is already usable before the first update. Without a
  // target it keeps its default value.
  if (Target()) interactPosition = GetDungeon()->GetInteractPosition(*this->owner, *Target(), range);
}

std::shared_ptr<CharacterAIState> StateMoveToCharacter::Update(double) {
  if (!Target()) return nullptr;
  auto dungeon = GetDungeon();
  // Recomputed on every update, so a target that walks away changes the spot, and the comparison
  // below then issues a new move.
  interactPosition = dungeon->GetInteractPosition(*owner, *Target(), range);
  if (owner->Destination != interactPosition)
    dungeon->ExecuteAction(std::make_shared<CharacterMove>(owner, interactPosition));
  return nullptr;
}

StatePetFollow::StatePetFollow(CharacterPtr owner, CharacterPtr followed)
    : StateMoveToCharacter(std::move(owner), std::move(followed), RangeType::Melee,
                           &CharacterCollection::FriendlyFilter) {}

bool StatePetFollow::IsValid() {
  const GeneralTuning& general = *Tuning::Current()->General();
  const auto& def = owner->Definition();
  CharacterTargeting targeting = def ? def->Targeting : CharacterTargeting::Nearest;
  auto enemy = GetDungeon()->Characters.GetTarget(*owner, targeting, general.EngageRange, nullptr, nullptr);
  // A master that has gone (it died or left) leaves nothing to follow.
  const CharacterPtr& followed = Target();
  if (!followed) return false;
  // With a tether range of 5, a pet 4 away from its master stops following when an enemy is in
  // range, while one 5 or more away first comes closer.
  if (enemy && owner->Position.GetDistance(followed->Position) < general.PetTetherRange) return false;
  // Being within melee range of the master ends the state, so following again takes a new one.
  return !owner->CheckRange(*followed, RangeType::Melee);
}

StateTeleportToLocation::StateTeleportToLocation(CharacterPtr owner, Vector location,
                                                 std::shared_ptr<AnimationDefinition> animation)
    : CharacterAIState(std::move(owner), nullptr, false, nullptr),
      location(location),
      animation(std::move(animation)) {}

std::shared_ptr<CharacterAIState> StateTeleportToLocation::Update(double) {
  // The teleport is ordered once: after that the destination is expected to match, and the state
  // waits for the position to follow.
  if (owner->Destination != location)
    GetDungeon()->ExecuteAction(std::make_shared<CharacterTeleport>(owner, location, animation));
  return nullptr;
}

bool StateTeleportToLocation::IsValid() { return owner->Position != location; }

}  // namespace Orrindel::Common
