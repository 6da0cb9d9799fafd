/*
 * Turns the ids held by an animation set into animations of the current tuning. The spawn and
 * attack lists go through Resolve, which fills the set's mutable cache on first use, and the
 * random getters draw from those lists. The single animations go through Find, which looks the id
 * up again on every call and keeps nothing.
 */
#include "common/data/animation_set.h"

#include "common/data/animation_definition.h"
#include "common/data/definition_lists.h"
#include "common/foundation/random_utils.h"

namespace Orrindel::Common {
namespace {

std::shared_ptr<const AnimationSet::AnimationList> Resolve(const std::optional<std::vector<std::string>>& ids,
                                                           std::shared_ptr<const AnimationSet::AnimationList>& cache) {
  // The cache is the set's own member, assigned only after IndexEach returns, so a throw leaves it
  // null and the next call tries again. Once filled, it is returned without consulting the tuning,
  // even if the current one has changed.
  if (!cache && ids) cache = IndexEach(Tuning::Current()->AnimationDefinitions, *ids);
  return cache;
}

std::shared_ptr<AnimationDefinition> PickOne(const std::shared_ptr<const AnimationSet::AnimationList>& list) {
  // A set without the id list has a null list, which must not be dereferenced.
  return list ? RandomUtils::RandomItem(*list) : nullptr;
}

std::shared_ptr<AnimationDefinition> Find(const std::optional<std::string>& id) {
  if (!id) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationDefinitions, id);
}

}  // namespace

std::shared_ptr<const AnimationSet::AnimationList> AnimationSet::SpawnAnimations() const {
  return Resolve(spawnAnimationIds, spawnAnimations);
}

std::shared_ptr<AnimationDefinition> AnimationSet::GetRandomSpawnAnimation() const {
  return PickOne(SpawnAnimations());
}

std::shared_ptr<const AnimationSet::AnimationList> AnimationSet::AttackAnimations() const {
  return Resolve(attackAnimationIds, attackAnimations);
}

std::shared_ptr<AnimationDefinition> AnimationSet::GetRandomAttackAnimation() const {
  return PickOne(AttackAnimations());
}

std::shared_ptr<AnimationDefinition> AnimationSet::DefenderSpawnAnimation() const {
  return Find(defenderSpawnAnimationId);
}
std::shared_ptr<AnimationDefinition> AnimationSet::CriticalAnimation() const { return Find(criticalAnimationId); }
std::shared_ptr<AnimationDefinition> AnimationSet::ImpactAnimation() const { return Find(impactAnimationId); }
std::shared_ptr<AnimationDefinition> AnimationSet::CriticalImpactAnimation() const {
  return Find(criticalImpactAnimationId);
}
std::shared_ptr<AnimationDefinition> AnimationSet::DeathAnimation() const { return Find(deathAnimationId); }
std::shared_ptr<AnimationDefinition> AnimationSet::CelebrateAnimation() const { return Find(celebrateAnimationId); }

}  // namespace Orrindel::Common
