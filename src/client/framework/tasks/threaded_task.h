// Work handed to a worker thread, learnt of by polling once a frame; the main thread never blocks on it. Only
// the work's own result, a captured exception and the finished flag cross threads: the worker writes the
// first two and then sets the flag with release ordering, and the main thread reads them only after it has
// seen the flag with acquire ordering. The state is shared with the thread, so neither side outlives the other's
// memory: an abandoned task finishes on its own.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace Orrindel::Client {

// ThreadedTask: polled by a promise-timer predicate; keeps what the work threw for the main thread.
class ThreadedTask {
 public:
  explicit ThreadedTask(std::function<void()> task);
  bool IsFinished() const { return state->finished.load(std::memory_order_acquire); }
  // What the work threw, or null; read it only once IsFinished.
  std::exception_ptr Exception() const { return IsFinished() ? state->exception : nullptr; }

 private:
  struct State {
    std::atomic<bool> finished{false};
    std::exception_ptr exception;
  };
  std::shared_ptr<State> state;
};

// WaitForThreadedTask: a wait for a routine, which shows the loading widget once the work has taken half a
// second of frames. The work catches its own failures; anything it still throws is kept so as not to end the
// process, and the wait ends as usual. A wait for a background request shows no widget.
class WaitForThreadedTask {
 public:
  static constexpr double WaitThresholdSeconds = 0.5;
  enum class Priority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

  WaitForThreadedTask(std::function<void()> task, Priority priority = Priority::Normal, bool showsLoadingWidget = true);
  // Once a frame with the frame's duration: true while the work still runs.
  bool KeepWaiting(double frameSeconds);
  bool IsRunning() const { return state->running.load(std::memory_order_acquire); }
  bool WaitThresholdPassed() const { return waitThresholdPassed; }

  // Called once the threshold passes; the UI manager's ToggleLoadingWidget(true) unless set.
  static std::function<void()> ShowLoadingWidget;

 private:
  struct State {
    std::atomic<bool> running{true};
  };
  std::shared_ptr<State> state;
  double elapsedTime = 0;
  bool waitThresholdPassed = false;
  bool showsLoadingWidget;
};

// WaitForCallback: done once the call's completion has given its value (which may happen inside the call).
template <class TResult>
class WaitForCallback {
 public:
  explicit WaitForCallback(const std::function<void(std::function<void(TResult)>)>& callCallback)
      : outcome(std::make_shared<Outcome>()) {
    callCallback([outcome = outcome](TResult result) {
      outcome->Result = std::move(result);
      outcome->Done = true;
    });
  }
  bool KeepWaiting() const { return !outcome->Done; }
  const TResult& Result() const { return outcome->Result; }

 private:
  struct Outcome {
    bool Done = false;
    TResult Result{};
  };
  std::shared_ptr<Outcome> outcome;
};

}  // namespace Orrindel::Client
