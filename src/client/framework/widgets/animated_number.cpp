/*
 * Steps a float toward its target: SetValue fixes a signed rate, Update applies it and stops at
 * the target, and Complete settles the value and calls the delegate. After that Update does
 * nothing until SetValue brings a new target.
 */
#include "client/framework/widgets/animated_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orrindel::Client {

bool AnimatedNumber::Approximately(float a, float b) {
  // The fixed floor keeps the test usable near 0, where the relative tolerance shrinks to nothing.
  float scale = std::max({1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::epsilon()});
  return std::fabs(b - a) < scale;
}

void AnimatedNumber::SetValue(float value) {
  if (Approximately(value, target)) return;
  target = value;
  targetReached = false;
  float d = value - current;
  float magnitude = idealRate;
  // A rate of 0 gives no time to divide by: the ideal rate stands.
  if (!forceRate && idealRate != 0 && std::fabs(d) / idealRate < MinTime) magnitude = std::fabs(d) * 2;
  rate = std::copysign(std::fabs(magnitude), d);
}

void AnimatedNumber::Update(float dt) {
  if (targetReached) return;
  if (!Approximately(current, target)) {
    float step = rate * dt;
    // Cuts a step that would overshoot: with 2 left, a step of 4 becomes 2.
    if ((rate > 0 && current + step > target) || (rate < 0 && current + step < target)) step = target - current;
    current += step;
  }
  bool reached = Approximately(current, target) || (rate <= 0 && target >= current) || (rate > 0 && target <= current);
  if (reached) Complete();
}

void AnimatedNumber::Complete() {
  current = target;
  // Set before the delegate runs, so that a SetValue inside it can clear the flag and start a new
  // count.
  targetReached = true;
  if (reachTargetDelegate) reachTargetDelegate();
}

}  // namespace Orrindel::Client
