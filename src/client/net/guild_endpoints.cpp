// The guild endpoints: the leaderboard and search, founding, joining and asking to join, the member list, the
// requests to approve or reject, ranks and removal, the guild's description, privacy and banner, and the chat.
// The guild's own actions name no guild: the server applies them to the acting player's guild.
#include <fmt/format.h>

#include "client/net/guild_endpoint_records.h"
#include "client/net/server_request_manager.h"
#include "common/data/guild_banner_definition.h"

namespace Orrindel::Client {

namespace {

// Shared by approve, reject, promote, demote, kick and ping. The id is the one thing sent about
// the player, so a change to this key changes all six requests.
Json PlayerIdBody(const Common::Player& player) { return Json(Json::Object{{"playerId", Json(player.Id)}}); }

}  // namespace

void ServerRequestManager::GetGuildLeaderboard(ResponseDelegate<GuildLeaderboardResponse> callback) {
  GetRequest<GuildLeaderboardResponse>("guilds/leaderboard", std::move(callback));
}

// The search text travels in a JSON body, not in the path, so spaces or slashes in it need no
// escaping here.
void ServerRequestManager::SearchGuilds(const std::string& searchString, ResponseDelegate<GuildsResponse> callback) {
  PostRequest<GuildsResponse>("guilds/search", Json(Json::Object{{"searchString", searchString}}), std::move(callback));
}

// Checks nothing itself: an empty name or description is sent as it is. No price is sent, just the
// withGems choice; the balances after paying come back in the reply's PlayerResources, which the
// caller has to take over.
void ServerRequestManager::CreateGuild(const std::string& guildName, const std::string& description,
                                       Common::GuildPrivacy privacy, const Common::GuildBannerDefinition& bannerDef,
                                       bool withGems, ResponseDelegate<CreateGuildResponse> callback) {
  Json body = Json::MakeObject();
  body.Set("name", guildName);
  body.Set("description", description);
  // Sent as the enumerator's name, not its number, so renaming a GuildPrivacy value changes what
  // the server receives. UpdateGuildPrivacy sends it the same way.
  body.Set("privacy", std::string(EnumName(privacy)));
  // The id stands for the whole definition. The key differs from the one in UpdateGuildBanner,
  // which sends the same id as "banner".
  body.Set("bannerDefId", bannerDef.Id);
  body.Set("withGems", withGems);
  PostRequest<CreateGuildResponse>("guilds/create", std::move(body), std::move(callback));
}

void ServerRequestManager::GetAllGuilds(ResponseDelegate<GuildsResponse> callback) {
  GetRequest<GuildsResponse>("guilds", std::move(callback));
}

// The path says everything, so there is no body: a guild with id 7 gives "guilds/7/join". The
// reply carries the guild and the player's status in it.
void ServerRequestManager::JoinGuild(const Common::Guild& guild, ResponseDelegate<JoinGuildResponse> callback) {
  PostRequest<JoinGuildResponse>(fmt::format("guilds/{}/join", guild.Id), std::nullopt, std::move(callback));
}

// Takes the guild as an argument, so it can list the members of a guild other than the player's
// own.
void ServerRequestManager::GetGuildMembers(const Common::Guild& guild, ResponseDelegate<PlayerList> callback) {
  GetRequest<PlayerList>(fmt::format("guilds/{}/members", guild.Id), std::move(callback));
}

// The note is sent even when it is empty. The reply is a bare status with no guild in it, unlike
// JoinGuild's.
void ServerRequestManager::RequestGuildMembership(const Common::Guild& guild, const std::string& note,
                                                  ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>(fmt::format("guilds/{}/request_membership", guild.Id), Json(Json::Object{{"note", note}}),
                              std::move(callback));
}

void ServerRequestManager::GetGuildMembershipRequests(ResponseDelegate<GuildMembershipRequestsResponse> callback) {
  GetRequest<GuildMembershipRequestsResponse>("guilds/membership_requests", std::move(callback));
}

// The reply is read directly as a player, without a wrapping record such as the one the rank
// changes use.
void ServerRequestManager::ApproveGuildMembershipRequest(const Common::Player& player,
                                                         ResponseDelegate<std::shared_ptr<Common::Player>> callback) {
  PostRequest<std::shared_ptr<Common::Player>>("guilds/membership/approve", PlayerIdBody(player), std::move(callback));
}

void ServerRequestManager::RejectGuildMembershipRequest(const Common::Player& player,
                                                        ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("guilds/membership/reject", PlayerIdBody(player), std::move(callback));
}

// Names no target rank: the request says who, and the new rank is read from the reply's Player.
// The reply also holds the acting player's own membership, which callers should refresh from it
// because a rank change can alter both.
void ServerRequestManager::PromoteGuildMember(const Common::Player& player,
                                              ResponseDelegate<UpdateGuildMembershipResponse> callback) {
  PostRequest<UpdateGuildMembershipResponse>("guilds/members/promote", PlayerIdBody(player), std::move(callback));
}

void ServerRequestManager::DemoteGuildMember(const Common::Player& player,
                                             ResponseDelegate<UpdateGuildMembershipResponse> callback) {
  PostRequest<UpdateGuildMembershipResponse>("guilds/members/demote", PlayerIdBody(player), std::move(callback));
}

// Shares the reply record of the rank changes, so a caller can handle the acting player's
// membership in the same way for all three.
void ServerRequestManager::KickGuildMember(const Common::Player& player,
                                           ResponseDelegate<UpdateGuildMembershipResponse> callback) {
  PostRequest<UpdateGuildMembershipResponse>("guilds/members/kick", PlayerIdBody(player), std::move(callback));
}

// The reply does not return the text. The caller has to keep what it sent and store it on success,
// as GuildUI::ChangeDescription does by capturing it.
void ServerRequestManager::UpdateGuildDescription(const std::string& description,
                                                  ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("guilds/description/update", Json(Json::Object{{"description", description}}),
                              std::move(callback));
}

void ServerRequestManager::UpdateGuildPrivacy(Common::GuildPrivacy privacy, ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("guilds/privacy/update", Json(Json::Object{{"privacy", std::string(EnumName(privacy))}}),
                              std::move(callback));
}

// The reply is a bare status, so the caller must hold on to the definition until then if it wants
// to show the new banner.
void ServerRequestManager::UpdateGuildBanner(const Common::GuildBannerDefinition& bannerDef,
                                             ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("guilds/banner/update", Json(Json::Object{{"banner", bannerDef.Id}}),
                              std::move(callback));
}

// The empty braces fill the place of the failure callback, so that the request options can follow
// as the last argument.
void ServerRequestManager::SendGuildChatMessage(const std::string& message, ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("guilds/message", Json(Json::Object{{"message", message}}), std::move(callback), {},
                              RequestOptions::BackgroundRequest);
}

// Lies under "players/", not "guilds/", and sends just the player's id: nothing in the request
// says that the two share a guild.
void ServerRequestManager::PingGuildmate(const Common::Player& guildmate, ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/ping", PlayerIdBody(guildmate), std::move(callback));
}

}  // namespace Orrindel::Client
