// The endpoints of the session as a whole: entering the town (which hands out the oldest pending level-up
// reward), the tutorial and tip progress, the markers of unseen content, looking up another player, the hero's
// name, the push id and the social identity of the account.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json JoinTownHall(ApiRequest& request);                     // GET players/town_hall/join
Json UpdateTutorialState(ApiRequest& request);              // POST players/update_tutorial_state
Json UpdateTutorialTipsState(ApiRequest& request);          // POST players/update_tutorial_tips_state
Json UpdateNewStateTracking(ApiRequest& request);           // POST players/update_new_state_tracking
Json GetPlayer(ApiRequest& request);                        // GET players/{0}
Json UpdatePlayerName(ApiRequest& request);                 // POST players/name/update
Json UpdatePushNotificationsEndpoint(ApiRequest& request);  // POST players/update_push_endpoint
Json CheckExistingAccount(ApiRequest& request);             // POST players/accounts/check_existing
Json LinkAccounts(ApiRequest& request);                     // POST players/accounts/link

// The oldest level-up reward waiting for the player, granted and removed; null when none waits. Its reply is
// the client's CollectRewardResponse. Also POST players/rewards/collect_oldest.
Json TakeOldestReward(ApiRequest& request);

}  // namespace Orrindel::Server
