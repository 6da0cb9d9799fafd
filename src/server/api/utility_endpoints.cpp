/*
 * Stores what the client reports and changes the calling player's state on debug calls. The report
 * endpoints check the body, insert rows into analytics_events or client_errors and answer with
 * status "ok"; they look the caller up by API key but also take reports from an unknown caller,
 * with a null player_id. The debug calls demand a player through RequirePlayer, change
 * player.State directly or through a PlayerRecord, and then write it back with Players.Save.
 */
#include "server/api/utility_endpoints.h"

#include "base/log.h"
#include "base/text.h"
#include "server/api/api_error.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxEventsPerBatch = 100;
constexpr size_t kMaxPayloadBytes = size_t{64} * 1024;
constexpr size_t kMaxReportBytes = size_t{16} * 1024;
// What the debug grant gives.
constexpr int kDebugGold = 100000, kDebugGems = 10000;

Json StatusOk() { return Json(Json::Object{{"status", "ok"}}); }

// Empty for a missing key as well as for a key that matches no player, so a client that fails
// before it has an account can still report. Callers bind null then, and the log lines show player
// 0.
std::optional<int64_t> CallerId(ApiRequest& request) {
  if (request.ApiKey().empty()) return std::nullopt;
  auto player = request.Players.FindByDevice(request.ApiKey());
  return player ? std::optional<int64_t>(player->Id) : std::nullopt;
}

void StoreEvent(ApiRequest& request, const char* kind, const Json& payload) {
  // Dumped once: the size limit applies to exactly the text that is stored, counted in bytes and
  // not in fields.
  std::string text = payload.Dump();
  if (text.size() > kMaxPayloadBytes) throw BadRequest("An analytics event is too large.");
  Statement insert(request.Tx.Db(),
                   "INSERT INTO analytics_events (player_id, kind, payload, created_at) VALUES (?, ?, ?, ?)");
  auto id = CallerId(request);
  if (id)
    insert.Bind(*id);
  else
    insert.Bind(nullptr);
  insert.Bind(kind).Bind(text).Bind(request.Now().Ticks()).Run();
}

// A report's text kept to a size and to one line for the log.
std::string LogLine(const std::string& text) {
  std::string line = Utf8Prefix(text, 300);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

}  // namespace

Json TrackAnalyticsEvents(ApiRequest& request) {
  const Json& payload = request.Require("payload");
  if (!payload.IsArray() || payload.Size() > kMaxEventsPerBatch)
    throw BadRequest("\"payload\" must be a list of events.");
  for (const Json& event : payload.AsArray()) {
    // Elements are checked one at a time as they are stored, so a wrong element is found only
    // after the events before it went through StoreEvent. An empty list passes and stores nothing.
    if (!event.IsObject()) throw BadRequest("\"payload\" must be a list of events.");
    StoreEvent(request, "event", event);
  }
  return StatusOk();
}

Json TrackAnalyticsUserUpdate(ApiRequest& request) {
  const Json& payload = request.Require("payload");
  if (!payload.IsObject()) throw BadRequest("\"payload\" must be an object.");
  StoreEvent(request, "user", payload);
  return StatusOk();
}

Json LogClientError(ApiRequest& request) {
  const std::string& error = request.RequireText("error", kMaxReportBytes);
  const std::string& trace = request.RequireText("trace", kMaxReportBytes);
  Statement insert(
      request.Tx.Db(),
      "INSERT INTO client_errors (player_id, kind, error, trace, created_at) VALUES (?, 'error', ?, ?, ?)");
  auto id = CallerId(request);
  if (id)
    insert.Bind(*id);
  else
    insert.Bind(nullptr);
  insert.Bind(error).Bind(trace).Bind(request.Now().Ticks()).Run();
  // The table row keeps the whole error and trace; the log gets only the shortened, single-line
  // error.
  Log::Warning("Client error from player {}: {}", id.value_or(0), LogLine(error));
  return StatusOk();
}

