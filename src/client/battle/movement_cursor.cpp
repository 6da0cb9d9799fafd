/*
 * Holds the cursor's authored animation back until a walk command asks for it. TakeAnimation runs
 * once, remembers the animation's name and silences the rig or the animator; PlayAnimation then
 * starts that name again at the given position. Both look for a rig first and fall back to the
 * animator.
 */
#include "client/battle/movement_cursor.h"

#include "platform/animation/animator.h"
#include "platform/animation/rig_tracks.h"
#include "platform/animation/rig_view.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

// The cursor is authored either as a rig with one animation, or as keyframed motion of its node.
void MovementCursor::TakeAnimation() {
  if (started) return;
  started = true;
  // Nothing shows until the first play.
  if (auto* rig = GetNode().FindDown<Platform::RigView>(true); rig && rig->HasRig()) {
    animationName = rig->Animation;
    rig->Tracks().Clear(0);
  } else if (auto* animator = GetNode().Find<Platform::Animator>()) {
    animationName = animator->StateName();
    animator->SetEnabled(false);
    for (Platform::Node* child : GetNode().Children()) child->SetActive(false);
  }
}

void MovementCursor::OnFirstFrame() { TakeAnimation(); }

void MovementCursor::PlayAnimation(Platform::Vec3 position) {
  // A play can come before the first frame. Taking the animation here sets started, so that
  // OnFirstFrame does not then silence the play that has just begun.
  TakeAnimation();
  GetNode().SetPosition(position);
  if (animationName.empty()) return;
  if (auto* rig = GetNode().FindDown<Platform::RigView>(true); rig && rig->HasRig()) {
    rig->Tracks().Set(0, animationName, false);
    // The step of zero seconds applies the first pose now instead of at the next update.
    rig->Advance(0);
  } else if (auto* animator = GetNode().Find<Platform::Animator>()) {
    // TakeAnimation switched the children off, so they have to be shown again before the animator
    // plays.
    for (Platform::Node* child : GetNode().Children()) child->SetActive(true);
    animator->SetEnabled(true);
    animator->Play(animationName, 0);
    animator->Step(0);
  }
}

void MovementCursor::Destroy() { GetNode().Destroy(); }

}  // namespace Orrindel::Client
