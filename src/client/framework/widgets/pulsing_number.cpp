/*
 * Counts a label from its old number to a new one inside a coroutine. Init sets both numbers,
 * SetValue moves the target and starts Animate if the component is live, and Animate moves the
 * shown number towards it, with Redraw writing each step to the label.
 */
#include "client/framework/widgets/pulsing_number.h"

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

void PulsingNumber::Init(int startingValue, int interval) {
  currentValue = targetValue = startingValue;
  pulseInterval = interval;
  animator = Platform::HandleOf(GetNode().Find<Platform::Animator>());
  // The first text is the bare number; a prefix or suffix shows from the next redraw on.
  if (valueLabel) valueLabel->SetText(NumberExtensions::ToUIString(startingValue));
  initialized = true;
}

void PulsingNumber::SetValue(int value) {
  if (value == targetValue) return;
  targetValue = value;
  if (IsLive()) StartRoutine(Animate());
}

void PulsingNumber::SetPrefixText(std::string text) {
  prefixText = std::move(text);
  Redraw();
}

void PulsingNumber::SetSuffixText(std::string text) {
  suffixText = std::move(text);
  Redraw();
}

Platform::Routine PulsingNumber::Animate() {
  co_await Platform::WaitForSeconds(kStartDelay);
  // Start and end are read after the delay, so a target changed during that wait is the one
  // counted to.
  const double start = currentValue;
  const double end = targetValue;
  const double duration = AnimatedValueMath::NumberDuration(std::fabs(end - start), pulseInterval);
  const double startTime = GetClock().Time();
  const double endTime = startTime + duration;
  int lastPulsed = currentValue;
  double now = startTime;
  while (initialized && now <= endTime && !FinishAnimation) {
    // This looks at the number drawn by the previous step. While either pulse state still plays,
    // the sound is held back too, so fast counts do not stack pulses.
    if (animator && currentValue != lastPulsed && !animator->IsInState("pulse") &&
        !animator->IsInState("pulse_reverse")) {
      bool rising = targetValue >= currentValue;
      animator->Play(rising ? "pulse" : "pulse_reverse");
      if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(rising ? onPulsingAudioClip : onPulsingReverseAudioClip, 0);
      lastPulsed = currentValue;
    }
    // Counting from 10 to 30, half the duration gives t = 0.5 and shows 20; the first pass has t =
    // 0 and shows the start.
    double t = (now - startTime) / (endTime - startTime);
    currentValue = AnimatedValueMath::RoundToEven(start + (end - start) * t);
    Redraw();
    now = GetClock().Time();
    co_await Platform::WaitForSeconds(kStepSeconds);
  }
  // The last step usually falls short of t = 1, so the exact target is set here.
  currentValue = targetValue;
  Redraw();
  // The copy keeps the function alive if the callback replaces the member while running.
  if (auto complete = AnimationCompleteCallback) complete();
}

void PulsingNumber::Redraw() {
  if (valueLabel) valueLabel->SetText(prefixText + NumberExtensions::ToUIString(currentValue) + suffixText);
}

}  // namespace Orrindel::Client
