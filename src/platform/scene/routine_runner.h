// Runs the routines of one scene. Each record belongs to a component; the scene stops a component's routines
// when its node is deactivated or it is destroyed. Coroutine frames are destroyed here and nowhere else.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/routine.h"

namespace Orrindel::Platform {

class Component;
class RoutineRunner;

struct RoutineRecord {
  RoutineId Id = 0;
  RoutineId Parent = 0;  // the routine that awaits this one, or 0
  Component* Owner = nullptr;
  RoutineRunner* Runner = nullptr;
  Routine::Handle Coroutine;
  RoutineWait Wait;
  double Until = 0;  // for timed waits, on the clock the wait counts
  uint64_t SuspendedFrame = 0;
  bool Running = false;
  bool Ended = false;
  std::function<void(std::exception_ptr)> OnEnded;  // for a child: tells its parent
};

class RoutineRunner {
 public:
  explicit RoutineRunner(const Clock& clock) : clock(clock) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Takes the coroutine and runs its first step now.
  RoutineId Start(Component* owner, Routine::Handle coroutine, RoutineId parent = 0,
                  std::function<void(std::exception_ptr)> onEnded = {});
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  // Resumes every routine whose wait is over and that did not suspend in this frame.
  void Step();
  size_t Count() const;

  const Clock& GetClock() const { return clock; }
  void Suspend(RoutineRecord& record, RoutineWait wait);

 private:
  void Resume(RoutineRecord& record);
  bool IsReady(RoutineRecord& record);
  void End(RoutineRecord& record, std::exception_ptr error);
  void Kill(RoutineRecord& record);
  void Sweep();

  const Clock& clock;
  std::vector<std::unique_ptr<RoutineRecord>> records;
  RoutineId nextId = 1;
  int stepping = 0;
};

}  // namespace Orrindel::Platform
