// Threat and target: whom the character is provoked by, and whom it means to act on.
#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/character_collection.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

// The lock is a share of the expiry time: 10 seconds with a multiplier of 0.3 would lock for 3. A
// priority outside the four starts with both timers at zero.
Character::ThreatEntry::ThreatEntry(CharacterPtr c, ThreatPriority p) : Character(std::move(c)), Priority(p) {
  const GeneralTuning& general = *Tuning::Current()->General();
  switch (p) {
    case ThreatPriority::Low:
    case ThreatPriority::Normal:
    case ThreatPriority::High: expireTime = general.ThreatExpireTime; break;
    case ThreatPriority::Highest: expireTime = general.TauntExpireTime; break;
    default: expireTime = 0;
  }
  lockTime = expireTime * general.ThreatLockMultiplier;
}

// Once the priority has dropped to Normal, any provocation above Normal replaces this one in
// ApplyThreat, even before it expires.
void Character::ThreatEntry::ReduceTimers(double dt) {
  expireTime -= dt;
  lockTime -= dt;
  // A taunt holds fully only during its lock.
  if (lockTime <= 0 && Priority > ThreatPriority::Normal) Priority = ThreatPriority::Normal;
}

Character::CharacterPtr Character::CurrentThreat() const { return currentThreat ? currentThreat->Character : nullptr; }

// Makes the character the current threat if it is still in the dungeon, can be targeted and
// outranks or displaces the one held. A panicking character takes on no threat.
void Character::ApplyThreat(const CharacterPtr& character, ThreatPriority priority) {
  auto dungeon = GetDungeon();
  if (!character || !dungeon || !dungeon->Characters.Contains(character)) return;
  // The threshold itself is still ignored: at Normal, only priorities above Normal provoke.
  if (definition && definition->ThreatThreshold >= priority) return;
  if (!CharacterCollection::TargetableOpponentFilter(*this, *character) || CheckStatusCondition(StatusCondition::Panic))
    return;
  if (currentThreat) {
    ThreatPriority current = currentThreat->Priority;
    bool replace = false;
    // A higher priority wins at once, lock or not, and an expired threat yields to anyone. An
    // equal priority has to wait for the lock to end; then the held provoker must have more than a
    // fifth of its health, the newcomer must be in attack range, and the draw must fall below 0.2.
    // A lower one waits for expiry.
    if (current < priority || currentThreat->IsExpired()) {
      replace = true;
    } else if (current == priority && !currentThreat->IsLocked()) {
      const Character& held = *currentThreat->Character;
      // The draw is made only when the first two hold.
      replace =
          held.HealthPercentage() > 0.2 && CheckRange(*character, AttackRange()) && RandomUtils::GetDouble() < 0.2;
    }
    if (!replace) return;
    if (currentThreat->Character == character) {
      // The same provoker: the timers restart, its handlers stay.
      currentThreat.emplace(character, priority);
      return;
    }
    std::weak_ptr<Character> self = SharedAs<Character>();
    // The handlers come off before the entry is overwritten below, because the entry is what still
    // names the old provoker.
    currentThreat->Character->OnDeath.Remove(self, &Character::OnThreatDeath);
    currentThreat->Character->OnStatusConditionAdded.Remove(self, &Character::OnThreatStatusAdded);
  }
  currentThreat.emplace(character, priority);
  std::weak_ptr<Character> self = SharedAs<Character>();
  character->OnDeath.Add(self, &Character::OnThreatDeath);
  character->OnStatusConditionAdded.Add(self, &Character::OnThreatStatusAdded);
}

// Applies the targeting and Panic tests of ApplyThreat again to the threat already held, since
// both can change after it was accepted.
void Character::ValidateThreat() {
  if (!currentThreat) return;
  if (!CharacterCollection::TargetableOpponentFilter(*this, *currentThreat->Character) ||
      CheckStatusCondition(StatusCondition::Panic))
    ClearThreat();
}

// Also runs from inside the very events it unhooks from, when the provoker dies or gains a status.
// The entry is reset last, as it is needed to reach the provoker.
void Character::ClearThreat() {
  if (!currentThreat) return;
  std::weak_ptr<Character> self = SharedAs<Character>();
  currentThreat->Character->OnStatusConditionAdded.Remove(self, &Character::OnThreatStatusAdded);
  currentThreat->Character->OnDeath.Remove(self, &Character::OnThreatDeath);
  currentThreat.reset();
}

// A new status ends the threat only if it makes the provoker impossible to target; other statuses
// change nothing.
void Character::OnThreatStatusAdded(const CharacterPtr& c, StatusCondition) {
  if (currentThreat && currentThreat->Character == c && !CharacterCollection::TargetableOpponentFilter(*this, *c))
    ClearThreat();
}

void Character::OnThreatDeath(const CharacterPtr& c) {
  if (currentThreat && currentThreat->Character == c) ClearThreat();
}

// Null clears the target. Membership is checked before anything changes, so a call that throws
// leaves the old target and its handlers in place.
void Character::SetTarget(const CharacterPtr& value) {
  if (value) {
    auto dungeon = GetDungeon();
    if (!dungeon || !dungeon->Characters.Contains(value))
      throw InvalidOperationError("Cannot target removed character.");
  }
  // Setting the same target again must stop here, or its handlers would be taken off and added
  // anew for nothing.
  if (value == currentTarget) return;
  std::weak_ptr<Character> self = SharedAs<Character>();
  if (currentTarget) {
    currentTarget->OnStatusConditionAdded.Remove(self, &Character::HandleTargetStatusConditionAdded);
    currentTarget->OnDeath.Remove(self, &Character::HandleTargetDeath);
  }
  currentTarget = value;
  if (currentTarget) {
    currentTarget->OnStatusConditionAdded.Add(self, &Character::HandleTargetStatusConditionAdded);
    currentTarget->OnDeath.Add(self, &Character::HandleTargetDeath);
  }
}

// Fainting and hiding both end the targeting, but only fainting is reported as the target's death.
void Character::HandleTargetStatusConditionAdded(const CharacterPtr& c, StatusCondition status) {
  if (c != currentTarget) return;
  if (status != StatusCondition::Faint && status != StatusCondition::Hidden) return;
  // Cleared before OnTargetDeath, so that a handler which picks a new target does not have its
  // choice wiped out afterwards.
  SetTarget(nullptr);
  if (status == StatusCondition::Faint) OnTargetDeath(c);
}

// A target that fainted first has already been dropped, so its later death fails the test here and
// is not reported a second time.
void Character::HandleTargetDeath(const CharacterPtr& c) {
  if (c != currentTarget) return;
  SetTarget(nullptr);
  OnTargetDeath(c);
}

}  // namespace Orrindel::Common
