/*
 * Turns a chosen target into one blow or one skill cast. Both states drive a nested walk
 * themselves, outside the AI's stack, until the owner is in range. They end through IsValid:
 * acting raises a flag that turns it false, and the AI pops the state on a later update. An attack
 * settles counters first, then goes out as an action, then splashes, so a countered blow does not
 * splash.
 */
#include "common/simulation/ai/attack_states.h"

#include "common/data/general_tuning.h"
#include "common/data/perk_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_utils.h"

namespace Orrindel::Common {

StateAttackTarget::StateAttackTarget(CharacterPtr owner, CharacterPtr target, bool forceMove, bool useThreat)
    : CharacterAIState(std::move(owner), std::move(target), true, &CharacterCollection::TargetableOpponentFilter),
      useThreat(useThreat) {
  if (forceMove && Target())
    moveSubState =
        std::make_shared<StateMoveToCharacter>(this->owner, Target(), this->owner->AttackRange(), targetFilter);
}

std::shared_ptr<CharacterAIState> StateAttackTarget::Update(double dt) {
  CharacterPtr target = Target();
  // While the attack cools down, only a walk that already exists moves on, such as the one made by
  // forceMove. A new walk starts once the cooldown is over.
  if (owner->AttackCooldown > 0) {
    if (moveSubState) moveSubState->Update(dt);
  } else {
    if (!moveSubState && target)
      moveSubState = std::make_shared<StateMoveToCharacter>(owner, target, owner->AttackRange(), targetFilter);
    if (moveSubState) moveSubState->Update(dt);
  }
  // Being in range is not enough: the owner must also have reached its destination, so no blow
  // starts in the middle of a walk.
  if (!target || owner->AttackCooldown > 0 || !owner->CheckAttackRange(*target) ||
      owner->Position != owner->Destination)
    return nullptr;

  std::shared_ptr<AttackInfo> attack = owner->GenerateAttack(target);
  if (attack->Result != AttackResult::Miss) QueueCounters(attack);
  owner->GetDungeon()->ExecuteAction(std::make_shared<CharacterAttack>(owner, target, attack, true));
  Splash(*attack);
  owner->AttackCooldown = owner->AttackRate();
  hasAttackExecuted = true;
  return nullptr;
}

// The target answers with its counter skills at the moment the blow would have landed; the blow then does not.
void StateAttackTarget::QueueCounters(const std::shared_ptr<AttackInfo>& attack) {
  CharacterPtr target = Target();
  auto counters = target->GetPerkSkillForCondition(PerkCondition::Counter);
  if (counters.empty()) return;
  attack->Result = AttackResult::Countered;
  std::weak_ptr<Character> caster = target;
  // The target is held weakly, so its counters lapse if it is gone by then, while the queued
  // action keeps the attacker alive. A startup of 0.3 and an impact delay of 0.2 give a delay of
  // 0.5.
  target->QueueAction(
      [caster, attacker = owner, counters] {
        auto self = caster.lock();
        if (!self) return;
        for (const auto& skill : counters) SkillUtils::ExecuteSkill(skill, self, attacker);
      },
      attack->StartupTime() + attack->ImpactDelay);
}

// The radius is measured from the target, not from the attacker, and the target itself is left
// out. A blow of 40 with a percentage of 0.5 asks for hits of 20, delayed to the moment the main
// blow lands.
void StateAttackTarget::Splash(const AttackInfo& attack) {
  if (attack.Result != AttackResult::Normal && attack.Result != AttackResult::Critical) return;
  double percentage = owner->SplashDamagePercentage();
  double radius = owner->SplashRadius();
  if (percentage <= 0 || radius <= 0) return;
  CharacterPtr target = Target();
  auto dungeon = owner->GetDungeon();
  const Character& attacker = *owner;
  auto splashed = dungeon->Characters.GetCharactersInRange(target->Position, radius, [&](const Character& c) {
    return &c != target.get() && CharacterCollection::AnyOpponentFilter(attacker, c);
  });
  double delay = attack.StartupTime() + attack.ImpactDelay;
  for (const CharacterPtr& c : splashed) {
    auto hit = owner->GenerateAttack(c, AttackResult::Normal, attack.Damage * percentage, nullptr, ThreatPriority::None,
                                     delay);
    dungeon->ExecuteAction(std::make_shared<CharacterAttack>(owner, c, hit, false));
  }
}

bool StateAttackTarget::IsValid() {
  const CharacterPtr& target = Target();
  if (owner->AttackRate() <= 0 || hasAttackExecuted || !target) return false;
  if (!CharacterCollection::TargetableOpponentFilter(*owner, *target) || !owner->CanReachTarget(*target)) return false;
  if (useThreat) {
    // Having no threat at all keeps the attack going; only a threat other than the target ends it.
    CharacterPtr threat = owner->CurrentThreat();
    if (threat && threat != target) return false;
  }
  return true;
}

void StateAttackTarget::OnPop() {
  if (moveSubState) moveSubState->OnPop();
  CharacterAIState::OnPop();
}

namespace {
bool OfAnotherSide(const std::shared_ptr<Character>& owner, const std::shared_ptr<Character>& target) {
  return target && owner->FactionId != target->FactionId;
}
}  // namespace

// The skill must not be null. The base reads its filter from the parameter, which still holds the
// skill because the base is built before the member that moves it away.
StateUseSkill::StateUseSkill(const CharacterPtr& owner, const CharacterPtr& target,
                             std::shared_ptr<SkillDefinition> skill)
    : CharacterAIState(owner, target, OfAnotherSide(owner, target), CharacterCollection::TargetFilterForSkill(*skill)),
      skill(std::move(skill)) {}

std::shared_ptr<CharacterAIState> StateUseSkill::Update(double dt) {
  auto dungeon = GetDungeon();
  double engageRange = Tuning::Current()->General()->EngageRange;
  // Targets are looked up afresh on each update, so the walk can change its goal as characters
  // move.
  auto targets = dungeon->Characters.GetTargetsForSkill(*owner, Target(), *skill, engageRange);
  if (targets.empty()) {
    isComplete = true;
    return nullptr;
  }
  // The nearest by plain distance; the earliest in the list among equals.
  CharacterPtr nearest = targets.front();
  double best = owner->Position.GetDistance(nearest->Position);
  for (const CharacterPtr& c : targets) {
    double distance = owner->Position.GetDistance(c->Position);
    if (distance < best) {
      best = distance;
      nearest = c;
    }
  }
  RangeType range = skill->GetRange(owner.get());
  if (!owner->CheckRange(*nearest, range)) {
    if (moveSubState && moveSubState->Target() == nearest) {
      moveSubState->Update(dt);
      return nullptr;
    }
    // Either the nearest target has changed or no walk has begun. An old walk must be ended here,
    // as only this state holds it.
    if (moveSubState) moveSubState->OnPop();
    if (owner->CanReachTarget(*nearest, range))
      moveSubState = std::make_shared<StateMoveToCharacter>(owner, nearest, range, targetFilter);
    else
      isComplete = true;  // the popped walk stays, and is updated once more below
    if (moveSubState) moveSubState->Update(dt);
    return nullptr;
  }
  SkillUtils::ExecuteSkill(skill, owner, nearest);
  isComplete = true;
  return nullptr;
}

// Leaving the battle bounds ends the state even if the skill was not cast.
bool StateUseSkill::IsValid() { return GetDungeon()->BattleBounds().Contains(owner->Position) && !isComplete; }

// The nested walk is not on the AI's stack, so it has to be ended from here.
void StateUseSkill::OnPop() {
  if (moveSubState) moveSubState->OnPop();
  CharacterAIState::OnPop();
}

}  // namespace Orrindel::Common
