/*
 * Resolves a look's optional animation set and projectile, where an absent id is a valid "none"
 * but an unknown one is an error.
 */
#include "common/data/item_visuals.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<AnimationSet> ItemVisuals::Animations() const {
  // Must come before the lookup, which throws.
  if (!animationSetId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->AnimationSets, animationSetId);
}

std::shared_ptr<ProjectileDefinition> ItemVisuals::Projectile() const {
  if (!projectileId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->Projectiles, projectileId);
}

}  // namespace Orrindel::Common
