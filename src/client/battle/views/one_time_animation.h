// A visual effect that plays once and removes itself: it ends when its rig clip completes, when its particles
// have died out, or when its keyframed animation has played past its end, and then settles its promise and
// destroys its node. Placed on the effect templates that animation definitions name.
#pragma once

#include "base/promise.h"
#include "platform/animation/animator.h"
#include "platform/graphics/particles.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

class OneTimeAnimation : public Platform::Component {
 public:
  // The promise that settles when the effect has played; the same one on every call.
  Promise<void> Init() const { return promise; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void End();

  Platform::Handle<Platform::Animator> animator;
  Platform::Handle<Platform::ParticleEmitter> particleComponent;
  Promise<void> promise;
  bool ended = false;
};

}  // namespace Orrindel::Client
