#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/framework/tasks/progress_list.h"
#include "support/test_app.h"

namespace Orrindel::Client {
namespace {

class Runner : public Platform::Component {};

// An operation whose routine reports a quarter more each frame and is done after four frames.
std::shared_ptr<ProgressOperation> Quarters(std::vector<std::string>& log, const std::string& name) {
  auto operation = std::make_shared<ProgressOperation>(nullptr);
  std::weak_ptr<ProgressOperation> weak = operation;
  *operation = ProgressOperation([weak, &log, name]() -> Platform::Routine {
    log.push_back(name + " starts");
    for (int quarter = 1; quarter <= 4; ++quarter) {
      co_await Platform::NextFrame();
      if (auto self = weak.lock()) self->Progress = static_cast<float>(quarter) / 4.0f;
    }
    if (auto self = weak.lock()) self->IsDone = true;
  });
  return operation;
}

TEST(ProgressListTest, OperationsRunInTurnAndEachReportsItsShareOfTheWhole) {
  Orrindel::Testing::TestApp app;
  auto& runner = app.GetScene().CreateNode("Runner").AddComponent<Runner>();
  std::vector<std::string> log;
  ProgressList list(runner);
  list.AddOperation(Quarters(log, "first"));
  list.AddOperation(Quarters(log, "second"));
  bool ended = false;
  auto whole = [&]() -> Platform::Routine {
    co_await list.Start();
    ended = true;
  };
  runner.StartRoutine(whole());
  EXPECT_EQ(log, std::vector<std::string>{"first starts"}) << "the second waits for the first";
  std::vector<float> seen;
  for (int frame = 0; frame < 12 && !ended; ++frame) {
    app.Step();
    seen.push_back(list.Progress);
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(log, (std::vector<std::string>{"first starts", "second starts"}));
  // Half of each operation's own progress, as the list last read it, for each in turn: up to 3/8, then from 0
  // again for the second. The list reads before the operation's own routine steps in a frame.
  ASSERT_GE(seen.size(), 7u);
  EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 7),
            (std::vector<float>{0, 0.125f, 0.25f, 0.375f, 0, 0, 0.125f}));
}

}  // namespace
}  // namespace Orrindel::Client
