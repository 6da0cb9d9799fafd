/*
 * Turns the time spent enabled into the camera's Grey, and sets it to zero when disabled.
 */
#include "client/battle/effects/death_effect.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void DeathEffect::OnEnabled() { Apply(); }

// Once a frame, as the camera renders.
void DeathEffect::OnLateFrame() {
  // Time may overshoot by a frame: 2.1 seconds gives 1.05, which Apply clamps to 1.
  if (t < FullTime) t += static_cast<float>(GetClock().DeltaTime());
  Apply();
}

void DeathEffect::Apply() const {
  if (auto* camera = GetNode().Find<Platform::Camera>()) camera->Grey = std::clamp(EffectAmount(), 0.0f, 1.0f);
}

void DeathEffect::OnDisabled() {
  if (auto* camera = GetNode().Find<Platform::Camera>()) camera->Grey = 0;
}

}  // namespace Orrindel::Client
