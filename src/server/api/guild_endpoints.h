// The guild endpoints: finding, founding, joining and asking to join a guild, its members and their ranks, the
// requests to join, the guild's description, privacy and banner, and the chat. This server alone decides: ranks,
// capacity, privacy, names and the founding price are checked here, whatever the client sends.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json GetGuildLeaderboard(ApiRequest& request);            // GET guilds/leaderboard
Json GetAllGuilds(ApiRequest& request);                   // GET guilds
Json SearchGuilds(ApiRequest& request);                   // POST guilds/search
Json CreateGuild(ApiRequest& request);                    // POST guilds/create
Json JoinGuild(ApiRequest& request);                      // POST guilds/{0}/join
Json GetGuildMembers(ApiRequest& request);                // GET guilds/{0}/members
Json RequestGuildMembership(ApiRequest& request);         // POST guilds/{0}/request_membership
Json GetGuildMembershipRequests(ApiRequest& request);     // GET guilds/membership_requests
Json ApproveGuildMembershipRequest(ApiRequest& request);  // POST guilds/membership/approve
Json RejectGuildMembershipRequest(ApiRequest& request);   // POST guilds/membership/reject
Json PromoteGuildMember(ApiRequest& request);             // POST guilds/members/promote
Json DemoteGuildMember(ApiRequest& request);              // POST guilds/members/demote
Json KickGuildMember(ApiRequest& request);                // POST guilds/members/kick
Json UpdateGuildDescription(ApiRequest& request);         // POST guilds/description/update
Json UpdateGuildPrivacy(ApiRequest& request);             // POST guilds/privacy/update
Json UpdateGuildBanner(ApiRequest& request);              // POST guilds/banner/update
Json SendGuildChatMessage(ApiRequest& request);           // POST guilds/message
// Checks that the named player is a mate in a founded guild. The protocol has no push for a ping, so nothing
// more reaches the mate.
Json PingGuildmate(ApiRequest& request);  // POST players/ping

}  // namespace Orrindel::Server
