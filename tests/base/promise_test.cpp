/*
 * Drives promises by hand, resolving or rejecting them and checking which continuations ran and in
 * what order. No test waits: settling a promise, or calling PromiseTimer::Update, runs the
 * continuations that are due before it returns, so the expectations can follow directly. Tests on
 * rejections first put an UnhandledLog in place to collect the errors that no Catch took.
 */
#include "base/promise.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/promise_timer.h"

namespace Orrindel {
namespace {

struct UnhandledLog {
  std::vector<std::string> messages;
  UnhandledLog() {
    SetUnhandledPromiseHandler([this](uint64_t, const std::string& name, std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        messages.push_back(name + ": " + e.what());
      }
    });
  }
  // The handler captures this, so it has to be taken down before messages is destroyed; a later
  // report would otherwise write to a dead vector.
  ~UnhandledLog() { SetUnhandledPromiseHandler(nullptr); }
};

TEST(Promise, ChainsValuesAndFlattensPromises) {
  Promise<int> source;
  Promise<std::string> inner;
  std::string result;
  // 21 becomes 42, but the second step returns the still pending inner, so the third waits for it
  // and receives its string rather than a promise.
  source.Then([](int v) { return v * 2; })
      .Then([inner](int) { return inner; })
      .Then([&](const std::string& s) { result = s; })
      .Done();
  source.Resolve(21);
  EXPECT_TRUE(result.empty());
  inner.Resolve("done");
  EXPECT_EQ(result, "done");
}

TEST(Promise, RejectionSkipsThenAndReachesCatchAndFinally) {
  UnhandledLog unhandled;
  std::vector<std::string> steps;
  // Finally runs on a rejection and passes it on, so the Catch after it still runs.
  Promise<void>::Rejected(std::runtime_error("no"))
      .Then([&] { steps.push_back("then"); })
      .Finally([&] { steps.push_back("finally"); })
      .Catch([&](std::exception_ptr) { steps.push_back("catch"); })
      .Done();
  EXPECT_EQ(steps, (std::vector<std::string>{"finally", "catch"}));
  EXPECT_TRUE(unhandled.messages.empty());
}

TEST(Promise, UnhandledRejectionsAreReportedWithTheirName) {
  UnhandledLog unhandled;
  Promise<int>().WithName("lost").Reject(std::make_exception_ptr(std::runtime_error("dropped")));
  // The throw rejects the promise that Then returned, so the report carries "step" and not "load".
  Promise<void>::Resolved().WithName("load").Then([] { throw std::runtime_error("boom"); }).WithName("step").Done();
  EXPECT_EQ(unhandled.messages, (std::vector<std::string>{"lost: dropped", "step: boom"}));
}

TEST(Promise, AllOfKeepsOrderAndSequenceStopsAtTheFirstFailure) {
  UnhandledLog unhandled;
  Promise<int> a, b;
  std::vector<int> values;
  AllOf(std::vector{a, b}).Then([&](const std::vector<int>& v) { values = v; }).Done();
  // b settles first, yet its value stays in second place.
  b.Resolve(2);
  a.Resolve(1);
  EXPECT_EQ(values, (std::vector<int>{1, 2}));

  std::vector<int> ran;
  bool failed = false;
  // Sequence takes functions rather than promises, so that a step starts only once the one before
  // it has resolved; the rejection in step two leaves step three uncalled.
  Sequence({[&] {
              ran.push_back(1);
              return Promise<void>::Resolved();
            },
            [&] {
              ran.push_back(2);
              return Promise<void>::Rejected(std::runtime_error("x"));
            },
            [&] {
              ran.push_back(3);
              return Promise<void>::Resolved();
            }})
      .Catch([&](std::exception_ptr) { failed = true; })
      .Done();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(failed);
}

// A chain waiting on a promise that nobody holds any more can never run, and is freed with what it captured; a
// continuation that drops the last handle of the promise it continues still runs to its end.
TEST(Promise, AnAbandonedChainIsFreedAndASettlingPromiseOutlivesItsLastHandle) {
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  {
    Promise<int> never;
    never.Then([captured](int) { return *captured; }).Finally([] {}).Catch([](std::exception_ptr) {}).Done();
    AllOf(std::vector{never, Promise<int>::Resolved(1)}).Done();
    // From here the chain's lambda holds the only share, so watch expires only if the chain itself
    // is freed.
    captured.reset();
  }
  EXPECT_TRUE(watch.expired());

  auto owner = std::make_unique<Promise<int>>();
  int seen = 0;
  owner->Then([&](int) { owner.reset(); }).Then([&] { seen = 1; }).Done();
  owner->Then([&](int v) { seen += v; }).Done();
  // The first continuation frees owner while Resolve is still running. Reaching 42 needs both
  // chains in order: seen is set to 1, then 41 is added; the reverse order would leave 1.
  owner->Resolve(41);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(seen, 42);
}

TEST(PromiseTimer, ResolvesOnTheFirstUpdateThatMeetsTheCondition) {
  PromiseTimer timer;
  int resolvedAt = 0, frame = 0;
  timer.WaitFor(0.1)
      .Then([&] {
        resolvedAt = frame;
        timer.WaitFor(0).Then([&] { resolvedAt = -frame; }).Done();  // added during an update: checked next update
      })
      .Done();
  // Time reaches 0.04, 0.08 and 0.12, so the first wait ends in frame 3. The wait of 0 added there
  // is first checked in frame 4, which gives -4.
  for (frame = 1; frame <= 5; ++frame) timer.Update(0.04);
  EXPECT_EQ(resolvedAt, -4);
  EXPECT_EQ(timer.PendingCount(), 0u);
}

}  // namespace
}  // namespace Orrindel
