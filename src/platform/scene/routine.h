// Routines: work across frames inside a component, written as a coroutine that its component owns.
//
//   Routine Toast::ShowFor(double seconds) {
//     SetShown(true);
//     co_await WaitForSeconds(seconds);
//     SetShown(false);
//   }
//   ... StartRoutine(ShowFor(2));
//
// A routine may await WaitForSeconds (scaled time), WaitForRealSeconds, NextFrame, WaitUntil(condition), a
// Promise (giving its value, or throwing its rejection) and another Routine (which runs as a child and
// rethrows its failure). A step never resumes in the frame in which it suspended. What a routine throws and
// does not catch is logged and ends it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/promise.h"

namespace Orrindel::Platform {

using RoutineId = uint64_t;
struct RoutineRecord;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition, Child };
  Kind WaitKind = Kind::NextFrame;
  double Seconds = 0;
  std::function<bool()> Condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineRecord* Record = nullptr;  // set when the routine is started
    std::exception_ptr Error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    template <class A>
    decltype(auto) await_transform(A&& awaitable) {
      return std::forward<A>(awaitable);
    }
    template <class T>
    auto await_transform(Promise<T> promise);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  Handle Release() { return std::exchange(handle, {}); }

  // Awaiting a routine runs it as a child of the awaiting one, owned by the same component.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle parent);
  void await_resume();

 private:
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
  struct ChildOutcome {
    bool Finished = false;
    std::exception_ptr Error;
  };
  std::shared_ptr<ChildOutcome> child;
};

// The awaitable of the wait helpers.
struct RoutineAwait {
  RoutineWait Wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
};

inline RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame}}; }
inline RoutineAwait WaitForSeconds(double seconds) { return {{RoutineWait::Kind::ScaledSeconds, seconds}}; }
inline RoutineAwait WaitForRealSeconds(double seconds) { return {{RoutineWait::Kind::RealSeconds, seconds}}; }
inline RoutineAwait WaitUntil(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Condition, 0, std::move(condition)}};
}

// Awaits a promise: resumes on a later frame once it has settled.
template <class T>
struct PromiseAwait {
  Promise<T> Awaited;
  struct Outcome {
    bool Settled = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> Value;
    std::exception_ptr Error;
  };
  std::shared_ptr<Outcome> Result = std::make_shared<Outcome>();

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) {
    // The outcome is shared, so a routine that ends before the promise settles leaves nothing dangling.
    auto result = Result;
    if constexpr (std::is_void_v<T>) {
      Awaited.Then([result] { result->Settled = true; }).Catch([result](std::exception_ptr error) {
        result->Error = error;
        result->Settled = true;
      });
    } else {
      Awaited.Then([result](const T& value) { result->Value = value, result->Settled = true; })
          .Catch([result](std::exception_ptr error) {
            result->Error = error;
            result->Settled = true;
          });
    }
    RoutineAwait{{RoutineWait::Kind::Condition, 0, [result] { return result->Settled; }}}.await_suspend(routine);
  }
  auto await_resume() {
    if (Result->Error) std::rethrow_exception(Result->Error);
    if constexpr (!std::is_void_v<T>) return std::move(*Result->Value);
  }
};

template <class T>
auto Routine::promise_type::await_transform(Promise<T> promise) {
  return PromiseAwait<T>{std::move(promise)};
}

}  // namespace Orrindel::Platform
