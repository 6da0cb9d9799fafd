// Room interruptions and refused joins as alerts that lead back to the town, and the maintenance notice.
#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "common/data/dungeon_definition.h"

namespace Orrindel::Client {

namespace {

constexpr int16_t kGameDoesNotExist = 32758;
constexpr int16_t kUserBlocked = 32761;
constexpr int16_t kGameClosed = 32764;
constexpr int16_t kGameFull = 32765;

}  // namespace

// Builds the message in two parts, the server that was lost and the cause, then offers a way back
// to town. A sender that is no room client is replaced by the current one. With neither, the text
// names the login server and says it could not be reached, because the cause defaults to
// ExceptionOnConnect.
void GameController::OnNetworkInterrupted(std::string_view, Object* sender, const std::any&) {
  if (realtimeErrorDisplayed) return;
  auto* client = dynamic_cast<VovoruVovizav*>(sender);
  if (!client) client = vovoruVovizav.get();
  std::string text = "Error ";
  bool gameServer = client && client->Server == ServerConnection::GameServer;
  text += gameServer ? "communicating with the game server: " : "communicating with the login server: ";
  DisconnectCause cause = client ? client->InterruptionCause() : DisconnectCause::ExceptionOnConnect;
  text +=
      cause == DisconnectCause::TimeoutDisconnect ? "Your connection has timed out" : "The server could not be reached";
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto self = Platform::HandleOf(this);
  // Read before ShowAlert, because afterwards a current alert could just as well be one that was
  // already open.
  bool alertFree = ui->CurrentAlert() == nullptr;
  ui->ShowAlert(
      "Unable to Connect", text + ". Make sure your network connection is stable and try again.", "Reconnect",
      [self] {
        if (!self) return;
        // Cleared before LoadTownHall, so that an interruption of the new join can raise an alert
        // again.
        self->realtimeErrorDisplayed = false;
        if (SessionLinks::InitTutorial) SessionLinks::InitTutorial();
        self->LoadTownHall();
      },
      "CANCEL", {}, true);
  // Only an alert really shown silences the next interruptions; a dropped one leaves them free to alert.
  realtimeErrorDisplayed = alertFree && ui->CurrentAlert() != nullptr;
}

void GameController::ShowJoinErrorAlert(const std::string& title, const std::string& message) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto self = Platform::HandleOf(this);
  ui->ShowAlert(
      title, message, "OK",
      [self] {
        if (self) self->LoadTownHall();
      },
      "CANCEL", {}, true);
}

// A refusal while the dungeon is the town retries the join at once, with no alert and without
// reading the code. Elsewhere the payload must hold exactly an int16_t: std::any_cast does not
// convert, so a plain int gives null and is ignored, as are codes outside the switch.
void GameController::OnJoinDungeonError(std::string_view, Object*, const std::any& e) {
  if (IsPlayerInTownHall()) {
    // The town is simply joined again.
    if (SessionLinks::InitTutorial) SessionLinks::InitTutorial();
    LoadTownHall();
    return;
  }
  const int16_t* code = std::any_cast<int16_t>(&e);
  if (!code) return;
  switch (*code) {
    case kGameDoesNotExist: {
      ShowJoinErrorAlert("Battle Over", "Sorry, that battle has ended.");
      // The dungeon still names the refused battle here; LoadTownHall puts the town in its place
      // once the player confirms the alert.
      if (dungeon && SessionLinks::ReportExpiredBattle) SessionLinks::ReportExpiredBattle(dungeon->Instance);
      break;
    }
    case kUserBlocked:
    case kGameClosed:
    case kGameFull: ShowJoinErrorAlert("Battle Full", "Sorry, that battle is full."); break;
    default: break;
  }
}

// Resolves false at once when no maintenance is being prepared. Otherwise the lambda's copy of the
// promise resolves true when OK is pressed, so a caller chaining on it waits for the player.
Promise<bool> GameController::ShowPendingMaintenanceAlertIfActive(const CheckForMaintenanceResponse& response) {
  Promise<bool> answer;
  answer.WithName("GameController:ShowPendingMaintenanceAlertIfActive");
  if (!response.IsPreparing) {
    answer.Resolve(false);
    return answer;
  }
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert("Upcoming Maintenance",
                  "The server is preparing for maintenance. Please be aware that battles cannot be started and the "
                  "game will go offline soon.",
                  "OK", [answer] { answer.Resolve(true); }, "CANCEL", {});
  return answer;
}

}  // namespace Orrindel::Client
