/*
 * Gives an AI state its hold on a target and lets go when the target dies or a new condition makes
 * it fail the filter. Each change goes through SetTarget, which moves both event handlers along
 * with the pointer, so construction, popping and destruction share one path.
 */
#include "common/simulation/ai/character_ai_state.h"

#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

CharacterAIState::CharacterAIState(CharacterPtr owner, CharacterPtr target, bool applyTarget, CharacterFilter filter)
    : owner(std::move(owner)), targetFilter(filter) {
  SetTarget(std::move(target));
  // The parameters have been moved from by now, so the members of the same names are used.
  if (applyTarget) this->owner->SetTarget(this->target);
}

CharacterAIState::~CharacterAIState() { SetTarget(nullptr); }

std::shared_ptr<CharacterAIState> CharacterAIState::Update(double) { return nullptr; }

void CharacterAIState::OnPop() { SetTarget(nullptr); }

void CharacterAIState::SetTarget(CharacterPtr value) {
  if (value == target) return;
  auto self = WeakSelf(this);
  if (target) {
    target->OnDeath.Remove(self, &CharacterAIState::OnTargetDeath);
    target->OnStatusConditionAdded.Remove(self, &CharacterAIState::OnTargetStatusConditionAdded);
  }
  target = std::move(value);
  if (target) {
    target->OnDeath.Add(self, &CharacterAIState::OnTargetDeath);
    target->OnStatusConditionAdded.Add(self, &CharacterAIState::OnTargetStatusConditionAdded);
  }
}

std::shared_ptr<Dungeon> CharacterAIState::GetDungeon() const { return owner->GetDungeon(); }

void CharacterAIState::OnTargetDeath(const CharacterPtr& c) {
  if (c == target) SetTarget(nullptr);
}

void CharacterAIState::OnTargetStatusConditionAdded(const CharacterPtr& c, StatusCondition) {
  // Without a filter, no condition makes the state drop its target; only death does.
  if (c != target || !targetFilter) return;
  if (!targetFilter(*owner, *c)) SetTarget(nullptr);
}

}  // namespace Orrindel::Common
