/*
 * Each way of waiting ends in the same push onto one list, and each update walks that list in the
 * order the waits were added. A wait keeps its own clock, which starts at zero when it is added.
 */
#include "base/promise_timer.h"

namespace Orrindel {

Promise<void> PromiseTimer::WaitUntil(Predicate predicate) {
  Promise<void> done;
  waits.push_back(Wait{std::move(predicate), done, {}});
  return done;
}

Promise<void> PromiseTimer::WaitUntil(std::function<bool()> predicate) {
  return WaitUntil(Predicate([predicate = std::move(predicate)](const TimeData&) { return predicate(); }));
}

Promise<void> PromiseTimer::WaitFor(double seconds) {
  // The clock is compared after it has advanced: with updates of 0.2 seconds, a wait of 0.5
  // resolves on the third. Even a wait of 0 needs one update.
  return WaitUntil(Predicate([seconds](const TimeData& t) { return t.ElapsedTime >= seconds; }));
}

void PromiseTimer::Update(double deltaTime) {
  // Waits added while this update runs are first checked on the next one.
  size_t toCheck = waits.size();
  for (auto it = waits.begin(); toCheck > 0; --toCheck) {
    it->Time.ElapsedTime += deltaTime;
    it->Time.DeltaTime = deltaTime;
    ++it->Time.ElapsedUpdates;
    bool finished = false;
    std::exception_ptr error;
    try {
      finished = it->Condition(it->Time);
    } catch (...) {
      error = std::current_exception();
    }
    if (!finished && !error) {
      ++it;
      continue;
    }
    // The promise is copied out and the entry erased before it settles, so code that runs on
    // settling no longer finds this wait counted and may add others. A list keeps the iterator
    // valid through such additions.
    Promise<void> done = it->Done;
    it = waits.erase(it);
    error ? done.Reject(error) : done.Resolve();
  }
}

}  // namespace Orrindel