Json DevLog(ApiRequest& request) {
  const std::string& type = request.RequireText("type", 64);
  const std::string& message = request.RequireText("log", kMaxReportBytes);
  Statement insert(request.Tx.Db(),
                   "INSERT INTO client_errors (player_id, kind, error, trace, created_at) VALUES (?, ?, ?, '', ?)");
  auto id = CallerId(request);
  if (id)
    insert.Bind(*id);
  else
    insert.Bind(nullptr);
  // Developer logs share client_errors with real errors, and the prefix keeps the two apart: type
  // "error" is stored as "log:error", while LogClientError writes plain "error".
  insert.Bind("log:" + type).Bind(message).Bind(request.Now().Ticks()).Run();
  Log::Info("Client log ({}) from player {}: {}", LogLine(type), id.value_or(0), LogLine(message));
  return StatusOk();
}

Json IDKFA(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  record.AdjustResource("gold", kDebugGold);
  record.AdjustResource("gem", kDebugGems);
  request.Players.Save(player);
  return StatusOk();
}

Json DebugSetPlayerLevel(ApiRequest& request) {
  const Json& level = request.Require("level");
  // Without a level table the only level accepted is 1. With 30 rows, 1 to 30 pass and 31 is
  // refused. The range is tested on the 64-bit value, so a huge number is turned away before AsInt
  // narrows it.
  const auto& rows = request.Game().Rules->LevelDefinitions;
  int top = rows ? static_cast<int>(rows->size()) : 1;
  if (!level.IsInteger() || level.AsInt64() < 1 || level.AsInt64() > top)
    throw BadRequest("\"level\" must be a level of the tuning.");
  StoredPlayer& player = request.RequirePlayer();
  player.State.Set("Level", level.AsInt());
  // Experience restarts at zero, so progress gathered at the former level does not count towards
  // the next one.
  player.State.Set("Experience", 0);
  request.Players.Save(player);
  return Json(Json::Object{{"Level", level.AsInt()}});
}

Json DebugSetPlayerRank(ApiRequest& request) {
  const Json& rank = request.Require("rank");
  if (!rank.IsInteger() || rank.AsInt64() < 0 || rank.AsInt64() > 1000000)
    throw BadRequest("\"rank\" must be a number of trophies.");
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  // Goes through the record instead of setting a field, and the reply reads the arena and the
  // unlocked features back from that same record after the change.
  record.SetTrophies(rank.AsInt());
  request.Players.Save(player);
  return Json(Json::Object{{"Arena", record.Arena()}, {"UnlockedFeatures", record.UnlockedFeatures()}});
}

// Builds a complete new state beside the old one and swaps it in at the end. The name is read from
// the old state first, and Id and DeviceId are put back, so the account stays the same player for
// the same device.
Json ResetPlayer(ApiRequest& request) {
  const Json& options = request.Require("options");
  if (!options.IsObject()) throw BadRequest("\"options\" must be an object.");
  const Json* bypass = options.Find("bypassTutorial");
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json fresh = PlayerRecord::NewPlayerState(request.Game(), request.Now(), record.Name());
  PlayerRecord(fresh, request.Game(), request.Now()).GiveStartingSkill();
  fresh.Set("Id", player.Id);
  fresh.Set("DeviceId", request.ApiKey());
  // Only a JSON true skips the tutorial, by listing every step id of the tuning in TutorialState.
  // A missing option, false, 1 or "true" leaves the tutorial as a new player has it.
  if (bypass && bypass->IsBool() && bypass->AsBool()) {
    Json steps = Json::MakeArray();
    if (const auto& sheet = request.Game().Rules->TutorialSteps)
      for (const auto& [id, step] : *sheet) steps.Push(id);
    fresh.Set("TutorialState", std::move(steps));
  }
  player.State = std::move(fresh);
  // These rows live outside player.State, so replacing the state would leave the old quests,
  // rewards and matches attached to the fresh player.
  for (const char* table : {"quests", "pending_rewards", "pvp_matches"}) {
    // The table names are this file's own constants, never outside text.
    Statement clear(request.Tx.Db(), std::string("DELETE FROM ") + table + " WHERE player_id = ?");
    clear.Bind(player.Id).Run();
  }
  request.Players.Save(player);
  return StatusOk();
}

}  // namespace Orrindel::Server
