// Basic attacks, damage and healing. An attack is rolled once by the side that decides it and replayed from its
// AttackInfo everywhere; all healing, and damage over time, goes through ApplyHealth and ApplyDamage.
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/general_tuning.h"
#include "common/data/projectile_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/player/quest_events.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

namespace {
const GeneralTuning& General() { return *Tuning::Current()->General(); }
}  // namespace

// A critical roll here carries over to the second overload, which then skips the miss and block
// rolls. An ordinary result is rolled again there and may still turn critical, but it keeps the
// regular attack animation chosen here.
std::shared_ptr<AttackInfo> Character::GenerateAttack(const CharacterPtr& target) {
  bool critical = RandomUtils::Range(0, 100) < GetStatValue(Stat::CriticalHitChance);
  std::shared_ptr<AnimationDefinition> animation;
  if (auto set = Animations()) animation = critical ? set->CriticalAnimation() : set->GetRandomAttackAnimation();
  ThreatPriority threat = AttackRange() == RangeType::Melee ? ThreatPriority::Normal : ThreatPriority::Low;
  return GenerateAttack(target, critical ? AttackResult::Critical : AttackResult::Normal, Damage(), animation, threat,
                        CalculateWeaponImpactDelay(target->Position));
}

std::shared_ptr<AttackInfo> Character::GenerateAttack(const CharacterPtr& target, AttackResult result, double damage,
                                                      const std::shared_ptr<AnimationDefinition>& animation,
                                                      ThreatPriority threat, double impactDelay) {
  // The opponent's tags count during the roll, for the perks of both; these copies are removed afterwards.
  std::vector<std::string> theirTags = target->tags;
  // Both tag lists are copied before either side changes, because adding tags can switch perks on
  // whose statuses bring tags of their own. Removing these same copies later takes away just what
  // was added.
  std::vector<std::string> ourTags = tags;
  AddTargetTags(theirTags);
  target->AddAggressorTags(ourTags);
  // Holding both reversing conditions cancels them, so only ReverseDamage alone counts. This test
  // comes first, so even a critical from the first roll becomes Reversed and loses its doubling.
  if (target->CheckStatusCondition(StatusCondition::ReverseDamage) &&
      !target->CheckStatusCondition(StatusCondition::ReverseHeal)) {
    result = AttackResult::Reversed;
  } else if (result == AttackResult::Normal) {
    // A first-roll critical never gets here, so it can be neither missed nor blocked.
    if (CheckStatusCondition(StatusCondition::Blind) && RandomUtils::GetDouble() < General().BlindMissChance)
      result = AttackResult::Miss;
    else if (RandomUtils::GetDouble() < target->GetStatValue(Stat::BlockChance))
      result = AttackResult::Block;
    else if (RandomUtils::Range(0, 100) < GetStatValue(Stat::CriticalHitChance))
      result = AttackResult::Critical;
  }
  if (result == AttackResult::Miss || result == AttackResult::Block)
    damage = 0;
  else if (result == AttackResult::Critical)
    damage *= 2;
  // The target's multiplier applies after the doubling: 50 damage as a critical is 100, and a
  // multiplier of 0.8 makes it 80. It has to be read while the opponent tags are still in place,
  // since perks depending on them may change it. A miss or block bypasses the call, whose minimum
  // of 1 would otherwise turn it into a hit.
  double adjusted =
      (result == AttackResult::Miss || result == AttackResult::Block) ? 0 : target->AdjustDamage(damage, true);
  RemoveTargetTags(theirTags);
  target->RemoveAggressorTags(ourTags);
  return std::make_shared<AttackInfo>(adjusted, result, true, threat, animation, impactDelay);
}

// Called on the character being hit, so the multiplier is the defender's. Invincible is the one
// way to get 0: a base of 10 with a multiplier of 0.05 gives 0.5 and is raised to 1.
int Character::AdjustDamage(double baseDamage, bool ignoreArmor) const {
  if (CheckStatusCondition(StatusCondition::Invincible)) return 0;
  double d = baseDamage * GetStatValue(Stat::DamageMultiplier);
  if (!ignoreArmor && CheckStatusCondition(StatusCondition::Armored)) d *= General().ArmorReductionFactor;
  // Every adjusted hit does at least 1.
  return SaturatingCast<int>(std::max(1.0, d));
}

// Flight time is distance over speed, so 6 units at speed 3 take 2. Without a projectile the hit
// waits for the startup time alone.
double Character::CalculateWeaponImpactDelay(Vector targetPosition) const {
  auto projectile = Projectile();
  if (!projectile) return 0;
  return Position.GetDistance(targetPosition) / projectile->Speed;
}

// Begins and announces the attack without hurting the target. An attack lacking an animation of
// positive length leaves the recovery time as it was.
void Character::StartAttack(const CharacterPtr& target, const std::shared_ptr<AttackInfo>& attackInfo,
                            const std::shared_ptr<ProjectileDefinition>& projectile) {
  if (auto animation = attackInfo->Animation(); animation && animation->TotalTime > 0)
    SetRecoveryTime(animation->TotalTime);
  OnAttack(Self(), target, attackInfo, projectile);
}

