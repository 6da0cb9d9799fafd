// Timed waits as promises. The owner advances the timer once a frame; a wait resolves inside that call, on the
// first update at which its condition holds. A condition that throws rejects its wait.
#pragma once

#include <functional>
#include <list>

#include "base/promise.h"

namespace Orrindel {

class PromiseTimer {
 public:
  struct TimeData {
    double ElapsedTime = 0;  // seconds since the wait began
    double DeltaTime = 0;    // seconds of this update
    int ElapsedUpdates = 0;  // updates since the wait began
  };
  using Predicate = std::function<bool(const TimeData&)>;

  // Resolves on the first update at which `predicate` holds.
  Promise<void> WaitUntil(Predicate predicate);
  Promise<void> WaitUntil(std::function<bool()> predicate);
  // Resolves on the first update at which at least `seconds` have passed.
  Promise<void> WaitFor(double seconds);

  void Update(double deltaTime);
  size_t PendingCount() const { return waits.size(); }

 private:
  struct Wait {
    Predicate Condition;
    Promise<void> Done;
    TimeData Time;
  };
  std::list<Wait> waits;
};

}  // namespace Orrindel
