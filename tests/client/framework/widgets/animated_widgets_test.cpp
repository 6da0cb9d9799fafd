/*
 * Checks two counting widgets, a fill bar and a pulsing number, by setting a target, stepping
 * frames and reading label, fill, count and callbacks. Value is the target just set, while
 * CurrentValue is what the count has reached so far, and the tests depend on that difference. A
 * count begins with a quarter second of pause, about 15 frames at 60 a second, so the step counts
 * are chosen to land before, inside or after it. Each fixture spawns its widget on first use,
 * because the canvas exists only once SetUp has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "client/framework/widgets/pulsing_number.h"
#include "widgets/widget_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

struct FillBarTest : WidgetFixture {
  AnimatedFillBar& Bar() {
    if (!bar) bar = &SceneObjectUtils::SpawnPrefab<AnimatedFillBar>("ui/widgets/progress_bar", canvas);
    return *bar;
  }
  std::string Text() { return Bar().valueLabel->Text; }
  double Fill() { return Bar().fillImage->FillAmount; }
  // Steps until the count has settled: the shown value is the target and the callbacks have had their turn.
  void Settle(int frames = 180) { app.Step(frames); }
  AnimatedFillBar* bar = nullptr;
};

TEST_F(FillBarTest, ABarCountsToItsValueInStepsAndRunsItsCallbackOnce) {
  Bar().Init(0, 10);
  EXPECT_EQ(Text(), "0/10");
  EXPECT_EQ(Fill(), 0);
  int completed = 0;
  Bar().AnimationCompleteCallback = [&] { ++completed; };
  Bar().SetValue(5);
  EXPECT_EQ(Bar().Value(), 5);
  // 12 frames are 0.2 seconds, still inside the pause.
  app.Step(12);  // the first quarter second is a pause
  EXPECT_EQ(Bar().CurrentValue(), 0);
  ASSERT_TRUE(app.WaitUntil([&] { return Bar().CurrentValue() > 0 && Bar().CurrentValue() < 5; }, 60))
      << "counts through the values between";
  bool pulsed = false;
  // The pulse state passes, so it is looked for on each frame and remembered once seen.
  app.WaitUntil([&] { return pulsed = pulsed || Bar().GetNode().Find<Platform::Animator>()->IsInState("pulse"); });
  EXPECT_TRUE(pulsed);
  Settle();
  EXPECT_EQ(Text(), "5/10");
  EXPECT_DOUBLE_EQ(Fill(), 0.5);
  EXPECT_EQ(completed, 1);
}

// The maximum is 2, so a fill of 0.5 stands for a count of 1: rising, the label may then show at
// most 1; falling, at least 1. The case from 1 to 9 goes past the maximum, where the fill stops at
// 1 and the label counts on to "9/2".
TEST_F(FillBarTest, TheLabelNeverRunsAheadOfTheFill) {
  struct Case {
    int Start, End;
  };
  for (Case c : {Case{0, 2}, Case{2, 0}, Case{1, 9}}) {
    Bar().Init(c.Start, 2);
    Bar().SetValue(c.End);
    bool rising = c.End > c.Start;
    for (int frame = 0; frame < 150; ++frame) {
      app.Step();
      // stoi stops at the slash, so "1/2" reads as 1.
      int shown = std::stoi(Text());
      double filledTo = Fill() * 2;
      // Past the maximum the fill stays full and says nothing of the count.
      if (rising && Fill() < 1) {
        ASSERT_LE(shown, filledTo + 1e-6)
            << c.Start << " to " << c.End << ": \"" << Text() << "\" over a fill of " << Fill();
      }
      if (!rising) {
        ASSERT_GE(shown, filledTo - 1e-6)
            << c.Start << " to " << c.End << ": \"" << Text() << "\" over a fill of " << Fill();
      }
    }
    EXPECT_EQ(Text(), std::to_string(c.End) + "/2");
  }
}

// Neither maximum gives a usable ratio, so the fill is 1 from Init on and stays there while the
// count moves from 3 to 7.
TEST_F(FillBarTest, AMaximumOfMinusOneOrZeroDrawsTheBarFull) {
  for (int max : {-1, 0}) {
    Bar().Init(3, max);
    EXPECT_EQ(Fill(), 1) << "maximum " << max;
    Bar().SetValue(7);
    Settle(120);
    EXPECT_EQ(Fill(), 1) << "maximum " << max;
  }
}

TEST_F(FillBarTest, TheCompletionSoundPlaysOnceAndOnlyWhenTheCountCrossesTheMaximumFromBelow) {
  struct Case {
    int Start, End, Completions;
  };
  // Ending exactly at the maximum reaches it only at the last redraw, where no pulse is played.
  for (Case c : {Case{5, 15, 1}, Case{0, 40, 1}, Case{12, 20, 0}, Case{0, 10, 0}, Case{9, 4, 0}}) {
    Bar().Init(c.Start, 10);
    Bar().SetValue(c.End);
    // Must be shorter than the chime, since only players still playing are counted: 150 frames are
    // 2.5 seconds against the chime's 3.
    Settle(150);
    EXPECT_EQ(PlayingEffects("sfx_ui_quest_complete"), c.Completions) << c.Start << " to " << c.End;
    EXPECT_EQ(Bar().CurrentValue(), c.End);
    app.Step(200);  // the three-second chime ends
  }
}

// A target below the current value is reached by wrapping: from 8 up to 10, then past the wrap to
// 3. Value gives the target of the running part, so it reads 10 at first.
TEST_F(FillBarTest, LoopModeWrapsThroughTheMaximumAndTakesANewMaximumOnlyAtTheWrap) {
  Bar().Init(8, 10, true);
  int completed = 0;
  Bar().AnimationCompleteCallback = [&] { ++completed; };
  Bar().SetValue(3);
  EXPECT_EQ(Bar().Value(), 10) << "first up to the old maximum";
  ASSERT_TRUE(app.WaitUntil([&] { return Bar().CurrentValue() == 10; }, 120));
  EXPECT_EQ(completed, 0);
  Settle();
  EXPECT_EQ(Text(), "3/10");
  EXPECT_EQ(completed, 1) << "the callback waits for the second part";

  Bar().SetMaxValue(20);
  EXPECT_EQ(Bar().MaxValue(), 10) << "waits for the next wrap";
  // From 3 the bar runs to the old maximum of 10, takes 20 at the wrap and ends at 5. Without the
  // waiting maximum, 5 could be reached directly. The callback stays set and runs once for this
  // change as well.
  Bar().SetValue(5);  // higher, but a new maximum is waiting: wraps
  Settle(240);
  EXPECT_EQ(Bar().MaxValue(), 20);
  EXPECT_EQ(Text(), "5/20");
  EXPECT_EQ(completed, 2);
}

TEST_F(FillBarTest, FinishAnimationJumpsToTheEndAtTheNextStep) {
  Bar().Init(0, 100);
  bool done = false;
  Bar().AnimationCompleteCallback = [&] { done = true; };
  Bar().SetValue(100);
  // 20 frames are a third of a second, just past the pause, so the count is under way but far from
  // 100.
  app.Step(20);
  ASSERT_LT(Bar().CurrentValue(), 50);
  Bar().FinishAnimation = true;
  // The flag is acted on by the running count, so it needs frames to take effect. The callback
  // still runs.
  app.Step(4);
  EXPECT_EQ(Bar().CurrentValue(), 100);
  EXPECT_TRUE(done);
}

TEST_F(FillBarTest, AnInactiveBarJumpsSilentlyAndAnUninitialisedOneJumpsAfterThePause) {
  Bar().Init(0, 10);
  bool done = false;
  Bar().AnimationCompleteCallback = [&] { done = true; };
  Bar().GetNode().SetActive(false);
  Bar().SetValue(7);
  EXPECT_EQ(Text(), "7/10");
  EXPECT_FALSE(done);
  Bar().GetNode().SetActive(true);

  auto& fresh = SceneObjectUtils::SpawnPrefab<AnimatedFillBar>("ui/widgets/progress_bar", canvas);
  fresh.AnimationCompleteCallback = [&] { done = true; };
  fresh.SetValue(4);
  // 17 frames are just over the pause. There is no counting through 1 to 3 without Init, yet the
  // callback runs, unlike on the inactive bar.
  app.Step(17);
  EXPECT_EQ(fresh.CurrentValue(), 4);
  EXPECT_TRUE(done);
}

// Setting or clearing the delegate redraws the label at once, without a new value. The value may
// exceed the maximum, as "1,234/10" shows.
TEST_F(FillBarTest, ATextDelegateReplacesTheLabel) {
  Bar().Init(2, 10);
  Bar().SetTextDelegate([](int value) { return "Level " + std::to_string(value); });
  EXPECT_EQ(Text(), "Level 2");
  Bar().SetValue(1234);
  Settle(150);
  EXPECT_EQ(Text(), "Level 1234");
  Bar().SetTextDelegate({});
  EXPECT_EQ(Text(), "1,234/10");
}

struct PulsingNumberTest : WidgetFixture {
  PulsingNumber& Number() {
    if (!number) number = &SceneObjectUtils::SpawnPrefab<PulsingNumber>("ui/widgets/counter", canvas);
    return *number;
  }
  std::string Text() { return Number().valueLabel->Text; }
  PulsingNumber* number = nullptr;
};

TEST_F(PulsingNumberTest, CountsWithPrefixAndSuffixAndRunsTheCallbackSetDuringTheCount) {
  Number().Init(1000, 500);
  EXPECT_EQ(Text(), "1,000");
  Number().SetPrefixText("x");
  EXPECT_EQ(Text(), "x1,000");
  Number().SetValue(2000);
  bool done = false;
  ASSERT_TRUE(app.WaitUntil([&] { return Number().CurrentValue() > 1000 && Number().CurrentValue() < 2000; }, 60));
  // Set in the middle of the count and still called, so the callback is looked up when the count
  // ends, not when it starts.
  Number().AnimationCompleteCallback = [&] { done = true; };
  Number().SetSuffixText(" gold");
  app.Step(150);
  EXPECT_EQ(Number().CurrentValue(), 2000);
  EXPECT_EQ(Text(), "x2,000 gold");
  EXPECT_TRUE(done);
}

// The inactive number stores 9 as its target but goes on showing 5, and activating it does not
// catch up. Setting 9 again equals the stored target and is ignored; 3 differs from it, so the
// count runs from 5 to 3. The fill bar, by contrast, jumps at once when inactive.
TEST_F(PulsingNumberTest, AnInactiveNumberKeepsItsOldNumberUntilAChangeComesWhileActive) {
  Number().Init(5, 10);
  Number().GetNode().SetActive(false);
  Number().SetValue(9);
  EXPECT_EQ(Number().Value(), 9);
  Number().GetNode().SetActive(true);
  app.Step(120);
  EXPECT_EQ(Number().CurrentValue(), 5);
  EXPECT_EQ(Text(), "5");
  Number().SetValue(9);
  app.Step(10);
  EXPECT_EQ(Number().CurrentValue(), 5) << "the same target again starts nothing";
  Number().SetValue(3);
  app.Step(120);
  EXPECT_EQ(Text(), "3");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
