/*
 * Finds out on the first frame how the effect can end, then leads every signal into End. A rig
 * reports completion by event, while particles and the keyframed animation are polled each frame.
 * Particles are looked for only without a rig, and once found they decide alone, even beside an
 * animator.
 */
#include "client/battle/views/one_time_animation.h"

#include "platform/animation/rig_view.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void OneTimeAnimation::OnFirstFrame() {
  // On the first frame, when every component of the effect's template has been set up.
  animator = Platform::HandleOf(GetNode().Find<Platform::Animator>());
  if (auto* rig = GetNode().Find<Platform::RigView>(); rig && rig->HasRig()) {
    rig->Tracks().Completed.Add(
        Delegate<Platform::RigTrackEntry&>::Of(this, [self = Platform::HandleOf(this)](Platform::RigTrackEntry&) {
          if (self) self->End();
        }));
  } else {
    particleComponent = Platform::HandleOf(GetNode().Find<Platform::ParticleEmitter>());
  }
}

void OneTimeAnimation::OnFrame() {
  if (Platform::ParticleEmitter* particles = particleComponent.Get()) {
    if (!particles->Playing() && particles->Alive() == 0) End();
    return;
  }
  if (Platform::Animator* keyframed = animator.Get(); keyframed && keyframed->NormalizedTime() > 1) End();
}

void OneTimeAnimation::End() {
  if (ended) return;
  // Set before the promise settles, so a handler that leads back here, or a second signal, cannot
  // end the effect twice.
  ended = true;
  if (!promise.IsResolved() && !promise.IsRejected()) promise.Resolve();
  GetNode().Destroy();
}

}  // namespace Orrindel::Client
