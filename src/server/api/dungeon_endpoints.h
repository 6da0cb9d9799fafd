// The endpoints that pay out dungeon battles: completion, the loot of single kills and expired battles. Each pays
// what the battle's room recorded, never what the client claims.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json CompleteDungeon(ApiRequest& request);        // POST players/dungeons/complete, "dungeonId", "didWin"
Json RollKillLoot(ApiRequest& request);           // POST players/dungeon/roll_kill_loot, "dungeonId"
Json ReportExpiredBattle(ApiRequest& request);    // POST players/battle/report_expired, "battleId"
Json GetCurrentPlayerState(ApiRequest& request);  // GET players/state/current

}  // namespace Orrindel::Server
