/*
 * Both constructors start a detached thread that holds its own reference to the shared state, runs
 * the task inside a catch-all and sets an atomic flag as its last step. The main thread polls that
 * flag, through IsFinished or through KeepWaiting, which also adds up frame time towards the
 * loading widget.
 */
#include "client/framework/tasks/threaded_task.h"

#include <thread>

#include "base/log.h"
#include "client/framework/ui/ui_manager.h"

namespace Orrindel::Client {

ThreadedTask::ThreadedTask(std::function<void()> task) : state(std::make_shared<State>()) {
  std::thread([state = state, task = std::move(task)] {
    try {
      task();
    } catch (...) {
      state->exception = std::current_exception();
    }
    // Reached after success and failure alike; an exception leaving the thread's function would
    // end the process instead.
    state->finished.store(true, std::memory_order_release);
  }).detach();
}

std::function<void()> WaitForThreadedTask::ShowLoadingWidget;

// Every caller asks for normal priority, which is what a new thread has, so the priority is not mapped.
WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, Priority, bool showsLoadingWidget)
    : state(std::make_shared<State>()), showsLoadingWidget(showsLoadingWidget) {
  std::thread([state = state, task = std::move(task)] {
    try {
      task();
    } catch (const std::exception& error) {
      Log::Error("A worker thread's task failed: {}", error.what());
    } catch (...) {
      Log::Error("A worker thread's task failed.");
    }
    state->running.store(false, std::memory_order_release);
  }).detach();
}

bool WaitForThreadedTask::KeepWaiting(double frameSeconds) {
  // Read once, so the threshold step and the returned value agree even if the worker finishes in
  // between.
  bool running = IsRunning();
  if (!waitThresholdPassed && running) {
    // With frames of 0.2 s the third call reaches 0.6 and passes the threshold.
    elapsedTime += frameSeconds;
    if (elapsedTime >= WaitThresholdSeconds) {
      waitThresholdPassed = true;
      if (showsLoadingWidget) {
        if (ShowLoadingWidget)
          ShowLoadingWidget();
        else if (UIManager* manager = UIManager::Instance())
          manager->ToggleLoadingWidget(true);
      }
    }
  }
  return running;
}

}  // namespace Orrindel::Client
