// One REST request as an endpoint sees it: the path arguments, the JSON body, the caller and the request's
// transaction. An endpoint is one function `Json Name(ApiRequest&)` that returns the reply's "data" and is
// listed once in endpoint_table.cpp; the router does the envelope, the errors, the transaction and the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "server/server_context.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"
#include "server/world/game_data.h"

namespace Orrindel::Server {

class ApiRequest {
 public:
  ApiRequest(ServerContext& server, Transaction& transaction, std::string apiKey)
      : Server(server), Tx(transaction), Players(transaction.Db()), apiKey(std::move(apiKey)) {}

  ServerContext& Server;
  Transaction& Tx;
  PlayerStore Players;

  std::string Method;
  std::string Path;                    // without the leading "/" and the query, percent-decoded per segment
  std::vector<std::string> Arguments;  // the values of {0}, {1}, ... in the route
  std::vector<std::pair<std::string, std::string>> Query;
  Json Body = Json::MakeObject();  // a POST's JSON object; an empty object for a GET
  std::string Host;                // the "Host" header when it is a plain host[:port], else empty

  // The caller's device id from the "apikey" header. It is the account's secret: never log it.
  const std::string& ApiKey() const { return apiKey; }
  // The caller's account, or a refusal when the device has none (it has not signed in).
  StoredPlayer& RequirePlayer();
  // A body member that must be there, else a refusal naming it.
  const Json& Require(std::string_view key) const;
  // A body member that must be a text of at most `maxLength` bytes of UTF-8, else a refusal naming it.
  const std::string& RequireText(std::string_view key, size_t maxLength = 256) const;
  // The sample world; a fault when the server has none loaded.
  const GameData& Game() const;
  DateTime Now() const { return Server.Clock.UtcNow(); }

 private:
  std::string apiKey;
  std::optional<StoredPlayer> player;
};

using EndpointFunction = Json (*)(ApiRequest&);

struct Endpoint {
  std::string_view Method;   // "GET" or "POST"
  std::string_view Pattern;  // "players/{0}/items"; each {n} is one path segment
  EndpointFunction Function;
  bool DevelopmentOnly = false;  // served only by a development build
};

}  // namespace Orrindel::Server
