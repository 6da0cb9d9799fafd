/*
 * Opens the reward dialog with an icon that loads and with one that does not, and checks the
 * button's text, the reward line and how often the action runs.
 */
#include <gtest/gtest.h>

#include "../preview_support.h"
#include "client/collection/level_up/reward_dialog.h"
#include "collection_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using RewardDialogTest = CollectionFixture;

TEST_F(RewardDialogTest, AnIconThatLoadsKeepsTheButtonAndOkRunsTheActionOnce) {
  GamePreviews previews{scene};
  std::vector<std::string> allies;
  // The wrapper calls this saved copy; calling the hook by its name from inside would make it call
  // itself.
  auto drawAlly = CollectionLinks::ShowAllyPreview;
  CollectionLinks::ShowAllyPreview = [&, drawAlly](Platform::Node& node, const std::string& ally) {
    allies.push_back(ally);
    drawAlly(node, ally);
  };
  int opened = 0;
  auto& dialog = ui->SpawnPopup<RewardDialog>(RewardDialog::Template);
  dialog.Init("You reached level 3! Here is a chest for your trouble.", "chest_rare_closed", [&] { ++opened; });
  auto handle = Platform::HandleOf(&dialog);
  EXPECT_EQ(allies, std::vector<std::string>{RewardDialog::QuestGiverAlly});
  EXPECT_EQ(dialog.buttonLabel->Text, "OPEN");
  EXPECT_TRUE(dialog.rewardLabel->GetNode().ActiveInHierarchy());
  app.Step(30);
  app.SaveScreenshot("reward_dialog");
  app.Tap("Ok");
  // The second tap comes before the dialog has had its frames to close, and must not run the
  // action again.
  app.Tap("Ok");
  app.Step(30);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(handle);
}

TEST_F(RewardDialogTest, AnIconThatDoesNotLoadReadsOkAndHidesTheRewardLine) {
  auto& dialog = ui->SpawnPopup<RewardDialog>(RewardDialog::Template);
  // The action is empty here, which Init accepts.
  dialog.Init("Well done.", "no_such_icon", {});
  EXPECT_EQ(dialog.buttonLabel->Text, "OK");
  EXPECT_FALSE(dialog.rewardLabel->GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
