/*
 * Checks the animation maths, a number that moves toward its target, and waits on background work,
 * all without a scene. Time is passed in as seconds, so the animated values follow from the
 * arguments and not from a clock. The task test runs real threads and yields until they finish. It
 * also sets the static loading-widget hook, which the waits share.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "client/framework/tasks/threaded_task.h"
#include "client/framework/widgets/animated_number.h"
#include "client/framework/widgets/animated_value_math.h"

namespace Orrindel::Client {
namespace {

TEST(AnimatedValueMathTest, ABarWithNoMaximumIsFullAndNoDurationDividesByZero) {
  EXPECT_EQ(AnimatedValueMath::FillAmount(5, -1), 1);
  EXPECT_EQ(AnimatedValueMath::FillAmount(5, 0), 1) << "a level past the last one";
  EXPECT_EQ(AnimatedValueMath::FillAmount(3, 4), 0.75);
  struct Case {
    double Start, End;
    int Max;
    double Seconds;
  };
  for (Case c :
       {Case{0, 0, 0, 0.25}, Case{0, 10, 0, 1.5}, Case{0, 1, 10, 0.4}, Case{0, 10, 10, 1.5}, Case{8, 8.1, 10, 0.25}}) {
    double seconds = AnimatedValueMath::FillBarDuration(c.Start, c.End, c.Max);
    // A maximum of 0 could lead to 0/0 or 10/0; the expected times are 0.25 for no change and the
    // 1.5 of a full bar.
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_DOUBLE_EQ(seconds, c.Seconds) << c.Start << " to " << c.End << " of " << c.Max;
  }
  EXPECT_EQ(AnimatedValueMath::NumberDuration(5, 0), 2);
  EXPECT_EQ(AnimatedValueMath::NumberDuration(0, 0), 0.1);
  EXPECT_EQ(AnimatedValueMath::NumberDuration(10, 10), 1);
  EXPECT_EQ(AnimatedValueMath::RoundToEven(2.5), 2);
  EXPECT_EQ(AnimatedValueMath::RoundToEven(3.5), 4);
}

TEST(AnimatedNumberTest, ASmallChangeTakesHalfASecondUnlessTheRateIsForced) {
  // At 10 a second a change of 2 would last 0.2 seconds; unforced it is stretched to 0.5, so 0.25
  // seconds covers half of it.
  AnimatedNumber slowed(0.f, 10.f, false);
  slowed.SetValue(2);
  slowed.Update(0.25f);
  EXPECT_FLOAT_EQ(slowed.Value(), 1) << "4 a second";
  int reached = 0;
  AnimatedNumber forced(0.f, 10.f, true, [&] { ++reached; });
  forced.SetValue(2);
  forced.Update(0.1f);
  EXPECT_FLOAT_EQ(forced.Value(), 1);
  forced.Update(1);  // never past the target
  EXPECT_FLOAT_EQ(forced.Value(), 2);
  EXPECT_TRUE(forced.TargetReached());
  forced.SetValue(2);  // the same target again changes nothing
  EXPECT_TRUE(forced.TargetReached());
  EXPECT_EQ(reached, 1);

  AnimatedNumber down(0.f, 10.f, false);
  down.SetValue(-0.5f);
  // Half of the way to -0.5 is -0.25, which a floor would turn into -1.
  down.Update(0.25f);
  EXPECT_EQ(down.IntValue(), 0) << "toward zero";
  AnimatedNumber still(3.f, 0.f, false);
  still.SetValue(5);  // a rate of 0: no division, and it completes
  still.Update(0.1f);
  EXPECT_TRUE(still.TargetReached());
}

TEST(ThreadedTaskTest, AThrowingTaskFinishesWithItsExceptionAndAWaitShowsTheWidgetOnce) {
  ThreadedTask failing([] { throw std::runtime_error("bad manifest"); });
  while (!failing.IsFinished()) std::this_thread::yield();
  ASSERT_TRUE(failing.Exception());
  EXPECT_THROW(std::rethrow_exception(failing.Exception()), std::runtime_error);

  int shown = 0;
  WaitForThreadedTask::ShowLoadingWidget = [&] { ++shown; };
  // Holds both workers back while the frames are counted; atomic because they read it while this
  // thread writes it.
  std::atomic<bool> release{false};
  WaitForThreadedTask slow([&] {
    while (!release) std::this_thread::yield();
  });
  WaitForThreadedTask background(
      [&] {
        while (!release) std::this_thread::yield();
      },
      WaitForThreadedTask::Priority::Normal, false);
  // 29 frames make about 0.483 seconds, just short of the half second.
  for (int frame = 0; frame < 29; ++frame) {
    slow.KeepWaiting(1.0 / 60);
    background.KeepWaiting(1.0 / 60);
  }
  EXPECT_EQ(shown, 0);
  slow.KeepWaiting(1.0 / 60);  // half a second of frames
  slow.KeepWaiting(1.0 / 60);
  background.KeepWaiting(1.0);
  EXPECT_EQ(shown, 1) << "once, and never for a background request";
  release = true;
  while (slow.KeepWaiting(1.0 / 60) || background.KeepWaiting(1.0 / 60)) std::this_thread::yield();
  // The hook captures the local count by reference, so it must not outlive this test.
  WaitForThreadedTask::ShowLoadingWidget = {};

  WaitForCallback<int> immediate([](const std::function<void(int)>& done) { done(7); });
  EXPECT_FALSE(immediate.KeepWaiting());
  EXPECT_EQ(immediate.Result(), 7);
}

}  // namespace
}  // namespace Orrindel::Client
