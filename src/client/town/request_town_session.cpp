/*
 * Forwards the town's calls: server requests go to the request manager, which takes over the
 * caller's reply, and the rest of the game is reached through the hooks. Each hook is tested
 * before its call, because calling an empty std::function throws, and an unset one has a fallback
 * that lets the caller go on. The session holds no player or quest data, so the signed-in player
 * and the build's switches are looked up at each call. The maintenance alert, and the gem alert
 * when its hook is unset, go to the UI manager.
 */
#include "client/town/request_town_session.h"

#include <fmt/format.h>

#include "client/framework/config/configuration_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/maintenance_response.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/net/store_records.h"
#include "client/town/quests/quest_records.h"
#include "common/data/quest_definition.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"

namespace Orrindel::Client {

RequestTownSession::RequestTownSession(ServerRequestManager& requestManager, Hooks sessionHooks)
    : requests(requestManager), hooks(std::move(sessionHooks)) {}

std::shared_ptr<Common::Player> RequestTownSession::Player() { return requests.Host().SignedInPlayer(); }

// Null when the hook is unset as well as when the hook itself returns null, so callers need only
// one check.
std::shared_ptr<Common::Character> RequestTownSession::LocalCharacter() {
  return hooks.LocalCharacter ? hooks.LocalCharacter() : nullptr;
}

bool RequestTownSession::IsDevelopmentBuild() { return requests.Host().IsDevelopmentBuild(); }

bool RequestTownSession::SkipTutorial() { return ConfigurationManager::Instance().SkipTutorial(); }

// The views are passed on as they came and own no text; a hook that keeps them beyond the call has
// to copy.
void RequestTownSession::SendAnalyticsEvent(std::string_view nameSpace, std::string_view field) {
  if (hooks.SendAnalyticsEvent) hooks.SendAnalyticsEvent(nameSpace, field);
}

void RequestTownSession::UpdateTutorialState(const StateList& state, Reply<StateList> reply) {
  requests.UpdateTutorialState(state, std::move(reply));
}

void RequestTownSession::UpdateTutorialTipsState(const StateList& state, Reply<StateList> reply) {
  requests.UpdateTutorialTipsState(state, std::move(reply));
}

// Sends the quest's id with its whole progress map under "state". The caller gets no reply, and
// the request runs in the background with its alert suppressed, so a failed update does not
// interrupt play with a message.
void RequestTownSession::UpdateQuestState(const std::string& questId, const OrderedMap<std::string, int>& progress) {
  Json body = Json::MakeObject();
  body.Set("id", Json(questId));
  body.Set("state", ToJson(progress));
  requests.PostRequest<StatusResponse>("players/quests/update", std::move(body), {}, {},
                                       RequestOptions::SuppressAlert | RequestOptions::BackgroundRequest);
}

// Only the id is sent; what the quest gave comes back in the reply. Unlike the progress update,
// this request keeps the default options.
void RequestTownSession::CompleteQuest(const std::string& questId, Reply<QuestRewardResponse> reply) {
  Json body = Json::MakeObject();
  body.Set("id", Json(questId));
  requests.PostRequest<QuestRewardResponse>("players/quests/complete", std::move(body), std::move(reply));
}

void RequestTownSession::GetSpecialBot(const std::string& botId, Reply<std::shared_ptr<Common::Player>> reply) {
  // The wrapper sends the id as one escaped path segment, and nothing for "." or "..".
  requests.GetSpecialBot(botId, std::move(reply));
}

void RequestTownSession::JoinTownHall(Reply<JoinTownHallResponse> reply) { requests.JoinTownHall(std::move(reply)); }

void RequestTownSession::CollectOldestReward(Reply<CollectRewardResponse> reply) {
  requests.CollectOldestReward(std::move(reply));
}

// The promise tells whether the player was shown the alert: false at once when no maintenance is
// being prepared or there is no UI manager, true only after OK is pressed. Code chained to it
// therefore waits for the player in the second case.
Promise<bool> RequestTownSession::ShowPendingMaintenanceAlertIfActive(const CheckForMaintenanceResponse& maintenance) {
  Promise<bool> promise = Promise<bool>().WithName("GameController:ShowPendingMaintenanceAlertIfActive");
  auto* ui = UIManager::Instance();
  if (!maintenance.IsPreparing || !ui) {
    promise.Resolve(false);
    return promise;
  }
  // The button's callback holds a copy of the promise that resolves the one returned here, so the
  // local variable may go out of scope first.
  ui->ShowAlert(
      "Upcoming Maintenance",
      "The server is preparing for maintenance. Please be aware that battles cannot be started and the "
      "game will go offline soon.",
      "OK", [promise] { promise.Resolve(true); }, "", nullptr);
  return promise;
}

// An unset hook gives a promise already resolved, so steps chained after the tip still run.
Promise<void> RequestTownSession::TryShowGuildTip() {
  return hooks.TryShowGuildTip ? hooks.TryShowGuildTip() : Promise<void>::Resolved();
}

void RequestTownSession::TryShowRateDialog() {
  if (hooks.TryShowRateDialog) hooks.TryShowRateDialog();
}

void RequestTownSession::UpdateVendorDeals(bool forceUpdate) {
  if (hooks.UpdateVendorDeals) hooks.UpdateVendorDeals(forceUpdate);
}

void RequestTownSession::UpdateNewStateTracking(Common::NewStateTrackingType type,
                                                Reply<std::shared_ptr<Common::NewStateTracking>> reply) {
  // Callers want only the tracking object, so the response is unwrapped here. The reply is tested
  // inside the callback, as a caller may pass an empty one.
  requests.UpdateNewStateTracking(type, [reply = std::move(reply)](const NewStateTrackingResponse& response) {
    if (reply) reply(response.NewStateTracking);
  });
}

void RequestTownSession::GetQuests(Reply<QuestData> reply) { requests.GetQuests(std::move(reply)); }

void RequestTownSession::RefreshQuests(Common::QuestType type, Reply<QuestRefreshResponse> reply) {
  requests.RefreshQuests(type, std::move(reply));
}

void RequestTownSession::CheckForMaintenance(Reply<CheckForMaintenanceResponse> reply) {
  requests.CheckForMaintenance(std::move(reply));
}

void RequestTownSession::GetPlayer(uint32_t playerId, Reply<std::shared_ptr<Common::Player>> reply) {
  requests.GetPlayer(playerId, std::move(reply));
}

// This method takes no gems itself; whatever the purchase does is in `ok`.
void RequestTownSession::ShowGemAlert(const std::string& title, const std::string& message, int gemCost,
                                      std::function<void()> ok) {
  if (hooks.ShowGemAlert) {
    // The hook replaces the common alert entirely. `ok` has been moved away by then, so the return
    // is needed to keep the code below from using it.
    hooks.ShowGemAlert(title, message, gemCost, std::move(ok));
    return;
  }
  // The price is the OK button's text, the formatted cost followed by " GEMS". CANCEL does
  // nothing, so `ok` is not called; without a UI manager no alert appears and `ok` does not run
  // either.
  if (auto* ui = UIManager::Instance())
    ui->ShowAlert(title, message, NumberExtensions::ToUIString(gemCost) + " GEMS", std::move(ok), "CANCEL", [] {});
}

bool RequestTownSession::IsPlayerInTownHall() { return hooks.IsPlayerInTownHall && hooks.IsPlayerInTownHall(); }

void RequestTownSession::JoinDungeon(const std::string& dungeonId,
                                     std::shared_ptr<Common::EncounterDefinition> encounter) {
  if (hooks.JoinDungeon) hooks.JoinDungeon(dungeonId, std::move(encounter));
}

void RequestTownSession::LoadTownHall() {
  if (hooks.LoadTownHall) hooks.LoadTownHall();
}

Promise<void> RequestTownSession::WaitFor(double seconds) {
  return hooks.WaitFor ? hooks.WaitFor(seconds) : Promise<void>::Resolved();
}

}  // namespace Orrindel::Client
