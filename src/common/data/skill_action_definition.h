// One step of a skill, a row of the tuning's "Skill Actions" sheet: what it may target and how far, whether it
// hits an area or a line, what it does to its targets (damage or healing, at once and over time, statuses,
// revival, threat), what it spawns, and the animations and projectile that show it and set its timing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/data/range_type.h"
#include "common/data/target_type.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/stat.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class AnimationDefinition;
class Character;
class CharacterDefinition;
class DungeonEntity;
class Item;
class ProjectileDefinition;
class SkillAreaDefinition;
class StatusEffectDefinition;

class SkillActionDefinition {
 public:
  using StatusList = std::vector<std::shared_ptr<StatusEffectDefinition>>;

  std::string Id;
  Common::TargetType TargetType{};
  // How a single target is chosen when the step needs one and has none.
  CharacterTargeting TargetPreference = CharacterTargeting::Nearest;
  Common::RangeType RangeType = Common::RangeType::Default;  // Default takes the user's attack range
  AOECenterType AOECenter = AOECenterType::Caster;
  // Radius of an area step, height of a line step and radius of the warning; 0 or less: no distance limit.
  double AOERange = 0;
  SkillType Type = SkillType::Damage;  // whether the potencies damage or heal
  bool ShowWarning = false;            // a warning of radius AOERange shows at the step's location for its cast time
  bool DropTarget = false;             // after the warning the user drops its target
  bool ReviveTarget = false;
  // The user's stat that multiplies the potencies and powers a spawned area. Arcane damage is a skill result
  // that is never missed, blocked or critical.
  Common::Stat PrimaryStat = Common::Stat::None;
  double Potency = 0;          // direct amount; 0: none
  double PeriodicPotency = 0;  // amount per tick over time; 0: none
  double Frequency = 0;        // seconds between two ticks
  // Seconds: length of the step's statuses, over-time effects and skill area (each times the caster's duration
  // multiplier) and the lifespan of a summon (not multiplied).
  double Duration = 0;
  // When set, the step's statuses end after StatusEventCount of these events on the target's own bus.
  std::optional<std::string> StatusExpireEvent;
  int StatusEventCount = 0;
  ThreatPriority Threat = ThreatPriority::None;  // put by the user on each target; None: no threat
  bool HasMovement = false;                      // the user is placed beside its first target; it must be able to walk

  const std::optional<std::vector<std::string>>& StatusEffectIds() const { return statusEffectIds; }
  const std::optional<std::string>& AreaId() const { return areaId; }
  const std::optional<std::string>& SummonId() const { return summonId; }
  const std::optional<std::string>& AnimationId() const { return animationId; }
  const std::optional<std::string>& TargetAnimationId() const { return targetAnimationId; }
  const std::optional<std::string>& ImpactAnimationId() const { return impactAnimationId; }
  const std::optional<std::string>& ProjectileId() const { return projectileId; }

  // The statuses put on each target, resolved on the first call and kept; null without "statusEffects". An id
  // that is not a status throws the sheet's key-not-found error, on every call.
  std::shared_ptr<const StatusList> StatusEffects() const;
  std::shared_ptr<SkillAreaDefinition> SkillArea() const;  // quiet lookup in "Skill Areas"
  // Quiet lookup in "Ally Definitions", then in "Monster Definitions".
  std::shared_ptr<CharacterDefinition> Summon() const;
  // Shown on each target; its startup time is the delay to impact of a step without projectile.
  std::shared_ptr<AnimationDefinition> TargetAnimation() const;
  // Shown on each target at impact, also when the target resists.
  std::shared_ptr<AnimationDefinition> ImpactAnimation() const;

  // The user's animation for the step. A caster animation that borrows the weapon's attack gives a new
  // combined animation on every call (null without a weapon); a weapon whose visuals have no critical attack
  // animation throws NullReferenceError. An unknown caster animation throws the tuning's not-found error.
  std::shared_ptr<AnimationDefinition> GetAnimation(const std::shared_ptr<Item>& weapon) const;
  // The same for the weapon in the actor's main hand; no weapon for an absent actor.
  std::shared_ptr<AnimationDefinition> GetAnimation(const Character* actor) const;
  // Seconds from the start of the step to its effect, and that the step occupies the user; 0 without animation.
  double GetActionDelay(const Character* actor) const;
  double GetCastTime(const Character* actor) const;
  // RangeType; with Default and an actor, the actor's attack range.
  Common::RangeType GetRange(const Character* actor) const;
  // A Default-range step shoots the actor's own projectile when it has one; otherwise the step's own (quiet
  // lookup in "Projectiles").
  std::shared_ptr<ProjectileDefinition> GetProjectile(const Character* actor) const;
  // Seconds from the step's effect to its impact on the target where it stands now; 0 without a target.
  double ImpactDelayForTarget(const DungeonEntity* actor, const Character* target) const;
  // With a projectile, its flight from the actor to the location; otherwise the target animation's startup
  // time. An acting skill area has no projectile of its own, so only the step's counts. A projectile without a
  // positive speed throws InvalidOperationError.
  double ImpactDelayForLocation(const DungeonEntity* actor, Vector location) const;

  static constexpr auto Fields() {
    using T = SkillActionDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"TargetType", &T::TargetType},
                      Field{"TargetPreference", &T::TargetPreference},
                      Field{"RangeType", &T::RangeType},
                      Field{"AOECenter", &T::AOECenter},
                      Field{"AOERange", &T::AOERange},
                      Field{"Type", &T::Type},
                      Field{"ShowWarning", &T::ShowWarning},
                      Field{"DropTarget", &T::DropTarget},
                      Field{"ReviveTarget", &T::ReviveTarget},
                      Field{"PrimaryStat", &T::PrimaryStat},
                      Field{"Potency", &T::Potency},
                      Field{"PeriodicPotency", &T::PeriodicPotency},
                      Field{"Frequency", &T::Frequency},
                      Field{"Duration", &T::Duration},
                      Field{"StatusExpireEvent", &T::StatusExpireEvent},
                      Field{"StatusEventCount", &T::StatusEventCount},
                      Field{"Threat", &T::Threat},
                      Field{"statusEffects", &T::statusEffectIds},
                      Field{"area", &T::areaId},
                      Field{"summon", &T::summonId},
                      Field{"CasterAnimation", &T::animationId},
                      Field{"HasMovement", &T::HasMovement},
                      Field{"TargetAnimation", &T::targetAnimationId},
                      Field{"ImpactAnimation", &T::impactAnimationId},
                      Field{"Projectile", &T::projectileId}};
  }

 private:
  std::optional<std::vector<std::string>> statusEffectIds;
  std::optional<std::string> areaId;
  std::optional<std::string> summonId;
  std::optional<std::string> animationId;
  std::optional<std::string> targetAnimationId;
  std::optional<std::string> impactAnimationId;
  std::optional<std::string> projectileId;
  mutable std::shared_ptr<const StatusList> statusEffects;  // complete lists only
};

}  // namespace Orrindel::Common
