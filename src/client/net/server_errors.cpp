// The failure handlers of the request routine: one alert per kind of failure, with fixed texts or texts from
// the reply, and the resynchronisation of the player's resources.
#include <fmt/format.h>

#include "base/log.h"
#include "client/net/maintenance_response.h"
#include "client/net/server_request_manager.h"
#include "client/net/web_request_utils.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

namespace {

// Formatted by fmt with the local end time as {0}, so a literal brace added to this text has to be
// doubled.
constexpr std::string_view kMaintenanceMessage =
    "The servers are currently in maintenance mode. They are expected to be available <font=\"Mixed Breed Bold "
    "SDF\" material=\"Mixed Breed Bold SDF - Brown Outline\"><color=white><b>{0}</b></color></font> your local "
    "time.\n\n<font=\"Mixed Breed Bold SDF\" material=\"Mixed Breed Bold SDF - Button "
    "Red\"><color=#FF6666><b>PLEASE DO NOT DELETE THE APP! DOING SO WILL RESET YOUR PROGRESS.</b></color></font>";

// Gives nullopt for a member that is absent or null, so callers can fall back to their own text.
// Other kinds of value are shown as JSON: a title of 42 becomes "42".
std::optional<std::string> TextMember(const Json& body, std::string_view key) {
  const Json* value = body.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  if (value->IsString()) return value->AsString();
  return value->Dump();
}

// A refusal without a text still says something.
std::string OrDefault(const std::optional<std::string>& text, std::string_view fallback) {
  // Only a missing text is replaced; an empty string from the server is kept and shown as empty.
  return text ? *text : std::string(fallback);
}

// The "context" object of a resourcesOutOfSync reply. Resources is optional so that a reply
// without it can be told from one with an empty map.
struct ResourcesOutOfSyncErrorResponse {
  std::shared_ptr<Common::Player> Player;
  std::optional<Common::Player::ResourceMap> Resources;
  static constexpr auto Fields() {
    using T = ResourcesOutOfSyncErrorResponse;
    return std::tuple{Field{"Player", &T::Player}, Field{"Resources", &T::Resources}};
  }
};

}  // namespace

// Month first, on a 12-hour clock, with minutes and seconds padded to two digits but the hour not.
std::string GeneralDateTimeText(const DateTime& time) {
  // Hours 0 and 12 both give remainder 0 and are shown as 12: 00:05:09 reads "12:05:09 AM",
  // 12:05:09 reads "12:05:09 PM" and 13:05:09 reads "1:05:09 PM".
  int hour = time.Hour() % 12;
  if (hour == 0) hour = 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", time.Month(), time.Day(), time.Year(), hour, time.Minute(),
                     time.Second(), time.Hour() < 12 ? "AM" : "PM");
}

// Passes the same callback for both button actions, so the caller's cleanup runs whichever way the
// alert is closed.
void ServerRequestManager::ShowOkAlert(const std::string& title, const std::string& message,
                                       const std::function<void()>& closed) {
  host->ShowAlert(title, message, "OK", closed, "CANCEL", closed);
}

// Parses the body itself and lets exceptions out; HandleFailure catches them and shows the generic
// alert instead.
void ServerRequestManager::HandleServerMaintenance(const Platform::HttpResponse& response) {
  Json body = Json::Parse(response.Body);
  const Json* data = body.FindIgnoreCase("data");
  // A reply without "data", or with a null one, is not an error here: a default-constructed window
  // supplies the date.
  auto window = data && !data->IsNull() ? FromJson<CheckForMaintenanceResponse>(*data) : CheckForMaintenanceResponse{};
  std::string local = GeneralDateTimeText(window.StopDate.ToLocalTime());
  host->ShowUnrecoverableAlert("Maintenance", fmt::format(fmt::runtime(kMaintenanceMessage), local));
}

void ServerRequestManager::HandleForbidden(const Json& body) {
  host->ShowUnrecoverableAlert(
      OrDefault(TextMember(body, "title"), "Server Error"),
      OrDefault(TextMember(body, "message"),
                "Hmm, something went wrong. Try reaching out to us at " + host->SupportEmail()));
}

