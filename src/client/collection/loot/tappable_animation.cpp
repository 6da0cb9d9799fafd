/*
 * Turns taps into an animator trigger or a higher speed, and passes the end of a clip up the node
 * tree to a single handler.
 */
#include "client/collection/loot/tappable_animation.h"

#include "platform/scene/node.h"

namespace Orrindel::Client {

void TappableAnimation::OnTap() {
  if (!animator) return;
  if (tapped && animator->ControllerName() == CardAnimationController) {
    animator->SetSpeed(FastForwardSpeed);
    return;
  }
  animator->SetTrigger("tapped");
  tapped = true;
}

void TappableAnimation::AnimationComplete() { DeliverComplete(GetNode()); }

bool TappableAnimation::DeliverComplete(const Platform::Node& node) {
  for (const Platform::Node* at = &node; at; at = at->Parent()) {
    for (auto* component : at->FindAll<Platform::Component>()) {
      // The cast finds the interface on a component of whatever class. The walk ends at the first
      // live match, so handlers further up are not told.
      auto* handler = dynamic_cast<ITappableAnimationHandler*>(component);
      if (handler && component->IsLive()) {
        handler->OnAnimationComplete();
        return true;
      }
    }
  }
  return false;
}

void CardRevealAnimation::SetRarity(int rarity) {
  if (animator) animator->SetInteger("rarity", rarity);
}

}  // namespace Orrindel::Client
