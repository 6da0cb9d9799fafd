// The social side of an account, its inbox and the news: the social identity, friends from the social network,
// letters that are seen and whose rewards are claimed once, and the recent news.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json UpdateSocialData(ApiRequest& request);         // POST players/social/update
Json SetFacebookUserId(ApiRequest& request);        // POST players/social/set_facebook_id
Json GetPlayersByFacebookIds(ApiRequest& request);  // POST players/social/get_facebook_friends
Json GetPlayerMessages(ApiRequest& request);        // GET players/social/messages
Json ClaimMessageRewards(ApiRequest& request);      // POST players/social/message/claim
Json MarkMessageAsSeen(ApiRequest& request);        // POST players/social/message/seen
Json GetRecentNews(ApiRequest& request);            // GET systems/news

}  // namespace Orrindel::Server
