/*
 * Builds one animation from a borrowed one and a row's own additions, copying the lists so that
 * neither source changes.
 */
#include "common/data/animation_definition.h"

#include <fmt/format.h>

namespace Orrindel::Common {

AnimationDefinition::AnimationDefinition(const AnimationDefinition& borrowed, const AnimationDefinition& own)
    : Id(fmt::format("{0}::{1}", borrowed.Id, own.Id)),
      SkeletonAnimation(borrowed.SkeletonAnimation),
      StartupTime(borrowed.StartupTime),
      TotalTime(borrowed.TotalTime),
      ShakeScreen(borrowed.ShakeScreen || own.ShakeScreen),
      DarkenEnvironment(borrowed.DarkenEnvironment || own.DarkenEnvironment) {
  // Copies the pointers only: the result shares its effect records with both sources.
  // UseAttackAnimation is not taken over and stays false.
  Effects = borrowed.Effects;
  Effects.insert(Effects.end(), own.Effects.begin(), own.Effects.end());
  Sounds = borrowed.Sounds;
  Sounds.insert(Sounds.end(), own.Sounds.begin(), own.Sounds.end());
}

}  // namespace Orrindel::Common
