// The session controller's pause rule, its countdown, and its alerts for interruptions and maintenance.
#include <gtest/gtest.h>

#include "client/net/maintenance_response.h"
#include "client/session/session_links.h"
#include "common/foundation/global_event_manager.h"
#include "session_fixture.h"

namespace Orrindel::Client::Testing {

using GameControllerTest = SessionFixture;

namespace {

// The pause tests take this error line as the sign that a restart was attempted. Logged searches
// by substring, so the controller's line only has to contain this text.
constexpr const char* kRestarted = "Cannot restart the game: there is no Bootstrap";

}  // namespace

TEST_F(GameControllerTest, ALongPauseRestartsTheGameAndAShortOneDoesNot) {
  struct Case {
    const char* Name;
    double PauseSeconds;
    int Timeout;  // set before the pause, as the store and the rate dialog do
    bool Restarts;
  };
  // Each pair lies one second to either side of its timeout: 9 and 11 around 10, 299 and 301
  // around 300. Comparing the two pairs shows that the raised timeout decides, and not a fixed
  // limit.
  const Case cases[] = {{"nine seconds", 9, 10, false},
                        {"eleven seconds", 11, 10, true},
                        {"299 s after a purchase started", 299, 300, false},
                        {"301 s after a purchase started", 301, 300, true}};
  for (const Case& c : cases) {
    // The watch keeps adding lines, so without this the restart of the second case would still be
    // found in the third, which expects none.
    errors.clear();
    // Set anew on each pass, because the resume of the pass before has put the timeout back to its
    // default.
    controller->IncreaseRestartTimeout(c.Timeout);
    app->GetScene().Pause();
    // The controller reads its time from this variable, so the pause lasts 301 seconds without any
    // waiting. It has to move between Pause and Resume.
    now += c.PauseSeconds;
    app->GetScene().Resume();
    EXPECT_EQ(Logged(kRestarted), c.Restarts) << c.Name;
    EXPECT_EQ(controller->RestartTimeout(), GameController::DefaultRestartTimeout)
        << c.Name << ": every resume resets it";
  }
}

TEST_F(GameControllerTest, AResumeWithoutAnEarlierPauseNeverRestarts) {
  // The clock starts at 100 and jumps far past the timeouts used above. If a missing pause counted
  // as a pause at time zero, this resume would look 5000 seconds late and restart the game.
  now = 5000;
  app->GetScene().Resume();
  EXPECT_FALSE(Logged(kRestarted));
}

TEST_F(GameControllerTest, RecentlyWonAddsFiveMinutesAWinAndEndsAtOnce) {
  // The calls stack: 300 + 300 gives the 600 seconds expected below.
  controller->SetRecentlyWon(true);
  controller->SetRecentlyWon(true);
  EXPECT_EQ(controller->RecentlyWonTimeLeft(), 600);
  EXPECT_TRUE(controller->RecentlyWon());
  // Ending drops the whole 600 seconds at once and does not take off one win's 300.
  controller->SetRecentlyWon(false);
  EXPECT_EQ(controller->RecentlyWonTimeLeft(), 0);
  EXPECT_FALSE(controller->RecentlyWon());
}

TEST_F(GameControllerTest, TwoInterruptionsShowOneAlertAndReconnectingArmsItAgain) {
  int towns = 0;
  // The hook is static and holds a reference to a local counter, so it must be cleared before the
  // test returns.
  SessionLinks::InitTutorial = [&] { ++towns; };
  auto& bus = Common::GlobalEventManager::Instance();
  bus.SendEvent(GameController::NetworkInterruptedEvent, nullptr);
  app->Step();
  EXPECT_EQ(AlertTitle(), "Unable to Connect");
  EXPECT_EQ(AlertMessage(),
            "Error communicating with the login server: The server could not be reached. Make sure your network "
            "connection is stable and try again.");
  EXPECT_TRUE(controller->RealtimeErrorDisplayed());
  BaseAlert* first = ui->CurrentAlert();
  bus.SendEvent(GameController::NetworkInterruptedEvent, nullptr);
  // The same pointer proves that the second event neither replaced the open alert nor stacked
  // another on it.
  EXPECT_EQ(ui->CurrentAlert(), first);

  app->Step(30);
  app->Tap("Reconnect");
  // The alert closes over some frames, so the test waits for it to go before it reads the state
  // that reconnecting leaves.
  ASSERT_TRUE(app->WaitUntil([&] { return ui->CurrentAlert() == nullptr; }));
  EXPECT_FALSE(controller->RealtimeErrorDisplayed());
  EXPECT_EQ(towns, 1) << "Reconnect starts the tutorial's check again and goes to the town";
  // Without a room this is null, as the last test shows, so a value here means that reconnecting
  // entered one. The town's dungeon is read only after that.
  ASSERT_NE(controller->GetVovoruVovizav(), nullptr);
  EXPECT_EQ(controller->GetDungeon()->Instance.DefinitionId, "town_hall");

  // This event shows its alert because reconnecting cleared the displayed flag.
  bus.SendEvent(GameController::NetworkInterruptedEvent, nullptr);
  EXPECT_EQ(AlertTitle(), "Unable to Connect");
  SessionLinks::InitTutorial = nullptr;
}

TEST_F(GameControllerTest, AnInterruptionDroppedForAnotherAlertDoesNotSilenceTheNextOne) {
  ui->ShowAlert("Something else", "Already open");
  Common::GlobalEventManager::Instance().SendEvent(GameController::NetworkInterruptedEvent, nullptr);
  EXPECT_EQ(AlertTitle(), "Something else");
  // The flag may be set only when the alert really shows. Set for a dropped alert, it would make
  // the next interruption pass for one already on screen.
  EXPECT_FALSE(controller->RealtimeErrorDisplayed());
}

TEST_F(GameControllerTest, ThePendingMaintenanceAlertResolvesTrueOnOk) {
  CheckForMaintenanceResponse quiet;
  auto none = controller->ShowPendingMaintenanceAlertIfActive(quiet);
  // With nothing to announce, the answer is there at once. The assertion comes first because the
  // check inside Then runs only for a resolved promise.
  ASSERT_TRUE(none.IsResolved());
  none.Then([](bool shown) { EXPECT_FALSE(shown); });
  EXPECT_EQ(ui->CurrentAlert(), nullptr);

  CheckForMaintenanceResponse preparing;
  preparing.IsPreparing = true;
  auto answer = controller->ShowPendingMaintenanceAlertIfActive(preparing);
  EXPECT_EQ(answer.Name(), "GameController:ShowPendingMaintenanceAlertIfActive");
  app->Step(30);
  EXPECT_EQ(AlertTitle(), "Upcoming Maintenance");
  EXPECT_EQ(AlertMessage(),
            "The server is preparing for maintenance. Please be aware that battles cannot be started and the game "
            "will go offline soon.");
  app->SaveScreenshot("session_maintenance_alert");
  // Showing the alert does not resolve the answer; it stays pending until the player taps OK.
  EXPECT_TRUE(answer.IsPending());
  app->Tap("OK");
  ASSERT_TRUE(app->WaitUntil([&] { return !answer.IsPending(); }));
  answer.Then([](bool shown) { EXPECT_TRUE(shown); });
}

TEST_F(GameControllerTest, RoomCallsWithoutARoomDoNothing) {
  controller->ReportSpawnReady();
  controller->ReportCombatReady();
  // The target is the town hall, so a teleport that went ahead without a room would show in the
  // last check.
  controller->TeleportToArea("town_hall", std::nullopt, nullptr);
  EXPECT_EQ(controller->GetVovoruVovizav(), nullptr);
  EXPECT_FALSE(controller->IsPlayerInTownHall());
}

}  // namespace Orrindel::Client::Testing
