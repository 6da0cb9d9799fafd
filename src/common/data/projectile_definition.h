// A projectile of the tuning's "Projectiles" sheet: the asset a ranged attack or skill step shoots and how fast
// it flies, which sets the delay until it lands.
#pragma once

#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class ProjectileDefinition {
 public:
  std::string Id;
  std::string Asset;       // asset spawned for the projectile
  std::string Attachment;  // attachment point of the shooter's rig it leaves from
  double Speed = 0;        // world units per second

  static constexpr auto Fields() {
    using T = ProjectileDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"Asset", &T::Asset}, Field{"Attachment", &T::Attachment},
                      Field{"Speed", &T::Speed}};
  }
};

}  // namespace Orrindel::Common
