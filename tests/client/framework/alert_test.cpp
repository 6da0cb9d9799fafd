/*
 * Shows alerts and answers them by tap, by back key or by DismissAll, then checks which actions
 * ran and what is left on screen. Actions append their name to a local list, so order and repeats
 * show up as well as absence. An answered alert stays in the scene while its close plays, so the
 * number of frames stepped between calls decides what a check sees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;

using AlertTest = UiFixture;

TEST_F(AlertTest, OneAlertAtATimeAndTheNextShowsOnceTheFirstIsAnswered) {
  std::vector<std::string> ran;
  ui->ShowAlert("First", "One", "OK", [&] { ran.push_back("first ok"); }, "CANCEL", {});
  ui->ShowAlert(
      "Second", "Two", "OK", [&] { ran.push_back("second ok"); }, "CANCEL", [&] { ran.push_back("second cancel"); });
  EXPECT_THAT(Open(), ElementsAre("Alert"));
  EXPECT_EQ(scene.FindAll<Alert>().size(), 1u) << "the second was dropped without spawning";
  EXPECT_EQ(app.FindControl("CANCEL"), nullptr) << "no cancel action, no cancel button";
  app.Step(20);
  app.Tap("OK");
  // Requested while First is still closing. Unlike Second, it is kept and appears once the close
  // is over.
  ui->ShowAlert("Third", "Three");
  app.Step(30);
  EXPECT_NE(app.FindControl("Three"), nullptr);
  EXPECT_THAT(ran, ElementsAre("first ok"));
}

TEST_F(AlertTest, TheBackKeyRunsCancelWhenThereIsOneElseOk) {
  struct Case {
    bool WithCancel;
    const char* Expected;
  };
  for (Case c : {Case{false, "ok"}, Case{true, "cancel"}}) {
    std::vector<std::string> ran;
    ui->ShowAlert(
        "T", "M", "OK", [&] { ran.push_back("ok"); }, "CANCEL",
        c.WithCancel ? BaseAlert::Action([&] { ran.push_back("cancel"); }) : BaseAlert::Action());
    Back();
    EXPECT_THAT(ran, ElementsAre(c.Expected));
    EXPECT_TRUE(Open().empty());
    // Open is empty as soon as the key is handled, but CurrentAlert clears only when the close has
    // played. Without these frames the second case would ask for its alert while the first still
    // stood.
    app.Step(30);
    EXPECT_EQ(ui->CurrentAlert(), nullptr);
  }
}

TEST_F(AlertTest, CancellingThenPressingOkDuringTheCloseRunsOnlyTheCancel) {
  std::vector<std::string> ran;
  ui->ShowAlert(
      "Buy", "Spend 50 gems?", "OK", [&] { ran.push_back("buy"); }, "CANCEL", [&] { ran.push_back("cancel"); });
  app.Step(20);
  app.SaveScreenshot("alert");
  app.Tap("CANCEL");
  ASSERT_NE(app.FindControl("OK"), nullptr) << "the alert is still playing its close";
  app.Tap("OK");
  Back();
  app.Step(30);
  EXPECT_THAT(ran, ElementsAre("cancel"));
  EXPECT_TRUE(scene.FindAll<Alert>().empty());
}

TEST_F(AlertTest, DismissAllRunsTheCancelAndReportsEachUi) {
  bool cancelled = false;
  ui->SpawnPopup<TestPopup>("test/popup");
  ui->ShowAlert("T", "M", "OK", {}, "CANCEL", [&] { cancelled = true; });
  // Drops the events from opening, so the list below holds only what DismissAll caused, with the
  // alert closed before the popup beneath it.
  events.clear();
  ui->DismissAll();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Open().empty());
  EXPECT_THAT(events, ElementsAre("closed Alert", "closed Popup", "closed Popup"));
}

TEST_F(AlertTest, AnUnrecoverableAlertHasNoButtonAndNothingClosesIt) {
  ui->ShowUnrecoverableAlert("New Version Required", "There is a new version of the game.");
  app.Step(20);
  EXPECT_EQ(app.FindControl("OK"), nullptr);
  EXPECT_EQ(app.FindControl("CANCEL"), nullptr);
  Back();
  ui->DismissAll();
  // An ordinary alert would be dropped behind another one, as in the first test. Behind an
  // unrecoverable one it still shows, and both texts stay on screen.
  ui->ShowAlert("Other", "Not blocked");
  app.Step(30);
  EXPECT_NE(app.FindControl("There is a new version of the game."), nullptr);
  EXPECT_NE(app.FindControl("Not blocked"), nullptr);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
