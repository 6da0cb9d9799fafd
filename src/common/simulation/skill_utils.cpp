/*
 * Runs the steps of a skill, first rolling each one and then applying what was rolled. Each step
 * becomes a SkillInfo with one outcome per target, is wrapped in an action and handed to the
 * dungeon's ExecuteAction. GetExecution works from such an info: it queues each target's effects
 * until their impact and rolls no step chance or resistance again. A character's steps follow one
 * another with the waits their entries ask for, while an area's steps are all issued in one go.
 */
#include "common/simulation/skill_utils.h"

#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/foundation/math_utils.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/action_over_time_effect.h"
#include "common/simulation/character.h"
#include "common/simulation/character_skill_action.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_area_actions.h"
#include "common/simulation/skill_area_outcome.h"
#include "common/simulation/skill_executors.h"
#include "common/simulation/skill_info.h"

namespace Orrindel::Common {

namespace {

// False when the step's chance roll fails. A chance of 0 means always and draws nothing.
bool PassesChance(const ActionEntry& entry) {
  if (MathUtils::Approximately(entry.Chance, 0.0)) return true;
  // With a chance of 0.3 a draw of 0.25 runs the step and a draw of 0.31 fails it.
  return RandomUtils::GetDouble() <= entry.Chance;
}

std::shared_ptr<Character> AsCharacter(const std::shared_ptr<DungeonEntity>& entity) {
  return std::dynamic_pointer_cast<Character>(entity);
}

}  // namespace

void SkillUtils::ExecuteSkill(const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<Character>& owner,
                              const std::shared_ptr<Character>& target) {
  // Comes before the first step, so that step's power and duration are calculated after the owner
  // has registered the use. The invalid vector means that no location is known yet.
  owner->UseSkill(skill);
  ExecuteSkillAction(skill, 0, owner, target, Vector::InvalidVector());
}

void SkillUtils::ExecuteSkill(const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<SkillArea>& area,
                              const CharacterList& targets) {
  ExecuteSkillAction(skill, 0, area, targets);
}

// Runs one step and arranges the next, passing on the skill, the index, the target and the last
// known location. Each path that ends the chain calls OnSkillComplete: a failed chance, which also
// drops all later steps, and the last step.
void SkillUtils::ExecuteSkillAction(const std::shared_ptr<SkillDefinition>& skill, size_t index,
                                    const std::shared_ptr<Character>& owner, std::shared_ptr<Character> target,
                                    Vector lastTargetLocation) {
  // Checked access: an absent list or an index past its end throws instead of reading beyond the
  // steps.
  const ActionEntry& entry = skill->Actions.value().at(index);
  if (!PassesChance(entry)) {
    owner->OnSkillComplete(skill);
    return;
  }
  // A retargeting step forgets the target but keeps the location handed in, which is where the
  // previous step's first target stood. Otherwise the location follows the target's present
  // position.
  if (target) {
    if (entry.Retarget)
      target = nullptr;
    else
      lastTargetLocation = target->Position;
  }
  std::shared_ptr<SkillActionDefinition> action = entry.Action();
  std::shared_ptr<CharacterSkillAction> step = CreateSkillAction(skill, action, owner, target, lastTargetLocation);
  owner->GetDungeon()->ExecuteAction(step);
  // The skill counts as complete as soon as its last step is issued; that step's Blocking is not
  // consulted.
  if (index + 1 >= skill->Actions->size()) {
    owner->OnSkillComplete(skill);
    return;
  }

  // The first target of this step becomes the target of the next. If there was none, the next step
  // has only the last location to go by.
  std::shared_ptr<Character> next = step->Targets.empty() ? nullptr : step->Targets.front();
  if (next) lastTargetLocation = next->Position;
  // Captures copies, because the call may run long after this function has returned; the shared
  // pointers keep skill, owner and target alive until then.
  auto runNext = [skill, index, owner, next, lastTargetLocation] {
    ExecuteSkillAction(skill, index + 1, owner, next, lastTargetLocation);
  };
  // None recurses at once, within the same call; the other kinds go through the owner's queue.
  switch (entry.Blocking) {
    case ActionEntry::BlockingType::None: runNext(); break;
    case ActionEntry::BlockingType::Impact: {
      double impact = next ? action->ImpactDelayForTarget(owner.get(), next.get())
                           : action->ImpactDelayForLocation(owner.get(), lastTargetLocation);
      // The wait is the sum of both delays: 0.4 to impact and an action delay of 0.6 start the
      // next step after 1.0. With several targets only the first one's impact counts.
      owner->QueueAction(runNext, impact + action->GetActionDelay(owner.get()));
      break;
    }
    case ActionEntry::BlockingType::Full: owner->QueueAction(runNext, action->GetCastTime(owner.get())); break;
    default: owner->QueueAction(runNext, 0); break;
  }
}

void SkillUtils::ExecuteSkillAction(const std::shared_ptr<SkillDefinition>& skill, size_t index,
                                    const std::shared_ptr<SkillArea>& area, const CharacterList& targets) {
  // Neither Blocking nor Retarget is read here: each step gets the same targets, immediately. A
  // failed chance ends the loop and with it the remaining steps.
  for (size_t i = index; i < skill->Actions.value().size(); ++i) {
    const ActionEntry& entry = (*skill->Actions)[i];
    if (!PassesChance(entry)) return;
    std::shared_ptr<SkillAreaSkillAction> step = CreateSkillAction(skill, entry.Action(), area, targets);
    area->GetDungeon()->ExecuteAction(step);
  }
}

std::shared_ptr<CharacterSkillAction> SkillUtils::CreateSkillAction(
    const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<SkillActionDefinition>& action,
    const std::shared_ptr<Character>& owner, const std::shared_ptr<Character>& target, Vector lastTargetLocation) {
  if (!action) throw ArgumentNullError("action");
  CharacterList targets =
      owner->GetDungeon()->Characters.GetTargetsForSkillAction(*owner, target, *action, lastTargetLocation, 0);
  double potency = owner->CalculateSkillPower(*skill, *action);
  double duration = owner->CalculateSkillDuration(*skill, *action);
  auto info = std::make_shared<SkillInfo>(skill, action, potency, duration);
  // Must come before the moves below, which empty both the target list and the info pointer. The
  // multipliers are calculated once and shared by all targets.
  PopulateOutcome(*info, owner, targets, lastTargetLocation);
  return std::make_shared<CharacterSkillAction>(owner, std::move(targets), std::move(info), lastTargetLocation);
}

std::shared_ptr<SkillAreaSkillAction> SkillUtils::CreateSkillAction(
    const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<SkillActionDefinition>& action,
    const std::shared_ptr<SkillArea>& area, const CharacterList& targets) {
  // The area's power takes the place of a caster's multiplier: power 40 and a step potency of 1.5
  // give 60 damage. Durations are not scaled.
  auto info = std::make_shared<SkillInfo>(skill, action, area->Power, 1.0);
  PopulateOutcome(*info, area, targets, Vector::InvalidVector());
  return std::make_shared<SkillAreaSkillAction>(area, targets, std::move(info));
}

void SkillUtils::PopulateOutcome(SkillInfo& info, const std::shared_ptr<DungeonEntity>& actor,
                                 const CharacterList& targets, Vector location) {
  // Outcomes are keyed by entity id, so targets must not be null, and a target listed twice keeps
  // its last roll.
  for (const std::shared_ptr<Character>& target : targets)
    info.SkillOutcomes[target->Id] = GetOutcome(info, actor, target, location);
}

// Rolls everything for one target. The resistance draw comes first and status draws last;
// reordering them would give each result a different draw. Without a target only the location and
// a possible area outcome are filled in.
std::shared_ptr<SkillOutcome> SkillUtils::GetOutcome(const SkillInfo& info, const std::shared_ptr<DungeonEntity>& actor,
                                                     const std::shared_ptr<Character>& target, Vector location) {
  std::shared_ptr<Character> caster = AsCharacter(actor);
  const SkillActionDefinition& action = *info.Action();
  auto outcome = std::make_shared<SkillOutcome>();
  if (target) {
    double roll = RandomUtils::GetDouble();
    // The skill is dereferenced, so the info needs one as soon as there is a target.
    outcome->ResistOutcome = target->CheckSkillResistRoll(*info.Skill(), caster.get(), roll);
  }
  outcome->Location = target ? target->Position : location;
  if (outcome->Location != Vector::InvalidVector() && action.SkillArea())
    outcome->AreaOutcome = ExecuteSkillAreaSkill::GenerateOutcome(info, actor, outcome->Location);
  if (!target) return outcome;
  // One step can have a direct and a periodic part at once. A potency of 0 leaves its outcome
  // null, so a damage step with potency 0 and periodic potency 5 only poisons.
  if (action.Type == SkillType::Damage) {
    if (action.Potency > 0) outcome->DamageOutcome = ExecuteDamageSkill::GenerateOutcome(info, caster, target);
    if (action.PeriodicPotency > 0) outcome->PoisonOutcome = ExecutePoisonSkill::GenerateOutcome(info, target);
  } else if (action.Type == SkillType::Heal) {
    if (action.Potency > 0) outcome->HealOutcome = ExecuteHealSkill::GenerateOutcome(info, target);
    if (action.PeriodicPotency > 0) outcome->RegenOutcome = ExecuteRegenSkill::GenerateOutcome(info, target);
  }
  if (auto statuses = action.StatusEffects(); statuses && !statuses->empty())
    outcome->StatusOutcome = ExecuteStatusEffectSkill::GenerateOutcome(info, target);
  return outcome;
}

// Nothing happens until the returned callback is called; it then queues each target's effects with
// that target's own impact delay. The location parameter is ignored, as each outcome carries its
// own.
SkillUtils::Callback SkillUtils::GetExecution(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                              CharacterList targets, Vector) {
  return [info = std::move(info), actor = std::move(actor), targets = std::move(targets)] {
    std::shared_ptr<SkillActionDefinition> action = info->Action();
    for (const std::shared_ptr<Character>& target : targets) {
      auto found = info->SkillOutcomes.find(target->Id);
      if (found == info->SkillOutcomes.end()) continue;
      Callback effects = GetExecution(info, actor, target);
      // Also protects the next line: a null outcome yields no effects, so it is skipped before
      // being dereferenced. A target without effects gets no impact handling either.
      if (!effects) continue;
      SkillResistanceOutcome resist = found->second->ResistOutcome;
      target->QueueAction(
          [effects, resist, actor, target, action] {
            // Resisted effects were rolled all the same and are dropped only here. The impact is
            // handled in both cases, after the effects.
            if (resist == SkillResistanceOutcome::None) effects();
            target->HandleSkillImpact(resist, actor, action->ImpactAnimation());
          },
          action->ImpactDelayForTarget(actor.get(), target.get()));
    }
  };
}

SkillUtils::Callback SkillUtils::GetExecution(const std::shared_ptr<SkillInfo>& info,
                                              const std::shared_ptr<DungeonEntity>& actor,
                                              const std::shared_ptr<Character>& target) {
  auto found = info->SkillOutcomes.find(target->Id);
  if (found == info->SkillOutcomes.end() || !found->second) return nullptr;
  const SkillOutcome& outcome = *found->second;
  const SkillActionDefinition& action = *info->Action();
  std::vector<Callback> effects;
  // Warning, area and summon are built per outcome, so a step with three located targets requests
  // three areas, one at each target's position.
  if (outcome.Location != Vector::InvalidVector()) {
    if (action.ShowWarning) effects.push_back(ExecuteWarningSkill::GenerateAction(info, actor, outcome.Location));
    if (outcome.AreaOutcome) effects.push_back(ExecuteSkillAreaSkill::GenerateAction(info, outcome.AreaOutcome, actor));
    if (action.Summon()) effects.push_back(ExecuteSummonSkill::GenerateAction(info, actor, outcome.Location));
  }
  // The list is run in the order it is filled: reviving comes first, so that damage and healing
  // meet a target already revived.
  if (action.ReviveTarget) effects.push_back(ExecuteReviveSkill::GenerateAction(info, target));
  if (outcome.DamageOutcome)
    effects.push_back(ExecuteDamageSkill::GenerateAction(outcome.DamageOutcome, actor, target));
  if (outcome.PoisonOutcome) effects.push_back(ExecutePoisonSkill::GenerateAction(outcome.PoisonOutcome, target));
  if (outcome.HealOutcome) effects.push_back(ExecuteHealSkill::GenerateAction(outcome.HealOutcome, target));
  if (outcome.RegenOutcome) effects.push_back(ExecuteRegenSkill::GenerateAction(outcome.RegenOutcome, target));
  if (action.Threat != ThreatPriority::None) effects.push_back(ExecuteThreatSkill::GenerateAction(info, actor, target));
  if (outcome.StatusOutcome && !outcome.StatusOutcome->empty())
    effects.push_back(ExecuteStatusEffectSkill::GenerateAction(*outcome.StatusOutcome, target));
  // Null, rather than a callback that does nothing, tells the caller to queue no impact.
  if (effects.empty()) return nullptr;
  return [effects = std::move(effects)] {
    for (const Callback& effect : effects) effect();
  };
}

}  // namespace Orrindel::Common
