// Taps that drive a reveal: the first tap on a card reveal plays it on ("tapped"), later taps fast-forward it;
// every tap on a chest animation sets "tapped" again. When the clip ends, its event calls AnimationComplete,
// which tells the nearest handler at or above the animation. One sits on each card reveal and each chest.
#pragma once

#include <tuple>

#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class ITappableAnimationHandler {
 public:
  virtual ~ITappableAnimationHandler() = default;
  virtual void OnAnimationComplete() = 0;
};

class TappableAnimation : public Platform::Component {
 public:
  static constexpr const char* CardAnimationController = "card_animation";
  static constexpr float FastForwardSpeed = 5;

  Platform::Handle<Platform::Animator> animator;
  static constexpr auto Fields() { return std::tuple{Field{"animator", &TappableAnimation::animator}}; }

  void OnTap();
  // Called by the clip's end event.
  void AnimationComplete();
  bool Tapped() const { return tapped; }

  // Calls OnAnimationComplete on the first live handler found from `node` upwards; false when there is none.
  static bool DeliverComplete(const Platform::Node& node);

 private:
  bool tapped = false;
};

// The root of the card reveal template: where the card goes, and the animator whose "rarity" picks the look.
class CardRevealAnimation : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> cardContainer;
  Platform::Handle<Platform::Animator> animator;
  static constexpr auto Fields() {
    using T = CardRevealAnimation;
    return std::tuple{Field{"cardContainer", &T::cardContainer}, Field{"animator", &T::animator}};
  }

  Platform::Node& CardContainer() const { return cardContainer ? *cardContainer : GetNode(); }
  void SetRarity(int rarity);
};

}  // namespace Orrindel::Client
