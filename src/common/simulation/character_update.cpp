// The character's per-frame step: delayed actions, regeneration, effects, timers and walking; and its reach.
#include <algorithm>

#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

// Timers run before movement, so a character whose recovery ends in this frame already walks in
// it, for the whole of dt.
void Character::Update(double dt) {
  UpdateDelayedActions(dt);
  UpdateHealthRecovery(dt);
  UpdateEffects(dt);
  UpdateCooldowns(dt);
  UpdateMovement(dt);
}

// A fainted character's timer stands still and goes on from the same value later. With a maximum
// of 500 and a stat of 0.02 each tick heals 10; amounts below 1, negative ones included, are not
// applied.
void Character::UpdateHealthRecovery(double dt) {
  if (CheckStatusCondition(StatusCondition::Faint)) return;
  HealthRecoveryCooldown -= dt;
  if (HealthRecoveryCooldown > 0) return;
  // The rest of dt is dropped: at most one tick a frame.
  HealthRecoveryCooldown = 1.0;
  int amount = SaturatingCast<int>(HealthMax() * GetStatValue(Stat::HealthRegen));
  if (amount >= 1) ApplyHealth(amount);
}

void Character::UpdateEffects(double dt) {
  // Effects added during the walk are reached in the same walk.
  for (size_t i = 0; i < Effects.size();) {
    // The copy keeps the effect alive through its own update and removal. After a removal the next
    // effect moves into this index, so the index advances only past effects that stay.
    std::shared_ptr<EffectBase> effect = Effects[i];
    Links::UpdateEffect(*effect, dt);
    if (Links::HasExpired(*effect))
      RemoveEffect(effect);
    else
      ++i;
  }
}

void Character::UpdateCooldowns(double dt) {
  if (recoveryTime > 0) recoveryTime -= dt;
  if (AttackCooldown > 0) AttackCooldown -= dt;
  // Only skill cooldowns run at the stat's rate; recovery, attack cooldown and threat timers
  // follow plain time.
  ReduceCooldowns(dt, true);
  if (currentThreat) currentThreat->ReduceTimers(dt);
}

void Character::UpdateMovement(double dt) {
  if (CheckStatusCondition(StatusCondition::Stun) || CheckStatusCondition(StatusCondition::Faint) || recoveryTime > 0)
    return;
  if (Position == Destination) return;
  Vector d = Destination - Position;
  double dist = d.GetMagnitude();
  // With speed 2 and dt 0.5 the step is 1, so over a distance of 5 the character covers a fifth of
  // the way.
  double step = WalkSpeed() * dt;
  // Arrival is tested exactly, so the last step lands on the destination itself.
  if (step >= dist)
    Position = Destination;
  else
    Position = Position + d / dist * step;
}

// The longer time wins: with 0.8 left, a new 0.3 changes nothing.
void Character::SetRecoveryTime(double value) {
  if (value > recoveryTime) recoveryTime = value;
}

// The stat is in hundredths, so 350 means 3.5 units a second. It counts only in combat and inside
// the battle bounds; elsewhere the tuning's fixed speed applies, whatever the stats say.
double Character::WalkSpeed() const {
  if (CheckStatusCondition(StatusCondition::Immobilized)) return 0;
  auto dungeon = GetDungeon();
  if (CombatCheck() && dungeon && dungeon->BattleBounds().Contains(Position)) {
    const auto& stats = CheckStatusCondition(StatusCondition::Polymorphed) ? PolymorphStats() : statAggregator;
    return stats.Get(Stat::MoveSpeed) / 100;
  }
  return Tuning::Current()->General()->OutOfCombatMoveSpeed / 100;
}

void Character::TeleportToLocation(Vector loc) {
  Position = loc;
  // Without this, UpdateMovement would walk the character back towards its old destination.
  Destination = loc;
}

// Lands on the side the character comes from, at the target's height: from X 2 to a target at 10
// with footprint 1 it stands at 9. With equal X it lands on the greater side.
void Character::TeleportToTarget(const Character& otherCharacter) {
  Vector p = otherCharacter.Position;
  if (Position.X < p.X)
    p.X -= otherCharacter.Footprint();
  else
    p.X += otherCharacter.Footprint();
  Position = p;
  Destination = p;
}

// Both footprints extend the reach. A character is in range of itself even without a dungeon.
bool Character::CheckRange(const Character& other, RangeType range) const {
  if (&other == this) return true;
  auto dungeon = GetDungeon();
  if (!dungeon) return false;
  return dungeon->CheckRange(Position, other.Position, Footprint() + other.Footprint(), range);
}

// Out of range still counts as reachable if the other stands inside the battle bounds and this
// character can walk at all.
bool Character::CanReachTarget(const Character& other, RangeType range) const {
  if (CheckRange(other, range)) return true;
  auto dungeon = GetDungeon();
  return dungeon && dungeon->BattleBounds().Contains(other.Position) && WalkSpeed() > 0;
}

}  // namespace Orrindel::Common
