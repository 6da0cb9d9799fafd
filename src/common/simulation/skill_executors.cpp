/*
 * Turns the numbers of a skill step into plain outcome records, and those records into callbacks
 * that change the battle when they are run. The outcome builders read the step through SkillInfo
 * and scale it by the multipliers stored there; a caster's attack is left to
 * Character::GenerateAttack, and the status builder draws against resistance itself. The callback
 * builders change nothing on their own: they capture shared pointers, so outcome, actor and target
 * stay alive until the callback runs. Areas and summons are not created here but requested through
 * the dungeon's event manager.
 */
#include "common/simulation/skill_executors.h"

#include "base/numbers.h"
#include "common/data/character_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/action_over_time_effect.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_area_outcome.h"
#include "common/simulation/skill_info.h"
#include "common/simulation/status_effect.h"

namespace Orrindel::Common {

namespace {

// Null for an actor that is not a character, such as a skill area; the executors branch on that
// null rather than on a kind flag.
std::shared_ptr<Character> AsCharacter(const std::shared_ptr<DungeonEntity>& entity) {
  return std::dynamic_pointer_cast<Character>(entity);
}

// Shared by poison and regen, whose outcomes differ only in the effect class later built from
// them. Potency and duration are scaled but the interval is not: periodic potency 5 with
// multiplier 2, duration 6 with multiplier 1.5 and frequency 2 give potency 10, duration 9 and
// interval 2.
ActionOverTimeData OverTime(const SkillInfo& info) {
  const SkillActionDefinition& action = *info.Action();
  ActionOverTimeData data;
  data.Potency = info.PotencyMultiplier * action.PeriodicPotency;
  data.Duration = action.Duration * info.DurationMultiplier;
  data.Interval = action.Frequency;
  return data;
}

}  // namespace

std::shared_ptr<AttackInfo> ExecuteDamageSkill::GenerateOutcome(const SkillInfo& info,
                                                                const std::shared_ptr<Character>& caster,
                                                                const std::shared_ptr<Character>& target) {
  // A potency of 15 with a multiplier of 2 hands on 30 as the damage, whichever branch below
  // builds the attack.
  double damage = info.PotencyMultiplier * info.Potency();
  bool arcane = info.Action()->PrimaryStat == Stat::Arcane;
  AttackResult result = arcane ? AttackResult::Skill : AttackResult::Normal;
  // Both branches pass ThreatPriority::None; a step's threat is applied separately, by
  // ExecuteThreatSkill.
  if (caster) return caster->GenerateAttack(target, result, damage, nullptr, ThreatPriority::None, 0);
  return std::make_shared<AttackInfo>(damage, result, arcane, ThreatPriority::None, nullptr, 0);
}

SkillCallback ExecuteDamageSkill::GenerateAction(std::shared_ptr<AttackInfo> outcome,
                                                 std::shared_ptr<DungeonEntity> actor,
                                                 std::shared_ptr<Character> target) {
  // The actor is cast once, when the callback is built. For an area the attacker is null, and the
  // attack is inflicted without one.
  return [outcome = std::move(outcome), attacker = AsCharacter(actor), target = std::move(target)] {
    target->InflictAttack(attacker, *outcome);
  };
}

std::shared_ptr<HealOutcome> ExecuteHealSkill::GenerateOutcome(const SkillInfo& info,
                                                               const std::shared_ptr<Character>&) {
  auto outcome = std::make_shared<HealOutcome>();
  // Health is a whole number while the product is not, hence the cast. Potency 20 with multiplier
  // 1.5 heals 30.
  outcome->Amount = SaturatingCast<int>(info.PotencyMultiplier * info.Potency());
  return outcome;
}

SkillCallback ExecuteHealSkill::GenerateAction(std::shared_ptr<HealOutcome> outcome,
                                               std::shared_ptr<Character> target) {
  return [outcome = std::move(outcome), target = std::move(target)] { target->ApplyHealth(outcome->Amount); };
}

std::shared_ptr<ActionOverTimeData> ExecutePoisonSkill::GenerateOutcome(const SkillInfo& info,
                                                                        const std::shared_ptr<Character>&) {
  return std::make_shared<ActionOverTimeData>(OverTime(info));
}

SkillCallback ExecutePoisonSkill::GenerateAction(std::shared_ptr<ActionOverTimeData> outcome,
                                                 std::shared_ptr<Character> target) {
  return [outcome = std::move(outcome), target = std::move(target)] {
    // The effect is built inside the callback, so each run adds an effect object of its own and
    // the outcome remains plain data that can be written to JSON.
    target->AddEffect(std::make_shared<DamageOverTimeEffect>(*outcome));
  };
}

std::shared_ptr<ActionOverTimeData> ExecuteRegenSkill::GenerateOutcome(const SkillInfo& info,
                                                                       const std::shared_ptr<Character>&) {
  return std::make_shared<ActionOverTimeData>(OverTime(info));
}

SkillCallback ExecuteRegenSkill::GenerateAction(std::shared_ptr<ActionOverTimeData> outcome,
                                                std::shared_ptr<Character> target) {
  return [outcome = std::move(outcome), target = std::move(target)] {
    target->AddEffect(std::make_shared<HealOverTimeEffect>(*outcome));
  };
}

// Rolls the statuses one by one, so a resisted status drops out alone and the ones after it still
// get their turn. The target must not be null.
StatusOutcomeList ExecuteStatusEffectSkill::GenerateOutcome(const SkillInfo& info,
                                                            const std::shared_ptr<Character>& target) {
  const SkillActionDefinition& action = *info.Action();
  StatusOutcomeList outcomes;
  // The local pointer keeps the list alive while the loop walks it.
  std::shared_ptr<const SkillActionDefinition::StatusList> statuses = action.StatusEffects();
  if (!statuses) return outcomes;
  for (const std::shared_ptr<StatusEffectDefinition>& def : *statuses) {
    // With a resistance of 0.25, a draw of 0.1 resists the status and a draw of 0.6 lets it
    // through.
    double resistance = target->GetStatusResistance(*def);
    // No resistance consumes no draw, so that peers' generators stay in step with the acting side's.
    if (resistance > 0 && resistance >= RandomUtils::GetDouble()) continue;
    // A status ended by an event carries the event and its count, and its duration stays 0; the
    // caster's duration multiplier affects timed statuses only.
    if (action.StatusExpireEvent)
      outcomes.push_back(std::make_shared<StatusOutcome>(def, *action.StatusExpireEvent, action.StatusEventCount));
    else
      outcomes.push_back(std::make_shared<StatusOutcome>(def, info.DurationMultiplier * action.Duration));
  }
  return outcomes;
}

SkillCallback ExecuteStatusEffectSkill::GenerateAction(StatusOutcomeList outcomes, std::shared_ptr<Character> target) {
  return [outcomes = std::move(outcomes), target = std::move(target)] {
    for (const std::shared_ptr<StatusOutcome>& outcome : outcomes) {
      // Tests the outcome and not the step's definition, so the choice made when the status was
      // rolled is the one applied. Definition() may look the status up by id here, if the outcome
      // was read from JSON.
      if (outcome->StatusExpireEvent)
        target->AddEffect(std::make_shared<StatusEffect>(outcome->Definition(), *outcome->StatusExpireEvent,
                                                         outcome->StatusEventCount));
      else
        target->AddEffect(std::make_shared<StatusEffect>(outcome->Definition(), outcome->Duration));
    }
  };
}

std::shared_ptr<SkillAreaOutcome> ExecuteSkillAreaSkill::GenerateOutcome(const SkillInfo& info,
                                                                         const std::shared_ptr<DungeonEntity>& actor,
                                                                         Vector location) {
  std::shared_ptr<Character> caster = AsCharacter(actor);
  // An area's own skills therefore get no area outcome and cannot spawn a further area.
  if (!caster) return nullptr;
  const SkillActionDefinition& action = *info.Action();
  auto outcome = std::make_shared<SkillAreaOutcome>();
  outcome->Position = location;
  outcome->Duration = action.Duration * info.DurationMultiplier;
  // The caster's stat as it stands, not a product with the potency: the area multiplies its own skills by it.
  outcome->Power = caster->GetStatValue(action.PrimaryStat);
  return outcome;
}

SkillCallback ExecuteSkillAreaSkill::GenerateAction(std::shared_ptr<SkillInfo> info,
                                                    std::shared_ptr<SkillAreaOutcome> outcome,
                                                    std::shared_ptr<DungeonEntity> actor) {
  // Caster and dungeon are looked up at impact and not when the callback is built; if the caster
  // is in no dungeon by then, nothing is requested.
  return [info = std::move(info), outcome = std::move(outcome), actor = std::move(actor)] {
    std::shared_ptr<Character> caster = AsCharacter(actor);
    if (!caster) return;
    std::shared_ptr<Dungeon> dungeon = caster->GetDungeon();
    if (!dungeon) return;
    SkillAreaSpawnParameters parameters;
    // The definition comes from the step, while place, duration and power come from the rolled
    // outcome, so they are not calculated again at impact.
    parameters.Definition = info->Action()->SkillArea();
    parameters.Position = outcome->Position;
    parameters.Duration = outcome->Duration;
    parameters.Power = outcome->Power;
    dungeon->EventManager.SendEvent("request_skillarea_spawn", caster.get(), parameters);
  };
}

SkillCallback ExecuteSummonSkill::GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                                 Vector location) {
  // The location is copied into the callback: the summon appears at the place fixed in the
  // outcome, even if the target has moved since.
  return [info = std::move(info), actor = std::move(actor), location] {
    std::shared_ptr<Character> caster = AsCharacter(actor);
    if (!caster) return;
    std::shared_ptr<Dungeon> dungeon = caster->GetDungeon();
    if (!dungeon) return;
    SummonParameters parameters;
    parameters.Definition = info->Action()->Summon();
    parameters.Position = location;
    parameters.Lifespan = info->Action()->Duration;  // not lengthened by the caster's duration bonus
    dungeon->EventManager.SendEvent("request_summon_spawn", caster.get(), parameters);
  };
}

