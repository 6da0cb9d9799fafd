// A projectile in flight: a purely visual object that flies in a straight line at a constant speed and
// disappears on the frame it would reach its destination. The simulation decides when the hit lands; the
// launching view picks the speed that arrives then. On the projectile templates; the world's root owns it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Client {

class Projectile : public Platform::Component {
 public:
  // Places it at `initialPos`, turned along its path, to fly to `dest` at `v` world units per second.
  void Init(Platform::Vec3 initialPos, Platform::Vec3 dest, float v);

  Platform::Vec3 Destination() const { return destination; }
  float Velocity() const { return velocity; }

 protected:
  void OnFrame() override;

 private:
  Platform::Vec3 destination;
  float velocity = 0;
};

}  // namespace Orrindel::Client
