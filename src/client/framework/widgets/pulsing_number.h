// A counter label with an optional prefix and suffix that counts to a new number in steps, pulsing and ticking
// as it goes: the town's currencies, card quantities, the level-up splash. Placed in templates; its owner
// calls Init and then sets Value. An inactive counter keeps its old number until a change comes while active.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class PulsingNumber : public Platform::Component {
 public:
  static constexpr double MinDuration = 0.1, MaxDuration = 2.0;  // seconds

  Platform::Handle<Platform::Label> valueLabel;
  std::string onPulsingAudioClip = "sfx_ui_quest_progress";
  std::string onPulsingReverseAudioClip = "sfx_ui_quest_progress_reverse";

  static constexpr auto Fields() {
    using T = PulsingNumber;
    return std::tuple{Field{"valueLabel", &T::valueLabel}, Field{"onPulsingAudioClip", &T::onPulsingAudioClip},
                      Field{"onPulsingReverseAudioClip", &T::onPulsingReverseAudioClip}};
  }

  // `pulseInterval`: units counted per second.
  void Init(int startingValue, int pulseInterval);
  bool IsInitialized() const { return initialized; }

  int Value() const { return targetValue; }
  void SetValue(int value);
  int CurrentValue() const { return currentValue; }

  const std::string& PrefixText() const { return prefixText; }
  void SetPrefixText(std::string text);
  const std::string& SuffixText() const { return suffixText; }
  void SetSuffixText(std::string text);

  bool FinishAnimation = false;
  // Read when a count ends, so a callback set during the count still runs.
  std::function<void()> AnimationCompleteCallback;

 private:
  Platform::Routine Animate();
  void Redraw();

  Platform::Handle<Platform::Animator> animator;
  int targetValue = 0;
  int currentValue = 0;
  int pulseInterval = 1;
  bool initialized = false;
  std::string prefixText, suffixText;
};

}  // namespace Orrindel::Client
