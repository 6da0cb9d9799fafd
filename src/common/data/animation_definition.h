// An animation of the tuning's "Animations" sheet: the skeleton animation a character plays, the times that
// pace the simulation (an attack hits at StartupTime and occupies its user for TotalTime), and the visual and
// sound effects that go with it. Rows belong to their tuning document; a combined animation belongs to whoever
// asked for it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

// An effect asset spawned on a character. It has no equality of its own: the presentation counts overlays per
// object, so a record is shared by pointer and never copied.
struct VisualEffectDefinition {
  std::string Id;           // name of the effect asset
  std::string Attachment;   // attachment point on the character's rig
  bool IsDetached = false;  // once spawned it stays in the world, mirrored to the character's facing
  double Delay = 0;         // seconds after the animation or status starts

  static constexpr auto Fields() {
    using T = VisualEffectDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"Attachment", &T::Attachment}, Field{"IsDetached", &T::IsDetached},
                      Field{"Delay", &T::Delay}};
  }
};

struct SoundEffectDefinition {
  std::string Id;    // sound clip id
  double Delay = 0;  // seconds after the animation starts

  static constexpr auto Fields() {
    using T = SoundEffectDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"Delay", &T::Delay}};
  }
};

class AnimationDefinition {
 public:
  std::string Id;
  // As a skill step's caster animation: borrow the wielded weapon's critical attack for the skeleton animation
  // and the times, and add this row's effects and sounds.
  bool UseAttackAnimation = false;
  // Absent: the presentation only waits TotalTime before reporting the animation complete.
  std::optional<std::string> SkeletonAnimation;
  double StartupTime = 0;  // seconds from the start to the effect (the hit, the step's effect, the landing)
  double TotalTime = 0;    // seconds the animation occupies the character
  std::vector<std::shared_ptr<VisualEffectDefinition>> Effects;
  std::vector<SoundEffectDefinition> Sounds;
  bool ShakeScreen = false;
  double ShakeDelay = 0;  // seconds after the start
  bool DarkenEnvironment = false;
  double DarkenDelay = 0;  // seconds after the start

  AnimationDefinition() = default;
  // A skill step that borrows a weapon's attack: `borrowed` gives the skeleton animation and both times, the
  // effects and sounds of both play (the borrowed ones first), and the id is "borrowed::own". The shake and the
  // darkening of either start at once: neither source's delay is kept.
  AnimationDefinition(const AnimationDefinition& borrowed, const AnimationDefinition& own);
  AnimationDefinition(const AnimationDefinition&) = default;
  AnimationDefinition& operator=(const AnimationDefinition&) = default;

  static constexpr auto Fields() {
    using T = AnimationDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"UseAttackAnimation", &T::UseAttackAnimation},
                      Field{"SkeletonAnimation", &T::SkeletonAnimation},
                      Field{"StartupTime", &T::StartupTime},
                      Field{"TotalTime", &T::TotalTime},
                      Field{"Effects", &T::Effects},
                      Field{"Sounds", &T::Sounds},
                      Field{"ShakeScreen", &T::ShakeScreen},
                      Field{"ShakeDelay", &T::ShakeDelay},
                      Field{"DarkenEnvironment", &T::DarkenEnvironment},
                      Field{"DarkenDelay", &T::DarkenDelay}};
  }
};

}  // namespace Orrindel::Common
