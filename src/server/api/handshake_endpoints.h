// The two requests that open a session: the application handshake names this server's addresses for a build,
// and the game handshake signs a device in, creating its account on first sight.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

// GET utils/versions/{0}, {0} the build's version hash.
Json ApplicationHandshake(ApiRequest& request);
// POST handshake with "deviceId", "platform", "timezoneUtcOffset".
Json GameHandshake(ApiRequest& request);
// GET tuning: the whole tuning document.
Json GetTuning(ApiRequest& request);

// The player's record as its own device receives it: without the server's private members.
Json OwnState(const Json& state);

}  // namespace Orrindel::Server
