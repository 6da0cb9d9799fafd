// The arena endpoints: finding an opponent among the stored heroes (rivals and other players), the special
// bots, the result of a battle as its room recorded it, the battle log and the leaderboard. A found opponent is
// remembered as the player's match, which the arena room reads to put the defender on the field.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json GetSpecialBot(ApiRequest& request);              // GET players/bot/{0}
Json QueuePVPOpponent(ApiRequest& request);           // POST players/pvp/queue_opponent
Json CancelQueuePVPOpponent(ApiRequest& request);     // POST players/pvp/cancel_queue_opponent
Json FindSoloPVPOpponent(ApiRequest& request);        // POST debug/battles/solo/pvp
Json FindPVPSpecialBotOpponent(ApiRequest& request);  // POST players/pvp/find_special_bot_opponent, "botId"
Json FindPVPTutorialOpponent(ApiRequest& request);    // POST players/pvp/find_tutorial_opponent
Json FindFixedPVPOpponent(ApiRequest& request);       // POST players/pvp/find_fixed_opponent, "opponentId"
Json GetPVPBattleResult(ApiRequest& request);         // POST players/pvp/get_result, "battleId"
Json GetPVPBattleLog(ApiRequest& request);            // GET players/pvp/log
Json GetPVPLeaderboard(ApiRequest& request);          // GET players/social/leaderboard/pvp
Json StartMatchmaking(ApiRequest& request);           // POST players/matchmake/open
Json CancelMatchmaking(ApiRequest& request);          // POST players/matchmake/cancel

}  // namespace Orrindel::Server
