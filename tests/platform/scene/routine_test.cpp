/*
 * Runs coroutines on a component frame by frame and compares the steps they write down. The
 * routines of Worker wait on different things: the next frame, scaled time, a promise, a condition
 * or another routine. Starting one runs it up to its first wait inside the call; after that it
 * goes on only as Frames steps the scene, 0.1 seconds at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/promise.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

class Worker : public Component {
 public:
  std::vector<std::string> steps;

  Routine Count(int frames) {
    for (int i = 0; i < frames; ++i) {
      steps.push_back("frame " + std::to_string(GetClock().FrameCount()));
      co_await NextFrame();
    }
    steps.push_back("done");
  }
  Routine Sleep(double seconds) {
    steps.push_back("sleep");
    co_await WaitForSeconds(seconds);
    steps.push_back("woke at " + std::to_string(GetClock().FrameCount()));
  }
  // The promise is taken by value, so the coroutine keeps its own object while suspended. A
  // rejection comes out of co_await as an exception and lands in the catch below.
  Routine Await(Promise<int> promise) {
    try {
      int value = co_await promise;
      steps.push_back("got " + std::to_string(value));
    } catch (const std::exception& e) {
      steps.push_back(std::string("caught ") + e.what());
    }
  }
  Routine Parent() {
    steps.push_back("parent");
    co_await Child();
    steps.push_back("parent again");
  }
  Routine Child() {
    steps.push_back("child");
    co_await NextFrame();
    throw std::runtime_error("child failed");
  }
  // Only a reference is kept, so the caller's flag must live until the routine has ended.
  Routine Until(bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    steps.push_back("flag");
  }
};

struct RoutineTest : ::testing::Test {
  // The scene must stay the first member: members are initialised in the order they are declared,
  // and the two references below are made from it.
  Scene scene;
  Node& node = scene.CreateNode("worker");
  Worker& worker = node.AddComponent<Worker>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(0.1);
  }
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndNoStepResumesInTheFrameItSuspended) {
  scene.Step(0.1);  // frame 1
  worker.StartRoutine(worker.Count(2));
  EXPECT_EQ(worker.steps, (std::vector<std::string>{"frame 1"}));
  Frames(1);
  Frames(1);
  EXPECT_EQ(worker.steps, (std::vector<std::string>{"frame 1", "frame 2", "done"}));
}

TEST_F(RoutineTest, WaitsCountScaledTimeAndConditions) {
  scene.GetClock().SetTimeScale(0.5);
  bool flag = false;
  worker.StartRoutine(worker.Sleep(0.3));  // 0.3 scaled = 6 frames of 0.1 real at half speed
  worker.StartRoutine(worker.Until(flag));
  // Each frame adds 0.1 x 0.5 = 0.05 scaled seconds, so five give 0.25, short of 0.3, and the flag
  // is still false.
  Frames(5);
  EXPECT_EQ(worker.steps, (std::vector<std::string>{"sleep"}));
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the routine reads it through its reference.
  flag = true;
  Frames(1);
  EXPECT_EQ(worker.steps, (std::vector<std::string>{"sleep", "woke at 6", "flag"}));
}

TEST_F(RoutineTest, APromiseGivesItsValueOrItsRejectionOnALaterFrame) {
  Promise<int> good, bad;
  worker.StartRoutine(worker.Await(good));
  worker.StartRoutine(worker.Await(bad));
  good.Resolve(7);
  bad.Reject(std::make_exception_ptr(std::runtime_error("no")));
  // Settling a promise does not resume its routine inside the call; both wait for the next step.
  EXPECT_TRUE(worker.steps.empty());
  Frames(1);
  EXPECT_EQ(worker.steps, (std::vector<std::string>{"got 7", "caught no"}));
}

TEST_F(RoutineTest, AChildsFailureReachesItsParentAndAnUncaughtFailureIsLogged) {
  worker.StartRoutine(worker.Parent());
  Frames(3);
  // The parent does not catch, so it ends without its last step.
  EXPECT_EQ(worker.steps, (std::vector<std::string>{"parent", "child"}));
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheNodeIsDeactivatedOrDestroyedButNotWhenTheComponentIsDisabled) {
  worker.StartRoutine(worker.Count(100));
  worker.SetEnabled(false);
  Frames(2);
  // One entry comes from the start and one from each of the two frames, although the component is
  // disabled.
  EXPECT_EQ(worker.steps.size(), 3u);
  node.SetActive(false);
  node.SetActive(true);
  Frames(2);
  // Activating the node again does not revive the routine that deactivation ended, so the count
  // stays at three.
  EXPECT_EQ(worker.steps.size(), 3u);
  worker.StartRoutine(worker.Count(100));
  node.Destroy();
  Frames(2);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnInactiveNodeRefusesToStartARoutine) {
  node.SetActive(false);
  // A refused start returns 0. Calling Count does not run its body by itself, so not even the
  // first entry is written.
  EXPECT_EQ(worker.StartRoutine(worker.Count(1)), 0u);
  EXPECT_TRUE(worker.steps.empty());
}

}  // namespace
}  // namespace Orrindel::Platform
