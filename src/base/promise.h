// Promises for work that spans frames: handshakes, loading, popups that return a choice, animations. They run on
// the main thread. A continuation added to a settled promise runs at once; otherwise it runs when the promise
// settles, inside the call that settles it. A rejection carries an exception; one that reaches a promise that
// nobody continues (or a Done without an error handler) is reported to the unhandled-rejection handler with the
// promise's id and name.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Orrindel {

template <class T = void>
class Promise;

namespace detail {

template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {};

struct PromiseRegistry {
  using Handler = std::function<void(uint64_t id, const std::string& name, std::exception_ptr error)>;
  static uint64_t NextId();
  static void ReportUnhandled(uint64_t id, const std::string& name, std::exception_ptr error);
  static void SetHandler(Handler handler);
};

template <class T>
using StoredValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct PromiseState {
  enum class Status { Pending, Resolved, Rejected } status = Status::Pending;
  std::optional<StoredValue<T>> value;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  uint64_t id = PromiseRegistry::NextId();
  std::string name;
  bool observed = false;  // someone continues this promise, so its rejection is theirs to handle

  ~PromiseState() {
    if (status == Status::Rejected && !observed) PromiseRegistry::ReportUnhandled(id, name, error);
  }

  void Settle() {
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& continuation : pending) continuation();
  }
};

// Calls fn with the value (or nothing for void) and returns what it returns.
template <class T, class F>
decltype(auto) CallWith(F& fn, PromiseState<T>& state) {
  if constexpr (std::is_void_v<T>)
    return fn();
  else
    return fn(*state.value);
}

template <class T, class F>
struct InvokeWith {
  using Type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct InvokeWith<void, F> {
  using Type = std::invoke_result_t<F&>;
};

template <class T, class F>
struct ThenResult {
  using Raw = typename InvokeWith<T, F>::Type;
  using Type = std::conditional_t<IsPromise<Raw>::value, Raw, Promise<Raw>>;
};

}  // namespace detail

template <class T>
class Promise {
 public:
  using ValueType = T;
  using State = detail::PromiseState<T>;
  using Status = typename State::Status;

  Promise() : state(std::make_shared<State>()) {}

  template <class U = T>
  requires(!std::is_void_v<U>) static Promise Resolved(U value) {
    Promise p;
    p.Resolve(std::move(value));
    return p;
  }
  static Promise Resolved() requires std::is_void_v<T> {
    Promise p;
    p.Resolve();
    return p;
  }
  static Promise Rejected(std::exception_ptr error) {
    Promise p;
    p.Reject(std::move(error));
    return p;
  }
  template <class E>
  static Promise Rejected(E error) {
    return Rejected(std::make_exception_ptr(std::move(error)));
  }

  // Settling a promise twice is a fault of the caller; the second call is ignored.
  template <class U = T>
  requires(!std::is_void_v<U>) void Resolve(U value) const {
    if (state->status != Status::Pending) return;
    state->value.emplace(std::move(value));
    state->status = Status::Resolved;
    Settle();
  }
  void Resolve() const requires std::is_void_v<T> {
    if (state->status != Status::Pending) return;
    state->value.emplace();
    state->status = Status::Resolved;
    Settle();
  }
  void Reject(std::exception_ptr error) const {
    if (state->status != Status::Pending) return;
    state->error = std::move(error);
    state->status = Status::Rejected;
    Settle();
  }

  bool IsPending() const { return state->status == Status::Pending; }
  bool IsResolved() const { return state->status == Status::Resolved; }
  bool IsRejected() const { return state->status == Status::Rejected; }
  uint64_t Id() const { return state->id; }
  const std::string& Name() const { return state->name; }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; the analyser misses the move in a template.
  Promise WithName(std::string name) const {
    state->name = std::move(name);
    return *this;
  }

  // Runs `fn` with the value once resolved. `fn` may return a value, nothing, or another promise, which the
  // result then follows. A rejection, or an exception thrown by `fn`, rejects the result.
  template <class F>
  auto Then(F fn) const -> typename detail::ThenResult<T, F>::Type {
    using Result = typename detail::ThenResult<T, F>::Type;
    Result next;
    Observe([source = state.get(), next, fn = std::move(fn)]() mutable {
      if (source->status == Status::Rejected) return next.Reject(source->error);
      try {
        using Raw = typename detail::ThenResult<T, F>::Raw;
        if constexpr (detail::IsPromise<Raw>::value) {
          detail::CallWith<T>(fn, *source).Forward(next);
        } else if constexpr (std::is_void_v<Raw>) {
          detail::CallWith<T>(fn, *source);
          next.Resolve();
        } else {
          next.Resolve(detail::CallWith<T>(fn, *source));
        }
      } catch (...) {
        next.Reject(std::current_exception());
      }
    });
    return next;
  }

