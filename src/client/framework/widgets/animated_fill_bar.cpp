/*
 * Moves a bar by a coroutine that interpolates currentValuef toward targetValue and redraws fill
 * and label at each step. SetValue sets the target and starts Animate; a wrap in loop mode is two
 * such counts, the second started by the end action of the first. Value() therefore gives the
 * target at once, and the old maximum during the first half of a wrap, while CurrentValue()
 * follows the display. Init has to come first, as Animate takes no steps on a bar without it and
 * goes straight to the end.
 */
#include "client/framework/widgets/animated_fill_bar.h"

#include <cmath>

#include "client/framework/audio/audio_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/framework/widgets/animated_value_math.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
constexpr double kStartDelay = 0.25;  // seconds before a count begins
constexpr double kStepSeconds = 0.05;
}  // namespace

void AnimatedFillBar::Init(int startingValue, int max, bool loop) {
  currentValuef = static_cast<float>(startingValue);
  targetValue = startingValue;
  maxValue = newMaxValue = max;
  alwaysLoop = loop;
  // The animator may be absent; Animate then leaves out the pulses and, with them, the sounds.
  animator = Platform::HandleOf(GetNode().Find<Platform::Animator>());
  Redraw();
  initialized = true;
}

int AnimatedFillBar::CurrentValue() const { return AnimatedValueMath::RoundToEven(currentValuef); }

// Nothing is redrawn here: the label shows a new maximum at the next Redraw.
void AnimatedFillBar::SetMaxValue(int value) {
  newMaxValue = value;
  if (!alwaysLoop) maxValue = value;
}

Platform::Color AnimatedFillBar::GetColor() const { return fillImage ? fillImage->Colour : Platform::Color{}; }
void AnimatedFillBar::SetColor(Platform::Color color) {
  if (fillImage) fillImage->Colour = color;
}

void AnimatedFillBar::SetTextDelegate(std::function<std::string(int)> format) {
  setTextDelegate = std::move(format);
  Redraw();
}

void AnimatedFillBar::SetValue(int value) {
  // Compared with the target, not with the shown value, so setting the value a count is already
  // heading for does not start another.
  if (value == targetValue) return;
  if (!IsLive()) {
    currentValuef = static_cast<float>(value);
    targetValue = value;
    Redraw();
    return;
  }
  // A lower value or a waiting maximum calls for a wrap. At 4 of 5, a new value of 2 counts from 4
  // to 5, drops to 0 and then counts from 0 to 2.
  if (alwaysLoop && (value < targetValue || maxValue != newMaxValue)) {
    // Up to the old maximum first, then round again from 0 on the new one.
    targetValue = maxValue;
    // The end action runs after waits, when the bar may be gone, so it holds a handle and tests it
    // first.
    auto self = Platform::HandleOf(this);
    StartRoutine(Animate([self, value] {
      if (!self) return;
      self->currentValuef = 0;
      self->targetValue = value;
      self->maxValue = self->newMaxValue;
      // The bar may have become inactive during the first count; it then takes the value without a
      // second count, and AnimationCompleteCallback is not called.
      if (self->IsLive()) {
        self->StartRoutine(self->Animate(self->AnimationCompleteCallback));
      } else {
        self->currentValuef = static_cast<float>(value);
        self->Redraw();
      }
    }));
    return;
  }
  targetValue = value;
  StartRoutine(Animate(AnimationCompleteCallback));
}

Platform::Routine AnimatedFillBar::Animate(std::function<void()> endAction) {
  co_await Platform::WaitForSeconds(kStartDelay);
  // Start and end are read after the delay, so a target set during it is the one counted to.
  const float start = currentValuef;
  const float end = static_cast<float>(targetValue);
  const double duration = AnimatedValueMath::FillBarDuration(start, end, maxValue);
  const double startTime = GetClock().Time();
  const double endTime = startTime + duration;
  int lastPulsed = CurrentValue();
  bool completionPlayed = false;
  double now = startTime;
  while (initialized && now <= endTime && !FinishAnimation) {
    // While a pulse is still playing, lastPulsed keeps its old value, so changes in that time lead
    // to one later pulse if the count is still running.
    if (animator && CurrentValue() != lastPulsed && !animator->IsInState("pulse") &&
        !animator->IsInState("pulse_reverse")) {
      bool rising = currentValuef < static_cast<float>(targetValue);
      animator->Play(rising ? "pulse" : "pulse_reverse");
      PlaySound(rising ? onPulsingAudioClip : onPulsingReverseAudioClip);
      // A count that starts at or above the maximum does not chime, and the flag limits any other
      // to one chime.
      if (!completionPlayed && start < static_cast<float>(maxValue) && static_cast<float>(maxValue) <= currentValuef) {
        PlaySound(onMaxValueAudioClip);
        completionPlayed = true;
      }
      lastPulsed = CurrentValue();
    }
    // The duration is at least 0.25 seconds, so this never divides by 0, and the loop condition
    // keeps t from passing 1.
    double t = (now - startTime) / (endTime - startTime);
    currentValuef = start + (end - start) * static_cast<float>(t);
    Redraw();
    now = GetClock().Time();
    co_await Platform::WaitForSeconds(kStepSeconds);
  }
  // The steps can stop short of the target, and FinishAnimation can end them early, so the value
  // is put exactly on it here. The end action must follow, because a wrap's action sets the value
  // back to 0.
  currentValuef = static_cast<float>(targetValue);
  Redraw();
  if (endAction) endAction();
}

int AnimatedFillBar::ReachedValue() const {
  // A rising count names a number once the fill has got there, a falling one until the fill has left it, so
  // that a label reading "2/2" always stands over a full bar.
  const auto target = static_cast<float>(targetValue);
  // Counting from 1 to 2, a fill at 1.9 still reads 1; counting from 2 to 1, a fill at 1.1 still
  // reads 2.
  if (currentValuef < target) return static_cast<int>(std::floor(currentValuef));
  if (currentValuef > target) return static_cast<int>(std::ceil(currentValuef));
  return targetValue;
}

void AnimatedFillBar::Redraw() {
  if (fillImage) fillImage->FillAmount = AnimatedValueMath::FillAmount(currentValuef, maxValue);
  if (valueLabel) {
    int shown = ReachedValue();
    valueLabel->SetText(setTextDelegate
                            ? setTextDelegate(shown)
                            : NumberExtensions::ToUIString(shown) + "/" + NumberExtensions::ToUIString(maxValue));
  }
}

void AnimatedFillBar::PlaySound(const std::string& id) const {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id, 0);
}

}  // namespace Orrindel::Client
