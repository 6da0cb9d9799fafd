// The sample world's tutorial script keeps the rules the controller needs to finish it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/data/tutorial_step.h"

namespace Orrindel::Client {
namespace {

// Loads the sample tuning from the project's content folder, puts the tutorial steps in their
// order and checks each against its neighbours. It fails on a script in which a player could get
// stuck or the finished tutorial would not be stored.
TEST(TutorialScriptTest, TheSampleWorldsStepsCanBeFinishedAndAreStoredAtTheEnd) {
  auto tuning = Common::Tuning::FromJson(
      Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning"));
  ASSERT_TRUE(tuning->TutorialSteps && !tuning->TutorialSteps->empty());
  std::vector<std::shared_ptr<Common::TutorialStep>> steps;
  for (const auto& [id, step] : *tuning->TutorialSteps) steps.push_back(step);
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
  EXPECT_TRUE(steps.back()->Checkpoint) << "the last step stores the finished tutorial";
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& step = *steps[i];
    EXPECT_TRUE(step.EndEvent || step.Message) << step.Id << " would wait forever";
    if (step.SkipToStep) {
      auto target = std::ranges::find_if(steps, [&](const auto& s) { return s->Id == *step.SkipToStep; });
      // A target at or before the step's own index fails. With i = 2, the target's index has to be
      // 3 or more.
      EXPECT_GT(target - steps.begin(), static_cast<std::ptrdiff_t>(i)) << step.Id << " must skip forward";
    }
    if (i + 1 < steps.size() && step.EndEvent && steps[i + 1]->StartEvent) {
      // The event that ends a step is not heard by the next one as its start, which would then
      // wait for a second send.
      EXPECT_NE(*step.EndEvent, *steps[i + 1]->StartEvent) << step.Id << "'s end cannot start the next step";
    }
  }
}

}  // namespace
}  // namespace Orrindel::Client