  // Handles a rejection. The result resolves once this promise resolves or `fn` has handled its rejection;
  // an exception thrown by `fn` rejects the result.
  template <class F>
  Promise<void> Catch(F fn) const {
    Promise<void> next;
    Observe([source = state.get(), next, fn = std::move(fn)]() mutable {
      if (source->status == Status::Resolved) return next.Resolve();
      try {
        fn(source->error);
        next.Resolve();
      } catch (...) {
        next.Reject(std::current_exception());
      }
    });
    return next;
  }

  // Runs `fn` however this promise settles; the result settles as this one did.
  template <class F>
  Promise Finally(F fn) const {
    Promise next;
    Observe([source = state.get(), next, fn = std::move(fn)]() mutable {
      try {
        fn();
      } catch (...) {
        return next.Reject(std::current_exception());
      }
      source->status == Status::Rejected ? next.Reject(source->error) : next.ForwardValue(*source);
    });
    return next;
  }

  // Ends a chain. A rejection that reaches it without `onRejected` is reported as unhandled.
  template <class F>
  void Done(F onResolved) const {
    Observe([source = state.get(), fn = std::move(onResolved)]() mutable {
      if (source->status == Status::Rejected)
        return detail::PromiseRegistry::ReportUnhandled(source->id, source->name, source->error);
      try {
        detail::CallWith<T>(fn, *source);
      } catch (...) {
        detail::PromiseRegistry::ReportUnhandled(source->id, source->name, std::current_exception());
      }
    });
  }
  void Done() const {
    Observe([source = state.get()] {
      if (source->status == Status::Rejected)
        detail::PromiseRegistry::ReportUnhandled(source->id, source->name, source->error);
    });
  }
  template <class F, class G>
  void Done(F onResolved, G onRejected) const {
    Then(std::move(onResolved)).Catch(std::move(onRejected)).Done();
  }

  // Settles `other` as this one settles.
  void Forward(const Promise& other) const {
    Observe([source = state.get(), other] {
      source->status == Status::Rejected ? other.Reject(source->error) : other.ForwardValue(*source);
    });
  }

 private:
  template <class>
  friend class Promise;

  void ForwardValue(const State& source) const {
    if constexpr (std::is_void_v<T>)
      Resolve();
    else
      Resolve(*source.value);
  }

  // The state is kept for the length of the call: a continuation may drop the last promise that holds it.
  void Settle() const {
    auto keep = state;
    keep->Settle();
  }

  // Continuations reach their own state by pointer, since the state owns them: a pending promise that nobody
  // holds any more is freed with everything it would have run.
  void Observe(std::function<void()> continuation) const {
    state->observed = true;
    if (state->status == Status::Pending) {
      state->continuations.push_back(std::move(continuation));
    } else {
      auto keep = state;
      continuation();
    }
  }

  std::shared_ptr<State> state;
};

// Resolves when every promise has resolved, with their values in order; rejects with the first rejection.
template <class T>
Promise<std::vector<T>> AllOf(const std::vector<Promise<T>>& promises) {
  Promise<std::vector<T>> all;
  if (promises.empty()) {
    all.Resolve(std::vector<T>{});
    return all;
  }
  auto values = std::make_shared<std::vector<std::optional<T>>>(promises.size());
  auto remaining = std::make_shared<size_t>(promises.size());
  for (size_t i = 0; i < promises.size(); ++i) {
    promises[i]
        .Then([all, values, remaining, i](const T& value) {
          (*values)[i] = value;
          if (--*remaining == 0) {
            std::vector<T> out;
            for (auto& v : *values) out.push_back(std::move(*v));
            all.Resolve(std::move(out));
          }
        })
        .Catch([all](std::exception_ptr error) { all.Reject(error); });
  }
  return all;
}

Promise<void> AllOf(const std::vector<Promise<void>>& promises);

// Starts each step after the previous one has resolved; rejects with the first rejection and starts no more.
Promise<void> Sequence(std::vector<std::function<Promise<void>()>> steps);

// Where rejections that nobody handled go. The default writes an error line to the log.
void SetUnhandledPromiseHandler(detail::PromiseRegistry::Handler handler);

}  // namespace Orrindel
