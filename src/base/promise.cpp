/*
 * Holds the parts of promises that are not templates: ids, the process-wide handler for unhandled
 * rejections, and the void combinators. The combinators are built from Then and Catch alone, so
 * steps and results run inside whichever call settles a promise.
 */
#include "base/promise.h"

#include <atomic>
#include <mutex>

#include "base/error_text.h"
#include "base/log.h"

namespace Orrindel {
namespace detail {
namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}
PromiseRegistry::Handler& CurrentHandler() {
  static PromiseRegistry::Handler handler;
  return handler;
}

}  // namespace

uint64_t PromiseRegistry::NextId() {
  static std::atomic<uint64_t> next = 1;
  return next++;
}

void PromiseRegistry::ReportUnhandled(uint64_t id, const std::string& name, std::exception_ptr error) {
  Handler handler;
  {
    // The handler is copied under the lock but called outside it, because a handler that called
    // SetHandler would otherwise lock the same non-recursive mutex twice.
    std::lock_guard lock(HandlerMutex());
    handler = CurrentHandler();
  }
  if (handler)
    handler(id, name, error);
  else
    Log::Error("Unhandled promise exception ({0}: {1}): {2}", id, name, ErrorText(error));
}

void PromiseRegistry::SetHandler(Handler handler) {
  std::lock_guard lock(HandlerMutex());
  CurrentHandler() = std::move(handler);
}

}  // namespace detail

Promise<void> AllOf(const std::vector<Promise<void>>& promises) {
  Promise<void> all;
  // With no promises no continuation would ever count down to zero, so the result is resolved
  // here.
  if (promises.empty()) {
    all.Resolve();
    return all;
  }
  auto remaining = std::make_shared<size_t>(promises.size());
  for (const auto& promise : promises) {
    promise
        .Then([all, remaining] {
          if (--*remaining == 0) all.Resolve();
        })
        .Catch([all](std::exception_ptr error) { all.Reject(error); });
  }
  return all;
}

Promise<void> Sequence(std::vector<std::function<Promise<void>()>> steps) {
  Promise<void> chain = Promise<void>::Resolved();
  // The chain starts out resolved, so the first step runs within this call. A rejection skips the
  // later steps.
  for (auto& step : steps) chain = chain.Then([step = std::move(step)] { return step(); });
  return chain;
}

void SetUnhandledPromiseHandler(detail::PromiseRegistry::Handler handler) {
  detail::PromiseRegistry::SetHandler(std::move(handler));
}

}  // namespace Orrindel
