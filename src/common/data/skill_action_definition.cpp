/*
 * Turns the ids stored in a skill step into tuning definitions, and derives the step's timing,
 * range and projectile from them and the acting character. Lookups go to the current tuning on
 * each call, except for the status list, which is kept once resolved. Action delay and cast time
 * both come from the animation that GetAnimation picks. Impact delay is separate: it asks
 * GetProjectile first and falls back to the target animation.
 */
#include "common/data/skill_action_definition.h"

#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/definition_lists.h"
#include "common/data/inventory_slot.h"
#include "common/data/item_visuals.h"
#include "common/data/projectile_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/player/item.h"
#include "common/simulation/character.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

std::shared_ptr<const SkillActionDefinition::StatusList> SkillActionDefinition::StatusEffects() const {
  // The member is assigned after IndexEach has returned, so a throw leaves it null and the next
  // call tries again.
  if (!statusEffects && statusEffectIds) statusEffects = IndexEach(Tuning::Current()->StatusEffects, *statusEffectIds);
  return statusEffects;
}

std::shared_ptr<SkillAreaDefinition> SkillActionDefinition::SkillArea() const {
  if (!areaId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillAreas, areaId);
}

std::shared_ptr<CharacterDefinition> SkillActionDefinition::Summon() const {
  if (!summonId) return nullptr;
  auto tuning = Tuning::Current();
  // An id present in both sheets gives the ally.
  if (auto ally = Tuning::TryGetDefById(tuning->AllyDefinitions, summonId)) return ally;
  return Tuning::TryGetDefById(tuning->MonsterDefinitions, summonId);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::TargetAnimation() const {
  if (!targetAnimationId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationDefinitions, targetAnimationId);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::ImpactAnimation() const {
  if (!impactAnimationId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationDefinitions, impactAnimationId);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::GetAnimation(const std::shared_ptr<Item>& weapon) const {
  if (!animationId) return nullptr;
  // This lookup throws on an unknown id, which is why the result is dereferenced below without a
  // null test.
  auto animation = Tuning::GetDefById(Tuning::Current()->AnimationDefinitions, animationId);
  if (!animation->UseAttackAnimation) return animation;
  // The null reaches GetActionDelay and GetCastTime as 0 seconds, so an unarmed user performs a
  // borrowed attack without delay.
  if (!weapon) return nullptr;
  auto visuals = weapon->Visuals();
  // Each link may be missing; null is carried down the chain so that one check covers absent
  // visuals, animation set and critical attack.
  auto set = visuals ? visuals->Animations() : nullptr;
  auto critical = set ? set->CriticalAnimation() : nullptr;
  if (!critical)
    throw NullReferenceError("The skill action " + Id + " borrows the weapon's critical attack, and the weapon " +
                             weapon->DefinitionId.value_or("(none)") + " has no critical attack animation.");
  // Two calls with the same weapon return different objects, so the result cannot be compared by
  // pointer.
  return std::make_shared<AnimationDefinition>(*critical, *animation);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::GetAnimation(const Character* actor) const {
  // Without an actor a borrowed animation becomes null, while a step with its own animation still
  // gets it.
  return GetAnimation(actor ? actor->ItemForSlot(InventorySlot::MainHand) : nullptr);
}

double SkillActionDefinition::GetActionDelay(const Character* actor) const {
  auto animation = GetAnimation(actor);
  return animation ? animation->StartupTime : 0;
}

double SkillActionDefinition::GetCastTime(const Character* actor) const {
  auto animation = GetAnimation(actor);
  return animation ? animation->TotalTime : 0;
}

Common::RangeType SkillActionDefinition::GetRange(const Character* actor) const {
  // An explicit range wins over the actor's; without an actor Default is returned as it is.
  if (RangeType == Common::RangeType::Default && actor) return actor->AttackRange();
  return RangeType;
}

std::shared_ptr<ProjectileDefinition> SkillActionDefinition::GetProjectile(const Character* actor) const {
  // A step with an explicit range, such as Melee, ignores the actor's projectile and goes straight
  // to its own id.
  if (actor && RangeType == Common::RangeType::Default)
    if (auto own = actor->Projectile()) return own;
  if (!projectileId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->Projectiles, projectileId);
}

double SkillActionDefinition::ImpactDelayForTarget(const DungeonEntity* actor, const Character* target) const {
  // Returns before any projectile is looked up, so the speed check below cannot throw for an
  // absent target.
  if (!target) return 0;
  return ImpactDelayForLocation(actor, target->Position);
}

double SkillActionDefinition::ImpactDelayForLocation(const DungeonEntity* actor, Vector location) const {
  if (actor) {
    // GetProjectile accepts a null character, so a null from AsCharacter still leaves the step's
    // own projectile.
    if (auto projectile = GetProjectile(actor->AsCharacter())) {
      // Guards the division below; written as a negation, it also rejects a NaN speed.
      if (!(projectile->Speed > 0))
        throw InvalidOperationError("The projectile " + projectile->Id + " has no positive speed.");
      // A distance of 12 at speed 8 takes 1.5 seconds.
      return actor->Position.GetDistance(location) / projectile->Speed;
    }
  }
  // Also reached without an actor, even if the step names a projectile, since there is no starting
  // point to measure from.
  auto animation = TargetAnimation();
  return animation ? animation->StartupTime : 0;
}

// Takes the actor by reference, so the null-actor path of the member is not used through this
// link.
double Links::GetCastTime(const SkillActionDefinition& action, const Character& actor) {
  return action.GetCastTime(&actor);
}

}  // namespace Orrindel::Common
