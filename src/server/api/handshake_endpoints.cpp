#include "server/api/handshake_endpoints.h"

#include "base/text.h"
#include "server/api/api_error.h"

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

}  // namespace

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

  bool created = false;
  auto player = request.Players.FindByDevice(deviceId.AsString());
  if (!player) {
    Json state = Json::MakeObject();
    state.Set("CreatedAt", request.Server.Clock.UtcNow().ToIso8601());
    player = request.Players.Create(deviceId.AsString(), std::move(state), request.Server.Clock.UtcNow().Ticks());
    created = true;
  }
  player->State.Set("Platform", platform);
  player->State.Set("TimezoneUtcOffset", offset);
  request.Players.Save(*player);

  Json quests = Json(Json::Object{{"quests", Json::MakeArray()},
                                  {"completed", Json::MakeArray()},
                                  {"nextUpdate", request.Server.Clock.UtcNow().ToIso8601()}});
  return Json(Json::Object{{"player", player->State},
                           {"newPlayer", created},
                           {"settings", Json::MakeObject()},
                           {"questData", std::move(quests)},
                           {"vendorDeals", Json::MakeArray()},
                           {"vendors", Json::MakeArray()}});
}

}  // namespace Orrindel::Server