SkillCallback ExecuteThreatSkill::GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                                 std::shared_ptr<Character> target) {
  return [info = std::move(info), actor = std::move(actor), target = std::move(target)] {
    // Threat needs a character to be directed at, so an area's step adds none. The level is read
    // from the step's definition, not from the outcome.
    if (std::shared_ptr<Character> caster = AsCharacter(actor)) target->ApplyThreat(caster, info->Action()->Threat);
  };
}

SkillCallback ExecuteWarningSkill::GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                                  Vector location) {
  return [info = std::move(info), actor = std::move(actor), location] {
    std::shared_ptr<SkillActionDefinition> action = info->Action();
    // Centred on the caster, the warning shows where the caster stands at impact, not where it cast.
    Vector centre = action->AOECenter == AOECenterType::Target ? location : actor->Position;
    std::shared_ptr<Character> caster = AsCharacter(actor);
    // With an area as the actor the caster is null, and the cast time is asked for without one.
    double duration = action->GetCastTime(caster.get());
    if (std::shared_ptr<Dungeon> dungeon = actor->GetDungeon())
      dungeon->ShowSkillWarning(actor, centre, actor->FactionId, action->AOERange, duration);
    // Stands outside the dungeon check, so the caster drops its target even when there is no
    // dungeon to show the warning in.
    if (action->DropTarget && caster) caster->SetTarget(nullptr);
  };
}

SkillCallback ExecuteReviveSkill::GenerateAction(std::shared_ptr<SkillInfo>, std::shared_ptr<Character> target) {
  // Nothing of the step is needed, which is why the info parameter has no name.
  return [target = std::move(target)] { target->Revive(); };
}

}  // namespace Orrindel::Common