void Character::PerformAttack(const CharacterPtr& target, const std::shared_ptr<AttackInfo>& attackInfo) {
  std::shared_ptr<AnimationDefinition> impact;
  if (auto set = Animations())
    impact = attackInfo->Result == AttackResult::Critical ? set->CriticalImpactAnimation() : set->ImpactAnimation();
  StartAttack(target, attackInfo, Projectile());
  // A countered attack still costs the attacker its recovery and is announced, but no hit is
  // queued.
  if (attackInfo->Result == AttackResult::Countered) return;
  // Queued on the attacker: the hit does not land when the attacker leaves first.
  CharacterPtr attacker = Self();
  // The action holds shared pointers, so both characters and the attack data stay alive until it
  // runs. A startup of 0.3 and a flight of 2 land the hit after 2.3.
  QueueAction(
      [attacker, target, attackInfo, impact] {
        target->InflictAttack(attacker, *attackInfo);
        if (impact) target->OnAttackImpactAnimation(attacker, target, impact);
      },
      attackInfo->StartupTime() + attackInfo->ImpactDelay);
}

// Runs on the character being hit, with damage that GenerateAttack has already adjusted; it is not
// scaled again here. Hitting oneself or attacking while Hidden raises no threat.
void Character::InflictAttack(const CharacterPtr& attacker, const AttackInfo& attackInfo) {
  if (auto dungeon = GetDungeon())
    dungeon->EventManager.SendEvent(QuestEvents::Attack, attacker.get(),
                                    QuestEvents::AttackParams(attacker.get(), *this, attackInfo));
  if (attacker && attacker.get() != this && !attacker->CheckStatusCondition(StatusCondition::Hidden))
    ApplyThreat(attacker, attackInfo.ThreatPriority);
  DamageInfo damage{attacker, SaturatingCast<int>(attackInfo.Damage), attackInfo.Result, attackInfo.IgnoresArmor};
  ApplyDamage(damage);
}

// The damage record is both input and output: on the ordinary path its Damage is rewritten to the
// health really lost before any handler sees it.
void Character::ApplyDamage(DamageInfo& damageInfo) {
  if (damageInfo.Result == AttackResult::Reversed) {
    // A hit of 40 with a reverse percentage of 0.5 asks for 20 health, which ApplyHealth then
    // scales by the heal multiplier.
    ApplyHealth(SaturatingCast<int>(damageInfo.Damage * General().ReverseDamagePercentage));
    eventManager.SendEvent(ReverseDamageEvent, this, damageInfo);
    if (damageInfo.Attacker) damageInfo.Attacker->HandleInflictDamage(Self(), damageInfo);
    return;
  }
  CharacterPtr self = Self();  // handlers may remove this character
  int before = Health;
  // The 64-bit arithmetic keeps extreme damage values from overflowing, and the result stays
  // between 0 and the maximum.
  Health = static_cast<int>(std::min<int64_t>(std::max<int64_t>(0, int64_t{before} - damageInfo.Damage), HealthMax()));
  UpdatePerkStates();
  // Overkill is cut off: 30 health hit for 50 reports 30, so life leech pays only for health
  // actually taken.
  damageInfo.Damage = before - Health;
  OnDamage(self, damageInfo);
  if (damageInfo.Attacker) damageInfo.Attacker->HandleInflictDamage(self, damageInfo);
  eventManager.SendEvent(DamagedEvent, this);
  // Health is read again after the handlers, so one that heals the character prevents the
  // depletion. A further hit on a character already at 0 does not report it again.
  if (before > 0 && Health <= 0) OnHealthDepleted(self);
}

// The attacker's half of a hit. Damage to oneself ends here, without event or leech. Leeched
// health goes through ApplyHealth, so 30 damage at 0.1 asks for 3 and is still subject to the heal
// multiplier and to ReverseHeal.
void Character::HandleInflictDamage(const CharacterPtr& t, DamageInfo& damageInfo) {
  if (t.get() == this) return;
  eventManager.SendEvent(damageInfo.Result == AttackResult::Skill ? SkillAttackEvent : AttackEvent, this);
  double leech = GetStatValue(Stat::LifeLeechPercentage);
  if (leech > 0) ApplyHealth(SaturatingCast<int>(damageInfo.Damage * leech));
  OnInflictDamage(t, damageInfo);
}

void Character::ApplyHealth(int amount) {
  if (CheckStatusCondition(StatusCondition::ReverseHeal) && !CheckStatusCondition(StatusCondition::ReverseDamage)) {
    // Reflect takes the ordinary path in ApplyDamage, so a reversed heal cannot bounce back into
    // healing. With no attacker, nobody leeches from it.
    DamageInfo reversed{nullptr, amount, AttackResult::Reflect, true};
    ApplyDamage(reversed);
    eventManager.SendEvent(ReverseHealEvent, this);
    return;
  }
  int heal = SaturatingCast<int>(amount * GetStatValue(Stat::HealMultiplier));
  Health = static_cast<int>(std::min<int64_t>(int64_t{Health} + heal, HealthMax()));
  UpdatePerkStates();
  // The handler receives the heal before the cap: at 95 of 100 health a heal of 20 ends at 100 but
  // is passed on as 20.
  OnHeal(Self(), heal);
  eventManager.SendEvent(HealedEvent, this);
}

// The fraction applies to the missing health, not the maximum: at 40 of 100, 0.5 restores 30 and
// ends at 70. The heal multiplier and ReverseHeal play no part.
void Character::ApplyHealthPercentage(double healthPercentage) {
  int heal = SaturatingCast<int>((HealthMax() - Health) * healthPercentage);
  Health = static_cast<int>(std::min<int64_t>(int64_t{Health} + heal, HealthMax()));
  UpdatePerkStates();
  OnHeal(Self(), heal);
}

}  // namespace Orrindel::Common
