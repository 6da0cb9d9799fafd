/*
 * Switches the overlay's node on to play the darkening, and off again through Complete.
 */
#include "client/battle/effects/environment_darken.h"

#include "base/error.h"
#include "platform/animation/animator.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void EnvironmentDarken::Play() {
  // Complete leaves the node inactive, so a replay has to activate it before the animation starts.
  GetNode().SetActive(true);
  auto* animator = GetNode().Find<Platform::Animator>();
  if (!animator) throw NullReferenceError("EnvironmentDarken on " + GetNode().Path() + " needs an Animator.");
  animator->Play("screen_overlay_darken");
}

void EnvironmentDarken::Complete() { GetNode().SetActive(false); }

}  // namespace Orrindel::Client
