// A float that moves toward a target at a rate per second while its owner steps it each frame: health bars,
// the experience card, the arena's result counters. A small change still takes half a second unless the rate
// is forced. Not a component; its holder owns and steps it.
#pragma once

#include <functional>

namespace Orrindel::Client {

class AnimatedNumber {
 public:
  static constexpr float MinTime = 0.5f;  // seconds

  AnimatedNumber(int start, int rate) : AnimatedNumber(static_cast<float>(start), static_cast<float>(rate), false) {}
  AnimatedNumber(float start, float rate, bool forceRate, std::function<void()> reachTargetDelegate = {})
      : reachTargetDelegate(std::move(reachTargetDelegate)),
        idealRate(rate),
        forceRate(forceRate),
        target(start),
        current(start) {}

  float Value() const { return current; }
  // A new target; one approximately equal to the current target is ignored.
  void SetValue(float value);
  float Target() const { return target; }
  float Delta() const { return target - current; }
  int IntValue() const { return static_cast<int>(current); }  // toward zero
  int IntDelta() const { return static_cast<int>(target - current); }
  bool TargetReached() const { return targetReached; }

  void Update(float dt);
  void Complete();

  // Equal within about one millionth of the larger magnitude.
  static bool Approximately(float a, float b);

 private:
  std::function<void()> reachTargetDelegate;
  float idealRate;
  bool forceRate;
  float target;
  float current;
  float rate = 0;
  bool targetReached = false;
};

}  // namespace Orrindel::Client
