/*
 * Turns an HTTP exchange into an endpoint call and the endpoint's result or exception into a
 * reply. Handle splits and decodes the target, answers asset bundles at once, and otherwise asks
 * Match for a route and gives Run an ApiRequest tied to a fresh transaction. The ApiRequest
 * methods are what endpoints use to reach the player, the body's members and the tuning; they
 * refuse by throwing, and Run converts that into a reply. Only a 200 from Run leads to a commit.
 */
#include "server/api/router.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "base/log.h"
#include "base/text.h"
#include "server/api/api_error.h"
#include "server/api/asset_bundle_files.h"
#include "server/api/maintenance.h"

namespace Orrindel::Server {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes percent escapes: "%2F" gives 2 * 16 + 15 = 47, which is '/'. An escape needs two hex
// digits, so "%2" at the end of the text or "%zz" returns false, with out holding what was decoded
// up to there.
bool Decode(std::string_view text, std::string& out, bool plusIsSpace) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
      int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
      if (high < 0 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      // Together with the loop's own ++i this steps over the '%' and both digits.
      i += 2;
    } else {
      out += plusIsSpace && c == '+' ? ' ' : c;
    }
  }
  return true;
}

HttpReply JsonReply(int status, const Json& body) { return HttpReply{status, "application/json", body.Dump(), {}}; }

}  // namespace

// Splitting comes before decoding in both parts, so an escaped '/', '&' or '=' stays inside its
// segment or value and does not act as a separator.
bool SplitTarget(std::string_view target, std::vector<std::string>& segments,
                 std::vector<std::pair<std::string, std::string>>& query) {
  segments.clear();
  query.clear();
  std::string_view path = target;
  if (auto mark = target.find('?'); mark != std::string_view::npos) {
    path = target.substr(0, mark);
    for (const std::string& pair : Split(target.substr(mark + 1), '&')) {
      if (pair.empty()) continue;
      auto equals = pair.find('=');
      std::string key, value;
      // Without an '=' equals is npos, so substr takes the whole pair as the key and the value
      // stays empty: "a=1&b" gives ("a", "1") and ("b", "").
      if (!Decode(std::string_view(pair).substr(0, equals), key, true)) return false;
      if (equals != std::string::npos && !Decode(std::string_view(pair).substr(equals + 1), value, true)) return false;
      query.emplace_back(std::move(key), std::move(value));
    }
  }
  for (const std::string& raw : Split(path, '/')) {
    if (raw.empty()) continue;  // leading, trailing and doubled slashes
    std::string segment;
    // A '+' means a space only in the query; in a path it stays a plus.
    if (!Decode(raw, segment, false)) return false;
    segments.push_back(std::move(segment));
  }
  return true;
}

// The lookup by device key runs at most until it succeeds; later calls in the same request return
// the same object. Endpoints that call each other rely on this, since both then change one State.
StoredPlayer& ApiRequest::RequirePlayer() {
  if (!player) {
    if (!apiKey.empty()) player = Players.FindByDevice(apiKey);
    if (!player) throw Conflict("Account Not Found", "Please restart the game to sign in again.");
  }
  return *player;
}

const Json& ApiRequest::Require(std::string_view key) const {
  const Json* value = Body.FindIgnoreCase(key);
  if (!value) throw BadRequest("The request lacks \"" + std::string(key) + "\".");
  return *value;
}

// The limit counts bytes, not characters. The text belongs to Body, so the returned reference must
// not be used after Body is replaced.
const std::string& ApiRequest::RequireText(std::string_view key, size_t maxLength) const {
  const Json& value = Require(key);
  if (!value.IsString() || value.AsString().size() > maxLength || !IsValidUtf8(value.AsString()))
    throw BadRequest("\"" + std::string(key) + "\" must be a text of at most " + std::to_string(maxLength) + " bytes.");
  return value.AsString();
}

const GameData& ApiRequest::Game() const {
  if (!Server.Game) throw StorageError("The server has no tuning loaded.");
  return *Server.Game;
}

Router::Router(ServerContext& server, Database& database, std::span<const Endpoint> endpoints)
    : server(server), database(database) {
  for (const Endpoint& endpoint : endpoints) {
    if (endpoint.DevelopmentOnly && !server.Settings.DevelopmentBuild) continue;
    // The route keeps a pointer to the endpoint, not a copy, so the table passed to the
    // constructor must outlive the router.
    Route route{&endpoint, {}, 0};
    for (const std::string& segment : Split(endpoint.Pattern, '/')) {
      bool argument = StartsWith(segment, "{") && EndsWith(segment, "}");
      // The name inside the braces is dropped: "players/{0}" becomes {"players", "{}"} with an
      // ArgumentCount of 1. Arguments are therefore known by position.
      route.Segments.push_back(argument ? "{}" : segment);
      route.ArgumentCount += argument;
    }
    routes.push_back(std::move(route));
  }
  // Match takes the first route that fits, so this order decides between a literal and an
  // argument. The sort is stable, so routes with equal counts keep the order of the endpoint
  // table.
  std::stable_sort(routes.begin(), routes.end(),
                   [](const Route& a, const Route& b) { return a.ArgumentCount < b.ArgumentCount; });
}

