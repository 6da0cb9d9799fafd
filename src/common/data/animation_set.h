// The animations of one character class or weapon, a row of the tuning's "Animation Sets" (the sheet key is its
// id): the standing and moving loops, the loops held under a status condition, and the ids of the spawn, attack,
// impact and death animations. The spawn and attack lists are resolved once and kept in the set.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "common/data/status_condition.h"

namespace Orrindel::Common {

class AnimationDefinition;

class AnimationSet {
 public:
  using AnimationList = std::vector<std::shared_ptr<AnimationDefinition>>;

  std::string Idle;        // looped while standing out of combat
  std::string CombatIdle;  // looped while standing in combat
  std::string Run;         // looped while moving out of combat
  std::string CombatRun;   // looped while moving in combat
  // Loops used while the character holds a condition, before the others; the Faint entry is the downed loop.
  OrderedMap<StatusCondition, std::string> ConditionIdles;
  OrderedMap<StatusCondition, std::string> ConditionRuns;

  const std::optional<std::vector<std::string>>& SpawnAnimationIds() const { return spawnAnimationIds; }
  const std::optional<std::string>& DefenderSpawnAnimationId() const { return defenderSpawnAnimationId; }
  const std::optional<std::vector<std::string>>& AttackAnimationIds() const { return attackAnimationIds; }
  const std::optional<std::string>& CriticalAnimationId() const { return criticalAnimationId; }
  const std::optional<std::string>& ImpactAnimationId() const { return impactAnimationId; }
  const std::optional<std::string>& CriticalImpactAnimationId() const { return criticalImpactAnimationId; }
  const std::optional<std::string>& DeathAnimationId() const { return deathAnimationId; }
  const std::optional<std::string>& CelebrateAnimationId() const { return celebrateAnimationId; }

  // The spawn animations in list order, resolved on the first call and kept; null without "Spawns". An id that
  // is not an animation throws, on every call.
  std::shared_ptr<const AnimationList> SpawnAnimations() const;
  // One spawn animation drawn uniformly at random; null when there is none.
  std::shared_ptr<AnimationDefinition> GetRandomSpawnAnimation() const;
  std::shared_ptr<const AnimationList> AttackAnimations() const;
  std::shared_ptr<AnimationDefinition> GetRandomAttackAnimation() const;

  // Quiet lookups in "Animations": null for an absent id or one that is not there.
  std::shared_ptr<AnimationDefinition> DefenderSpawnAnimation() const;
  std::shared_ptr<AnimationDefinition> CriticalAnimation() const;
  std::shared_ptr<AnimationDefinition> ImpactAnimation() const;
  std::shared_ptr<AnimationDefinition> CriticalImpactAnimation() const;
  std::shared_ptr<AnimationDefinition> DeathAnimation() const;
  std::shared_ptr<AnimationDefinition> CelebrateAnimation() const;

  static constexpr auto Fields() {
    using T = AnimationSet;
    return std::tuple{Field{"Idle", &T::Idle},
                      Field{"CombatIdle", &T::CombatIdle},
                      Field{"Run", &T::Run},
                      Field{"CombatRun", &T::CombatRun},
                      Field{"ConditionIdles", &T::ConditionIdles},
                      Field{"ConditionRuns", &T::ConditionRuns},
                      Field{"Spawns", &T::spawnAnimationIds},
                      Field{"DefenderSpawn", &T::defenderSpawnAnimationId},
                      Field{"Attacks", &T::attackAnimationIds},
                      Field{"CriticalAttack", &T::criticalAnimationId},
                      Field{"Impact", &T::impactAnimationId},
                      Field{"CriticalImpact", &T::criticalImpactAnimationId},
                      Field{"Death", &T::deathAnimationId},
                      Field{"Celebrate", &T::celebrateAnimationId}};
  }

 private:
  std::optional<std::vector<std::string>> spawnAnimationIds;
  std::optional<std::string> defenderSpawnAnimationId;
  std::optional<std::vector<std::string>> attackAnimationIds;
  std::optional<std::string> criticalAnimationId;
  std::optional<std::string> impactAnimationId;
  std::optional<std::string> criticalImpactAnimationId;
  std::optional<std::string> deathAnimationId;
  std::optional<std::string> celebrateAnimationId;

  // Complete lists only: a list that failed to resolve is not kept, so the failure repeats.
  mutable std::shared_ptr<const AnimationList> spawnAnimations;
  mutable std::shared_ptr<const AnimationList> attackAnimations;
};

}  // namespace Orrindel::Common
