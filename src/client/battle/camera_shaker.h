// Shakes the main camera for impacts: after every frame step, while a shake lasts, the camera is offset by a
// random amount on each axis. The offsets add up; the follow camera starts the next frame from there. One on
// the main camera of the world scene.
#pragma once

#include "platform/scene/component.h"

namespace Orrindel::Client {

class CameraShaker : public Platform::Component {
 public:
  // A shake in progress is replaced. Magnitude in world units, duration in seconds.
  void StartShake(float magnitude, float duration);
  float ShakeDuration() const { return shakeDuration; }

 protected:
  void OnLateFrame() override;

 private:
  float shakeMagnitude = 0;
  float shakeDuration = 0;
};

}  // namespace Orrindel::Client
