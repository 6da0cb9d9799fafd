// The brief darkening of the environment during big attacks: one per place, inactive between plays. Play shows
// it and runs its "screen_overlay_darken" animation, whose end calls Complete.
#pragma once

#include "platform/scene/component.h"

namespace Orrindel::Client {

class EnvironmentDarken : public Platform::Component {
 public:
  void Play();
  void Complete();
};

}  // namespace Orrindel::Client
