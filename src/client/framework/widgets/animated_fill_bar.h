// A progress bar with a "value/maximum" label that counts to a new value in short steps instead of jumping,
// pulsing and ticking on each change of the shown number, and chiming once when it crosses its maximum (quest
// progress, card levels, arena quests). In loop mode it wraps to 0 and fills again rather than going down.
// Placed in templates; its owner calls Init and then sets Value.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class AnimatedFillBar : public Platform::Component {
 public:
  static constexpr double MinDuration = 0.25, MaxDuration = 1.5;  // seconds
  static constexpr double NumPulsesPerBar = 4.0;

  Platform::Handle<Platform::Label> valueLabel;
  Platform::Handle<Platform::Image> fillImage;
  std::string onPulsingAudioClip = "sfx_ui_quest_progress";
  std::string onPulsingReverseAudioClip = "sfx_ui_quest_progress_reverse";
  std::string onMaxValueAudioClip = "sfx_ui_quest_complete";

  static constexpr auto Fields() {
    using T = AnimatedFillBar;
    return std::tuple{Field{"valueLabel", &T::valueLabel}, Field{"fillImage", &T::fillImage},
                      Field{"onPulsingAudioClip", &T::onPulsingAudioClip},
                      Field{"onPulsingReverseAudioClip", &T::onPulsingReverseAudioClip},
                      Field{"onMaxValueAudioClip", &T::onMaxValueAudioClip}};
  }

  // A maximum of -1 (and of 0, a level past the last one) draws the bar full.
  void Init(int startingValue, int maxValue, bool alwaysLoop = false);
  bool IsInitialized() const { return initialized; }

  int Value() const { return targetValue; }
  // Counts to the value; on an inactive bar it jumps there silently. A running count is not stopped.
  void SetValue(int value);
  // The shown value, halves to even.
  int CurrentValue() const;
  int MaxValue() const { return maxValue; }
  // In loop mode the new maximum waits for the next wrap.
  void SetMaxValue(int value);
  Platform::Color GetColor() const;
  void SetColor(Platform::Color color);
  // The label becomes `format` of the labelled value from now on.
  void SetTextDelegate(std::function<std::string(int)> format);

  // A running count jumps to its end at its next step when this is set.
  bool FinishAnimation = false;
  std::function<void()> AnimationCompleteCallback;

 private:
  Platform::Routine Animate(std::function<void()> endAction);
  void Redraw();
  // The whole number the fill has reached on its way to the target: what the label reads.
  int ReachedValue() const;
  void PlaySound(const std::string& id) const;

  Platform::Handle<Platform::Animator> animator;
  float currentValuef = 0;
  int targetValue = 0;
  int maxValue = 0;
  int newMaxValue = 0;
  bool alwaysLoop = false;
  bool initialized = false;
  std::function<std::string(int)> setTextDelegate;
};

}  // namespace Orrindel::Client
