// An image that fades back and forth between two colours, alpha included, for as long as its node is active:
// a glowing frame, a blinking hint. The fades run in real time; the turns come every `duration` seconds of game
// time. Activating the node again starts over from the start colour.
#pragma once

#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace Orrindel::Client {

class UIImageColorPulse : public Platform::Component {
 public:
  float duration = 1;  // seconds per fade
  Platform::Color startColor{1, 1, 1, 1};
  Platform::Color endColor{1, 1, 1, 0};

  static constexpr auto Fields() {
    using T = UIImageColorPulse;
    return std::tuple{Field{"duration", &T::duration}, Field{"startColor", &T::startColor},
                      Field{"endColor", &T::endColor}};
  }

  // One turn: towards the end colour, or back to the start colour.
  void ToggleColor();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  Platform::Routine Pulse();

  Platform::Handle<Platform::Image> target;
  bool shouldFadeIn = true;
  Platform::Color fadeFrom, fadeTo;
  double fadeElapsed = 0, fadeLength = 0;  // real seconds
};

}  // namespace Orrindel::Client
