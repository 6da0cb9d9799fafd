// The endpoints that carry what the client reports (analytics events, its error reports, developer logs) and
// the developer's debug calls, which only a development build of the server serves.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json TrackAnalyticsEvents(ApiRequest& request);      // POST analytics/track
Json TrackAnalyticsUserUpdate(ApiRequest& request);  // POST analytics/update_user
Json LogClientError(ApiRequest& request);            // POST utils/client_error
Json DevLog(ApiRequest& request);                    // POST utils/dev_log

// Development builds only.
Json IDKFA(ApiRequest& request);                // POST debug/player/idkfa
Json DebugSetPlayerLevel(ApiRequest& request);  // POST debug/player/level
Json DebugSetPlayerRank(ApiRequest& request);   // POST debug/player/rank
Json ResetPlayer(ApiRequest& request);          // POST debug/player/reset

}  // namespace Orrindel::Server
