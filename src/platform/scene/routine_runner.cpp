/*
 * Drives coroutines one step at a time. Start stores a record and resumes it; the step runs until
 * a co_await reaches Suspend, which notes the wait and the frame, and Step later resumes the
 * records whose wait is over. An awaited routine gets a record of its own, tied to its parent by
 * id and by a shared outcome that the parent's wait polls. Ending has two stages: Kill destroys
 * the frame, and Sweep erases the record once no pass over the list is under way.
 */
#include "platform/scene/routine_runner.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/hook_guard.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {

RoutineRunner::~RoutineRunner() {
  for (auto& record : records)
    if (record->Coroutine) record->Coroutine.destroy();
}

RoutineId RoutineRunner::Start(Component* owner, Routine::Handle coroutine, RoutineId parent,
                               std::function<void(std::exception_ptr)> onEnded) {
  auto record = std::make_unique<RoutineRecord>();
  record->Id = nextId++;
  record->Parent = parent;
  record->Owner = owner;
  record->Runner = this;
  record->Coroutine = coroutine;
  record->OnEnded = std::move(onEnded);
  // Must be set before the first step, because a co_await in it finds the runner through this
  // pointer.
  coroutine.promise().Record = record.get();
  // Stays valid if the first step starts more routines: a growing vector moves the owning
  // pointers, not the records.
  RoutineRecord& started = *record;
  records.push_back(std::move(record));
  Resume(started);
  return started.Id;
}

void RoutineRunner::Suspend(RoutineRecord& record, RoutineWait wait) {
  record.SuspendedFrame = clock.FrameCount();
  // At scaled time 10, a wait of 2 gives 12, and the first step at or past 12 resumes it.
  if (wait.WaitKind == RoutineWait::Kind::ScaledSeconds) record.Until = clock.Time() + wait.Seconds;
  if (wait.WaitKind == RoutineWait::Kind::RealSeconds) record.Until = clock.RealTime() + wait.Seconds;
  record.Wait = std::move(wait);
}

void RoutineRunner::Resume(RoutineRecord& record) {
  // While this is set, Kill only marks the record, since a frame must not be destroyed while it
  // executes; the check after resume then finishes the job.
  record.Running = true;
  record.Coroutine.resume();
  record.Running = false;
  if (record.Ended) {
    Kill(record);  // stopped from inside its own step
  } else if (record.Coroutine.done()) {
    End(record, record.Coroutine.promise().Error);
  }
}

bool RoutineRunner::IsReady(RoutineRecord& record) {
  switch (record.Wait.WaitKind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledSeconds: return clock.Time() >= record.Until;
    case RoutineWait::Kind::RealSeconds: return clock.RealTime() >= record.Until;
    case RoutineWait::Kind::Condition:
    case RoutineWait::Kind::Child: return record.Wait.Condition && record.Wait.Condition();
  }
  return true;
}

void RoutineRunner::End(RoutineRecord& record, std::exception_ptr error) {
  record.Ended = true;
  auto onEnded = std::move(record.OnEnded);
  if (onEnded) {
    // A child's error goes to its parent instead of the log; only a routine without a callback
    // logs here.
    onEnded(error);
  } else if (error) {
    LogHookFailure("routine", record.Owner, error);
  }
  Kill(record);
}

void RoutineRunner::Kill(RoutineRecord& record) {
  record.Ended = true;
  if (record.Coroutine && !record.Running) {
    // The handle is emptied first, because destroying the frame runs destructors of its locals,
    // which may call back into the runner.
    auto coroutine = std::exchange(record.Coroutine, {});
    coroutine.destroy();
  }
}

void RoutineRunner::Stop(RoutineId id) {
  // Holds off Sweep in the nested calls, which would shift the indexes in use here. If 5 awaits 6
  // and 6 awaits 7, Stop(5) reaches all three and sweeps once.
  ++stepping;
  for (size_t i = 0; i < records.size(); ++i) {
    RoutineRecord& record = *records[i];
    if (record.Ended) continue;
    if (record.Id == id) {
      record.Ended = true;
      Kill(record);
      // Its children go with it; they were started after it, so they come later in the list.
      for (size_t j = i + 1; j < records.size(); ++j)
        if (records[j]->Parent == id && !records[j]->Ended) Stop(records[j]->Id);
      break;
    }
  }
  if (--stepping == 0) Sweep();
}

// A child is started with its parent's owner, so matching the owner finds children without
// following Parent.
void RoutineRunner::StopAll(const Component* owner) {
  ++stepping;
  for (auto& record : records)
    if (record->Owner == owner && !record->Ended) Kill(*record);
  if (--stepping == 0) Sweep();
}

void RoutineRunner::Step() {
  ++stepping;
  // Routines started during this step wait for the next frame.
  size_t count = records.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRecord& record = *records[i];
    // A routine suspended in frame 7 is passed over while the count is 7 and considered from 8 on,
    // even if its wait was for 0 seconds.
    if (record.Ended || record.Running || record.SuspendedFrame >= clock.FrameCount()) continue;
    bool ready = false;
    try {
      ready = IsReady(record);
    } catch (...) {
      // A condition that throws ends the routine from outside; the routine itself gets no chance
      // to catch it.
      End(record, std::current_exception());
      continue;
    }
    if (ready) Resume(record);
  }
  --stepping;
  if (stepping == 0) Sweep();
}

void RoutineRunner::Sweep() {
  // An ended record that still has its coroutine is inside its own step, and Resume will use it
  // again.
  std::erase_if(records, [](const std::unique_ptr<RoutineRecord>& r) { return r->Ended && !r->Coroutine; });
}

size_t RoutineRunner::Count() const {
  return static_cast<size_t>(std::count_if(records.begin(), records.end(), [](auto& r) { return !r->Ended; }));
}

void RoutineAwait::await_suspend(Routine::Handle routine) {
  RoutineRecord* record = routine.promise().Record;
  record->Runner->Suspend(*record, std::move(Wait));
}

void Routine::await_suspend(Handle parent) {
  RoutineRecord* record = parent.promise().Record;
  child = std::make_shared<ChildOutcome>();
  auto outcome = child;
  RoutineRunner* runner = record->Runner;
  Component* owner = record->Owner;
  RoutineId parentId = record->Id;
  runner->Suspend(*record, {RoutineWait::Kind::Child, 0, [outcome] { return outcome->Finished; }});
  // Release hands the frame to the runner, so this object's destructor will not destroy it too.
  // The child may finish within this call; the parent still resumes on a later frame.
  runner->Start(owner, Release(), parentId, [outcome](std::exception_ptr error) {
    outcome->Error = error;
    outcome->Finished = true;
  });
}

void Routine::await_resume() {
  // Throws at the parent's co_await; if uncaught there, the error ends the parent and passes up in
  // the same way.
  if (child && child->Error) std::rethrow_exception(child->Error);
}

}  // namespace Orrindel::Platform
