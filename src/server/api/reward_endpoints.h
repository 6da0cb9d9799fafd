// The chest endpoints: the player's chest slots, starting a battle chest's unlock, opening the free and battle
// chests (a locked one at once for gems) and the prize chest.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json GetCurrentRewards(ApiRequest& request);  // GET players/rewards/current
Json SelectTimedReward(ApiRequest& request);  // POST players/rewards/timed/select, "rewardId"
Json ClaimTimedReward(ApiRequest& request);   // POST players/rewards/timed/claim, "rewardId", "force"
Json ClaimPrizeReward(ApiRequest& request);   // POST players/rewards/prize/claim, "rewardId"

}  // namespace Orrindel::Server
