// The endpoints that open a session and belong to it as a whole: handshakes, tuning, maintenance, the town
// hall, the tutorial, the markers of unseen content and the account.
#include <fmt/format.h>

#include <cmath>

#include "base/numbers.h"
#include "client/net/handshake_records.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "common/data/tuning.h"

namespace Orrindel::Client {

namespace {

// Each method here turns its arguments into a path and, for a POST, a small JSON body, then hands
// both to the request core with the caller's callback and returns before any reply arrives. Two
// step outside that pattern: ApplicationHandshake puts its own check between the reply and the
// callback, and GetTuning supplies its own reader. Nothing here enforces an order of calls, so a
// step that needs an earlier reply has to be started from that reply's callback. The town hall,
// tutorial, unseen-content and push endpoint calls run in the background; the rest hold the
// player's input while they run.
constexpr auto kBackground = RequestOptions::BackgroundRequest;

// Elements of an initializer_list are const, so the values are copied into the object, not moved.
// A nested Body or array can be passed as a value in the same way.
Json Body(std::initializer_list<std::pair<std::string, Json>> members) {
  Json body = Json::MakeObject();
  for (const auto& [key, value] : members) body.Set(key, value);
  return body;
}

// Keeps "no list" apart from "empty list": an unset optional gives a default Json value, while a
// list with no entries gives an empty array.
Json TextList(const std::optional<std::vector<std::string>>& list) {
  if (!list) return Json();
  Json array = Json::MakeArray();
  for (const std::string& entry : *list) array.Push(entry);
  return array;
}

}  // namespace

void ServerRequestManager::ApplicationHandshake(std::function<void()> callback) {
  // The reply handler captures this shared pointer, not the manager, so the host stays alive for
  // as long as the handler does.
  auto host = this->host;
  // The result type is itself optional so that a null "data" arrives as an empty value. With the
  // plain record, the reader would hand over a default-built one and the two cases would look
  // alike.
  ResponseDelegate<std::optional<ApplicationHandshakeResponse>> onReply =
      [host, callback = std::move(callback)](const std::optional<ApplicationHandshakeResponse>& reply) {
        // A null reply counts as a retired build, so the session stops here either way.
        if (!reply || !reply->IsActive) {
          host->ShowUnrecoverableAlert("New Version Required",
                                       "There is a new version of the game. Please visit the app store to update "
                                       "to the latest version and try again.");
          // The caller's callback is skipped here, so whatever it would have started never begins.
          return;
        }
        // The host gets the data before the callback runs, so requests started from the callback
        // already find it there.
        host->SetHandshakeData(*reply);
        // The manager's own test for an empty callback sees only the wrapping lambda, which is
        // never empty. The inner one needs this test, because calling an empty std::function
        // throws.
        if (callback) callback();
      };
  // The last argument replaces the usual server for this one request. The path ends in the host's
  // version hash, so a hash of "abc" asks for "utils/versions/abc".
  GetRequest<std::optional<ApplicationHandshakeResponse>>(fmt::format("utils/versions/{0}", host->VersionHash()),
                                                          std::move(onReply), {}, RequestOptions::None,
                                                          host->HandshakeServerUrl());
}

// A difference of exactly 5.5 hours gives 6, exactly 4.5 gives 4 and exactly -3.5 gives -4.
int ServerRequestManager::TimezoneUtcOffset(DateTime local, DateTime utc) {
  // Both tick counts become double before the division; dividing them as integers would drop the
  // fraction and leave nothing to round.
  double hours = static_cast<double>((local - utc).Ticks()) / static_cast<double>(TimeSpan::kTicksPerHour);
  return static_cast<int>(RoundHalfEven(hours));
}

void ServerRequestManager::Handshake(ResponseDelegate<HandshakeResponse> callback) {
  // The two clocks are read one after the other, so their difference can fall a little short of
  // the true offset. At UTC+2 it may come to 1.9999999 hours, which rounding brings back to 2
  // where a plain cast would give 1.
  DateTime local = DateTime::Now();
  DateTime utc = DateTime::UtcNow();
  // The one request in this file that passes SuppressLogging; its body carries the device id.
  PostRequest<HandshakeResponse>("handshake",
                                 Body({{"deviceId", host->DeviceId()},
                                       {"platform", host->PlatformIdentifier()},
                                       {"timezoneUtcOffset", TimezoneUtcOffset(local, utc)}}),
                                 std::move(callback), {}, RequestOptions::SuppressLogging);
}

// Goes to StartGet directly because the document is built by Tuning::FromJson and not by the
// generic reader behind GetRequest.
void ServerRequestManager::GetTuning(ResponseDelegate<std::shared_ptr<Common::Tuning>> callback) {
  // The document is read on the worker; reading it touches no global, the installed tuning included.
  ReadData read = [](const Json& data) -> std::any {
    // The deliverer casts the std::any back to exactly this shared pointer type, so the empty
    // result must be typed too; a bare nullptr would make the cast throw. The callback still runs
    // with the empty pointer and has to test for it.
    if (data.IsNull()) return std::shared_ptr<Common::Tuning>();
    return Common::Tuning::FromJson(data);
  };
  StartGet("tuning", std::move(read), Deliverer(std::move(callback)), {}, RequestOptions::None, std::nullopt);
}

void ServerRequestManager::CheckForMaintenance(ResponseDelegate<CheckForMaintenanceResponse> callback) {
  GetRequest<CheckForMaintenanceResponse>("utils/maintenance/check", std::move(callback));
}

void ServerRequestManager::JoinTownHall(ResponseDelegate<JoinTownHallResponse> callback) {
  GetRequest<JoinTownHallResponse>("players/town_hall/join", std::move(callback), {}, kBackground);
}

// The reply has the same optional form as the argument, so a null "data" reaches the callback as
// an unset list.
void ServerRequestManager::UpdateTutorialState(const StateList& newState, ResponseDelegate<StateList> callback) {
  PostRequest<StateList>("players/update_tutorial_state", Body({{"state", TextList(newState)}}), std::move(callback),
                         {}, kBackground);
}

void ServerRequestManager::UpdateTutorialTipsState(const StateList& newState, ResponseDelegate<StateList> callback) {
  PostRequest<StateList>("players/update_tutorial_tips_state", Body({{"state", TextList(newState)}}),
                         std::move(callback), {}, kBackground);
}

void ServerRequestManager::UpdateNewStateTracking(Common::NewStateTrackingType trackingType,
                                                  ResponseDelegate<NewStateTrackingResponse> callback) {
  // The type travels as its name in text, not as its number.
  PostRequest<NewStateTrackingResponse>("players/update_new_state_tracking",
                                        Body({{"trackingType", std::string(EnumName(trackingType))}}),
                                        std::move(callback), {}, kBackground);
}

void ServerRequestManager::UpdateNewStateTracking(const std::vector<Common::NewStateTrackingType>& trackingTypes,
                                                  ResponseDelegate<NewStateTrackingResponse> callback) {
  // Uses the same path and key as the single form, but the value is an array even for one type. An
  // empty vector is still sent, as an empty array.
  Json names = Json::MakeArray();
  for (auto type : trackingTypes) names.Push(std::string(EnumName(type)));
  PostRequest<NewStateTrackingResponse>("players/update_new_state_tracking", Body({{"trackingType", names}}),
                                        std::move(callback), {}, kBackground);
}

// The id is printed as a plain decimal, so 42 asks for "players/42" and needs no escaping. A null
// "data" gives the callback an empty pointer.
void ServerRequestManager::GetPlayer(uint32_t id, ResponseDelegate<std::shared_ptr<Common::Player>> callback) {
  GetRequest<std::shared_ptr<Common::Player>>(fmt::format("players/{0}", id), std::move(callback));
}

// The name goes out as given, with no trimming or length check on this side.
void ServerRequestManager::UpdatePlayerName(const std::string& newName, ResponseDelegate<PlayerNameResponse> callback) {
  PostRequest<PlayerNameResponse>("players/name/update", Body({{"name", newName}}), std::move(callback));
}

void ServerRequestManager::UpdatePushNotificationsEndpoint(const std::string& endpoint,
                                                           ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/update_push_endpoint", Body({{"endpoint", endpoint}}), std::move(callback), {},
                              kBackground);
}

// Sends the same body as LinkAccounts and reads the same record; only the path differs. A null
// "data" shows up in both as a default record, with empty strings and level 0.
void ServerRequestManager::CheckExistingAccount(const std::string& socialId,
                                                ResponseDelegate<LinkAccountsResponse> callback) {
  PostRequest<LinkAccountsResponse>("players/accounts/check_existing",
                                    Body({{"socialId", socialId}, {"platform", host->PlatformIdentifier()}}),
                                    std::move(callback));
}

void ServerRequestManager::LinkAccounts(const std::string& socialId, ResponseDelegate<LinkAccountsResponse> callback) {
  PostRequest<LinkAccountsResponse>("players/accounts/link",
                                    Body({{"socialId", socialId}, {"platform", host->PlatformIdentifier()}}),
                                    std::move(callback));
}

}  // namespace Orrindel::Client