void ServerRequestManager::HandleRouteNotFound(const Platform::HttpResponse& response) {
  host->ShowUnrecoverableAlert("Server Error",
                               "An error occurred while communicating with the server. The team has been notified.");
  Log::Error("REST API route not found: {0}", response.Url);
}

void ServerRequestManager::HandleConflict(const Json& body, const std::function<void()>& closed) {
  ShowOkAlert(OrDefault(TextMember(body, "title"), "Server Error"),
              OrDefault(TextMember(body, "message"), "An error occurred on the server."), closed);
}

// Answers failures that are neither transient nor given their own case in HandleFailure. It tries
// the texts of an operational error first, then the known error types, then the generic alert, so
// one alert is raised whichever path is taken.
void ServerRequestManager::HandleServerErrorReply(const Platform::HttpResponse& response,
                                                  const std::function<void()>& closed) {
  std::optional<Json> body;
  try {
    Json parsed = Json::Parse(response.Body);
    // A body that is no JSON object, such as an HTML error page, leaves body empty; the failure is
    // then logged and ends in the generic alert.
    if (parsed.IsObject()) body = std::move(parsed);
  } catch (const std::exception&) {
  }
  // The presence of the member decides, not its value: "operational": false also takes this path.
  // Such errors are expected refusals, so they return before the error log below.
  if (body && body->Find("operational")) {
    ShowOkAlert(OrDefault(TextMember(*body, "title"), "Server Error"),
                OrDefault(TextMember(*body, "message"), "An error occurred on the server."), closed);
    return;
  }
  Log::Error("Low-level system error when communicating with REST API. URL: {0}, Error: {1}, Response code: {2}\n{3}",
             response.Url, WebRequestUtils::RealErrorMessage(response), response.Code, response.Body);
  if (body && TryHandleServerError(*body, closed)) return;
  ShowGenericServerError(body ? TextMember(*body, "message") : std::nullopt, closed);
}

// The server's own message is shown in development builds only; other builds get a fixed text.
void ServerRequestManager::ShowGenericServerError(const std::optional<std::string>& message,
                                                  const std::function<void()>& closed) {
  if (host->IsDevelopmentBuild())
    ShowOkAlert("Server Error",
                fmt::format("An error occurred on the server:\n\n{0}", OrDefault(message, "Unhandled Error")), closed);
  else
    ShowOkAlert("Server Error", "An error occurred on the server.\nThe team has been notified.", closed);
}

// Returns true once it has raised an alert. On false nothing has been shown or changed, and the
// caller must raise the generic alert.
bool ServerRequestManager::TryHandleServerError(const Json& body, const std::function<void()>& closed) {
  std::string type = OrDefault(TextMember(body, "type"), "");
  if (type == "resourcesOutOfSync") {
    const Json* context = body.Find("context");
    if (!context || !context->IsObject()) return false;
    ResourcesOutOfSyncErrorResponse reply;
    try {
      reply = FromJson<ResourcesOutOfSyncErrorResponse>(*context);
    } catch (const std::exception& error) {
      Log::Error("[ServerRequestManager] Unreadable resources of an out-of-sync reply: {}", error.what());
      return false;
    }
    std::shared_ptr<Common::Player> player = host->SignedInPlayer();
    // The resources are applied only to the player they were computed for. If another player has
    // signed in since the request went out, the ids differ and the map is left alone.
    if (!player || !reply.Player || player->Id != reply.Player->Id) return false;
    // Replaces the whole map instead of merging, so a resource the server does not list
    // disappears; a reply without Resources empties it.
    player->SetResources(std::make_shared<Common::Player::ResourceMap>(
        reply.Resources ? std::move(*reply.Resources) : Common::Player::ResourceMap{}));
    ShowOkAlert("Resource Error",
                "Your resources (gold, gems, etc.) are out-of-sync with the server. They have been updated to match "
                "the server.",
                closed);
    return true;
  }
  if (type == "sync") {
    ShowOkAlert(OrDefault(TextMember(body, "title"), "Server Error"),
                OrDefault(TextMember(body, "message"), "An error occurred on the server."), closed);
    return true;
  }
  return false;
}

}  // namespace Orrindel::Client
