// The player's commands (taps on the ground and on characters), the allies' emotes, and the owner's conditions
// and selected target.
#include "common/data/emote_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/interaction_definition.h"
#include "common/data/range_type.h"
#include "common/data/tuning.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/ai/character_ai_state.h"
#include "common/simulation/ai/idle_states.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {
namespace {

// The "revive" interaction of the tuning, or null.
std::shared_ptr<InteractionDefinition> ReviveInteraction() {
  const auto& interactions = Tuning::Current()->Interactions;
  if (!interactions) return nullptr;
  const auto* found = interactions->Find("revive");
  return found ? *found : nullptr;
}

}  // namespace

// The tap is ignored when the owner lacks control or stands outside the battle bounds, or when
// those bounds are default-built. A location beyond the bounds is pulled back to them, so the walk
// always ends inside.
void CharacterAI::HandleGroundTapped(Vector location) {
  auto dungeon = GetDungeon();
  if (!dungeon || !HasControl()) return;
  BoundingBox bounds = dungeon->BattleBounds();
  if (!bounds.Contains(owner->Position) || bounds == BoundingBox()) return;
  Vector point = bounds.Clamp(location);
  SetSelectedTarget(nullptr);
  owner->SetTarget(nullptr);
  auto walk = std::make_shared<StateMoveToLocation>(owner, point);
  // The cooldown stays up for the whole walk and counts down from arrival.
  std::weak_ptr<CharacterAI> self = WeakSelf();
  walk->PopAction = [self] {
    if (auto ai = self.lock()) ai->GrounTappedCooldown = GroundTapHoldTime;
  };
  GrounTappedCooldown = std::numeric_limits<double>::max();
  // Only a melee owner has its auto-play cooldown set. For other ranges the tasks are replaced in
  // the same way and that cooldown keeps its value.
  if (owner->AttackRange() == RangeType::Melee) {
    ForceState(std::move(walk), Tuning::Current()->General()->AutoPlayCooldown);
  } else {
    PopToBase();
    PushState(std::move(walk));
  }
}

void CharacterAI::HandleCharacterTapped(const CharacterPtr& character) {
  if (!character || character == owner || !GetDungeon()) return;
  StatePtr state;
  // Selecting the opponent works even without control; only the attack needs it. The walk is
  // forced at once when the tapped opponent is not yet the owner's target.
  if (CharacterCollection::TargetableOpponentFilter(*owner, *character)) {
    SetSelectedTarget(character);
    if (HasControl())
      state = std::make_shared<StateAttackTarget>(owner, character, character != owner->Target(), false);
  } else if (character->FactionId == owner->FactionId && character->IsPlayerOrTrainer() &&
             character->CheckStatusCondition(StatusCondition::Faint)) {
    // The selected target is let go even when no revive follows, for want of control or of the
    // tuning entry.
    SetSelectedTarget(nullptr);
    if (HasControl())
      if (auto revive = ReviveInteraction()) state = revive->GenerateState(owner, character, Vector::InvalidVector());
  }
  // No task came of the tap, for example on an ally who has not fainted, so the current tasks go
  // on.
  if (!state) return;
  PopToBase();
  PushState(std::move(state));
}

// An ally's emote is carried out like a tap on the ally's destination, on its target or on the
// fainted ally itself, so the checks of the tap handlers hold here too.
void CharacterAI::OnCharacterEmote(const CharacterPtr& emoter, const std::shared_ptr<EmoteDefinition>& emote) {
  // An emote id that the tuning does not know arrives as null.
  if (!emote || !emoter || emoter == owner || emoter->FactionId != owner->FactionId) return;
  if (emote->Id == EmoteDefinition::OverHereId) {
    HandleGroundTapped(emoter->Destination);
  } else if (emote->Id == EmoteDefinition::ChargeId) {
    if (CharacterPtr target = emoter->Target()) HandleCharacterTapped(target);
  } else if (emote->Id == EmoteDefinition::HelpId) {
    if (emoter->CheckStatusCondition(StatusCondition::Faint)) HandleCharacterTapped(emoter);
  }
}

void CharacterAI::OnStatusConditionAdded(const CharacterPtr&, StatusCondition condition) {
  switch (condition) {
    case StatusCondition::Stun: owner->ClearQueuedActions(); break;
    case StatusCondition::Confuse:
      SetSelectedTarget(nullptr);
      PopToBase();
      break;
    case StatusCondition::Panic:
      PopToBase();
      // The panic state is pushed after the stack is down to its base; in the other order it would
      // be popped again.
      PushState(std::make_shared<StatePanic>(owner));
      owner->ClearQueuedActions();
      break;
    case StatusCondition::Faint:
      SetSelectedTarget(nullptr);
      PopToBase();
      owner->ClearQueuedActions();
      break;
    default: break;
  }
  // A top state that the condition made invalid goes now. Update would not get to it while the
  // owner is stunned or fainted.
  if (!states.empty() && states.back() && !states.back()->IsValid()) PopState();
}

void CharacterAI::SetSelectedTarget(CharacterPtr value) {
  if (value == selectedTarget) return;
  // Listeners are told first, so SelectedTarget() still gives the old target while they run.
  OnTargetChanged(selectedTarget, value);
  // Watching acts on the member, so the old target must be released before the assignment and the
  // new one watched after it. Otherwise the handlers would stay on the old target.
  WatchSelectedTarget(false);
  selectedTarget = std::move(value);
  WatchSelectedTarget(true);
}

void CharacterAI::WatchSelectedTarget(bool watch) {
  if (!selectedTarget) return;
  auto self = WeakSelf();
  if (watch) {
    selectedTarget->OnDeath.Add(self, &CharacterAI::OnSelectedTargetDeath);
    selectedTarget->OnStatusConditionAdded.Add(self, &CharacterAI::OnSelectedTargetCondition);
  } else {
    selectedTarget->OnDeath.Remove(self, &CharacterAI::OnSelectedTargetDeath);
    selectedTarget->OnStatusConditionAdded.Remove(self, &CharacterAI::OnSelectedTargetCondition);
  }
}

void CharacterAI::OnSelectedTargetDeath(const CharacterPtr& c) {
  if (c == selectedTarget) SetSelectedTarget(nullptr);
}

void CharacterAI::OnSelectedTargetCondition(const CharacterPtr& c, StatusCondition condition) {
  if (c != selectedTarget) return;
  // Other conditions, such as Stun, leave the target selected.
  if (condition == StatusCondition::Confuse || condition == StatusCondition::Hidden ||
      condition == StatusCondition::Faint)
    SetSelectedTarget(nullptr);
}

}  // namespace Orrindel::Common