// Tells a wrong path from a wrong method: pathKnown is true once a pattern fits, even if no route
// accepts the method, and Handle then answers 405 instead of 404. The arguments are filled only
// when a route is returned.
const Router::Route* Router::Match(const std::vector<std::string>& segments, std::string_view method, bool& pathKnown,
                                   std::vector<std::string>& arguments) const {
  pathKnown = false;
  for (const Route& route : routes) {
    if (route.Segments.size() != segments.size()) continue;
    std::vector<std::string> values;
    bool match = true;
    for (size_t i = 0; i < segments.size() && match; ++i) {
      if (route.Segments[i] == "{}")
        values.push_back(segments[i]);
      else
        match = route.Segments[i] == segments[i];
    }
    if (!match) continue;
    pathKnown = true;
    // The search goes on, as another route may have the same path with this method.
    if (route.Target->Method != method) continue;
    arguments = std::move(values);
    return &route;
  }
  return nullptr;
}

HttpReply Router::Handle(const HttpExchange& exchange) {
  auto started = std::chrono::steady_clock::now();
  std::vector<std::string> segments;
  std::vector<std::pair<std::string, std::string>> query;
  HttpReply reply;
  std::string shownPath = "?";
  if (!SplitTarget(exchange.Target, segments, query)) {
    reply = JsonReply(400, Json(Json::Object{{"message", "The request path is not well formed."}}));
  } else {
    shownPath = Join(segments, "/");
    // Bundles are served before the maintenance check and without a transaction, so they stay
    // available during maintenance and need no database work.
    if (IsAssetBundlePath(segments)) {
      reply = ServeAssetBundle(server.Settings.AssetBundlesDir, segments, exchange.Method);
      Log::Info("{} /{} {}", exchange.Method, shownPath, reply.Status);
      return reply;
    }
    bool pathKnown = false;
    std::vector<std::string> arguments;
    const Route* route = Match(segments, exchange.Method, pathKnown, arguments);
    // Tested before the missing route, so during maintenance an unknown path also gets 503, not
    // 404.
    if (server.Maintenance.UnderMaint) {
      reply = JsonReply(503, Json(Json::Object{{"data", MaintenanceJson(server.Maintenance)}}));
    } else if (!route) {
      reply = pathKnown ? JsonReply(405, Json(Json::Object{{"message", "Method not allowed"}}))
                        : JsonReply(404, Json(Json::Object{{"message", "Not found"}}));
    } else {
      Transaction transaction(database);
      ApiRequest request(server, transaction, exchange.Header("apikey"));
      request.Method = exchange.Method;
      request.Path = shownPath;
      request.Arguments = std::move(arguments);
      request.Query = std::move(query);
      std::string host = exchange.Header("host");
      // The host is taken over only if it consists of letters, digits and the characters of a host
      // name, port or bracketed IPv6 address; otherwise request.Host keeps its initial value. The
      // cast is needed because isalnum is undefined for negative char values.
      if (std::all_of(host.begin(), host.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' ||
                   c == ']';
          }))
        request.Host = host;
      reply = Run(*route, request, exchange.Body);
      // Any other status leaves the block without Commit, so nothing the endpoint wrote is kept.
      if (reply.Status == 200) {
        try {
          transaction.Commit();
        } catch (const std::exception& error) {
          Log::Error("Commit failed for {}: {}", shownPath, error.what());
          // The success reply is replaced, as the changes it reports were not stored.
          reply = JsonReply(500, Json(Json::Object{{"message", "Internal server error"}}));
        }
      }
    }
  }
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  // Never the headers or the body: the "apikey" header is the caller's secret.
  Log::Info("{} /{} {} {} ms", exchange.Method, shownPath, reply.Status, elapsed.count());
  return reply;
}

// Exceptions from the endpoint end here and become replies: an ApiError carries its own status and
// body, while any other standard exception is logged and answered with a plain 500 that does not
// show its text.
HttpReply Router::Run(const Route& route, ApiRequest& request, std::string_view body) {
  try {
    // A body sent with GET is ignored, and a blank one is accepted, so endpoints without
    // parameters can be called with no body; those that need a member find out through Require.
    if (request.Method != "GET" && !TrimAscii(body).empty()) {
      try {
        request.Body = Json::Parse(body);
      } catch (const JsonError&) {
        throw BadRequest("The request body is not valid JSON.");
      }
      if (!request.Body.IsObject()) throw BadRequest("The request body is not a JSON object.");
    }
    Json data = route.Target->Function(request);
    return JsonReply(200, Json(Json::Object{{"data", std::move(data)}}));
  } catch (const ApiError& refusal) {
    return JsonReply(refusal.Status(), refusal.Body());
  } catch (const std::exception& error) {
    Log::Error("Endpoint {} failed: {}", route.Target->Pattern, error.what());
    return JsonReply(500, Json(Json::Object{{"message", "Internal server error"}}));
  }
}

}  // namespace Orrindel::Server
