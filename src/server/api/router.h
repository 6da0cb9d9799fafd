// Finds the endpoint for a request and runs it inside one transaction: success commits and answers
// {"data": ...}; a refusal or a failure rolls back and answers in the error forms of api_error.h. Routes whose
// patterns have fewer arguments win, so a literal route is matched before "players/{0}".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "server/api/api_request.h"
#include "server/net/network_host.h"

namespace Orrindel::Server {

class Router {
 public:
  Router(ServerContext& server, Database& database, std::span<const Endpoint> endpoints);

  HttpReply Handle(const HttpExchange& exchange);

 private:
  struct Route {
    const ::Orrindel::Server::Endpoint* Target;
    std::vector<std::string> Segments;  // "{}" for an argument
    int ArgumentCount = 0;
  };

  const Route* Match(const std::vector<std::string>& segments, std::string_view method, bool& pathKnown,
                     std::vector<std::string>& arguments) const;
  HttpReply Run(const Route& route, ApiRequest& request, std::string_view body);

  ServerContext& server;
  Database& database;
  std::vector<Route> routes;
};

// Splits "/a/b%2Fc?x=1" into decoded segments {"a", "b/c"} and the query pairs; false for broken escapes.
bool SplitTarget(std::string_view target, std::vector<std::string>& segments,
                 std::vector<std::pair<std::string, std::string>>& query);

}  // namespace Orrindel::Server
