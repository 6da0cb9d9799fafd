#include "server/api/handshake_endpoints.h"

#include <algorithm>
#include "base/text.h"

#include "server/api/api_error.h"
#include "server/world/guild_book.h"
#include "server/world/mailbox.h"
#include "server/world/player_record.h"
#include "server/world/quest_book.h"
#include "server/world/store_catalog.h"

namespace Orrindel::Server {

namespace {

// The longest device id that an account may have; the client makes ids far shorter.
constexpr size_t kMaxDeviceIdLength = 128;

// The host that the client reached us by, so that the addresses work from wherever it stands.
std::string HostPart(const ApiRequest& request) {
  std::string host = request.Host;
  if (host.empty()) return request.Server.UrlHost();
  if (host.front() == '[') return host.substr(0, host.find(']') + 1);
  return host.substr(0, host.find(':'));
}

// The settings record of the game handshake: the live tuning's version and when the news last changed.
Json ServerSettingsJson(ApiRequest& request) {
  Json settings = Json::MakeObject();
  settings.Set("tuning.version_id", request.Server.TuningVersion);
  Statement news(request.Tx.Db(), "SELECT MAX(created_at) FROM news");
  if (news.Step() && !news.IsNull(0)) settings.Set("news.last_updated_at", DateTime(news.Int(0)).ToIso8601());
  return settings;
}

}  // namespace

Json OwnState(const Json& state) {
  Json copy = state;
  if (copy.IsObject())
    std::erase_if(copy.AsObject(),
                  [](const Json::Member& m) { return m.first == "NextCardId" || m.first == "ChestSlots"; });
  return copy;
}

Json ApplicationHandshake(ApiRequest& request) {
  const ServerContext& server = request.Server;
  std::string host = HostPart(request);
  std::string base = "http://" + host + ":" + std::to_string(server.HttpPort);
  bool active = !server.RetiredVersions.contains(request.Arguments.at(0));
  return Json(Json::Object{{"apiUrl", base},
                           {"webSocketsUrl", base},
                           {"networkUrl", host + ":" + std::to_string(server.MasterPort)},
                           {"assetsUrl", base + "/assets"},
                           {"skipTutorial", false},
                           {"isActive", active}});
}

Json GameHandshake(ApiRequest& request) {
  const Json& deviceId = request.Require("deviceId");
  if (!deviceId.IsString() || deviceId.AsString().empty() || deviceId.AsString().size() > kMaxDeviceIdLength ||
      !IsValidUtf8(deviceId.AsString()))
    throw BadRequest("\"deviceId\" must be a short text.");
  std::string platform;
  if (const Json* value = request.Body.FindIgnoreCase("platform"); value && value->IsString())
    platform = value->AsString();
  int offset = 0;
  if (const Json* value = request.Body.FindIgnoreCase("timezoneUtcOffset"); value && value->IsInteger())
    offset = value->AsInt();

  const GameData& game = request.Game();
  DateTime now = request.Now();
  bool created = false;
  auto player = request.Players.FindByDevice(deviceId.AsString());
  if (!player) {
    Json state = PlayerRecord::NewPlayerState(game, now, "");
    PlayerRecord(state, game, now).GiveStartingSkill();
    player = request.Players.Create(deviceId.AsString(), std::move(state), now.Ticks());
    created = true;
    SendLetter(request.Tx.Db(), player->Id, "Welcome to Orrindel!",
               "A little gold and a few gems to start your journey. Good luck, hero!",
               Json::Parse(R"([{"Id":"gold","Quantity":100},{"Id":"gem","Quantity":10}])"), now, request.Server.Random);
  }
  // Only the platforms that the client's record knows; anything else would make the whole record unreadable.
  player->State.Set("Platform", platform == "iOS" || platform == "Android" ? platform : std::string("Standalone"));
  player->State.Set("TimezoneUtcOffset", std::clamp(offset, -14, 14));
  player->State.Set("LastSeenAt", now.ToIso8601());
  PlayerRecord record(player->State, game, now);
  // A name is given only when the hero is made, so a game quit before that (in the story, or on the hero's
  // screen) starts as a new player again instead of going on with a nameless hero.
  bool heroMade = !record.Name().empty();
  // Every player holds a gold and a gem balance, even at 0, so that the client takes the server's totals.
  record.AdjustResource("gold", 0);
  record.AdjustResource("gem", 0);
  QuestBook quests(request.Tx.Db(), game, record, now, request.Server.Random);
  Json questData = quests.Data();
  Json deals = DealBook(game, record, player->State, now).Deals();
  request.Players.Save(*player);

  // Every player is in a guild, a Provisional one of their own until they join or found one.
  GuildBook guilds(request.Tx.Db(), now);
  guilds.EnsureMembership(player->Id);
  Json own = OwnState(player->State);
  own.Set("GuildMembership", guilds.MembershipJson(player->Id));

  return Json(Json::Object{{"player", std::move(own)},
                           {"newPlayer", created || !heroMade},
                           {"settings", ServerSettingsJson(request)},
                           {"questData", std::move(questData)},
                           {"vendorDeals", std::move(deals)},
                           {"vendors", StoreVendors(game, now)}});
}

Json GetTuning(ApiRequest& request) { return request.Game().Document; }

}  // namespace Orrindel::Server
