/*
 * Holds the server's routes as one constant array and hands it out as a read-only view; nothing
 * here matches a path or runs a handler. A row joins an HTTP method and a path, written without a
 * leading slash, to a function of the shape Json(ApiRequest&) that a feature header declares. A
 * handler finds the text that stood at {0} in request.Arguments, as JoinGuild does through
 * GuildIdArgument and ApplicationHandshake does directly. The array sits in an unnamed namespace,
 * so other files reach it through EndpointTable. A handler without a row still compiles and links,
 * yet no path in this table leads to it.
 */
#include "server/api/endpoint_table.h"

#include <array>

#include "server/api/collection_endpoints.h"
#include "server/api/dungeon_endpoints.h"
#include "server/api/guild_endpoints.h"
#include "server/api/handshake_endpoints.h"
#include "server/api/leveling_endpoints.h"
#include "server/api/maintenance.h"
#include "server/api/pvp_endpoints.h"
#include "server/api/quest_endpoints.h"
#include "server/api/reward_endpoints.h"
#include "server/api/social_endpoints.h"
#include "server/api/store_endpoints.h"
#include "server/api/town_endpoints.h"
#include "server/api/utility_endpoints.h"

namespace Orrindel::Server {

namespace {

// The element type and length are deduced from the rows, so a new row needs no count changed, but
// each must be spelled Endpoint{...} because all must share one type. With {0} standing for
// exactly one path segment, no request fits two rows: POST guilds/membership/approve and POST
// guilds/{0}/join have the same length but differ in the last segment. Keep it so when adding a
// row, or the outcome would depend on the order of matching. The last four rows set a further
// field to true; it is given row by row, not taken from the path, as debug/battles/solo/pvp leaves
// it at its default.
const std::array kEndpoints = {
    Endpoint{"GET", "utils/versions/{0}", &ApplicationHandshake},
    Endpoint{"POST", "handshake", &GameHandshake},
    Endpoint{"GET", "utils/maintenance/check", &CheckForMaintenance},
    Endpoint{"GET", "tuning", &GetTuning},
    Endpoint{"GET", "players/town_hall/join", &JoinTownHall},
    Endpoint{"POST", "players/rewards/collect_oldest", &TakeOldestReward},
    Endpoint{"POST", "players/update_tutorial_state", &UpdateTutorialState},
    Endpoint{"POST", "players/update_tutorial_tips_state", &UpdateTutorialTipsState},
    Endpoint{"POST", "players/update_new_state_tracking", &UpdateNewStateTracking},
    Endpoint{"GET", "players/{0}", &GetPlayer},
    Endpoint{"POST", "players/name/update", &UpdatePlayerName},
    Endpoint{"POST", "players/update_push_endpoint", &UpdatePushNotificationsEndpoint},
    Endpoint{"POST", "players/accounts/check_existing", &CheckExistingAccount},
    Endpoint{"POST", "players/accounts/link", &LinkAccounts},
    Endpoint{"POST", "players/update_customizations", &UpdateCustomizations},
    Endpoint{"POST", "players/items/{0}/equip", &EquipItem},
    Endpoint{"POST", "players/items/{0}/unequip", &UnequipItem},
    Endpoint{"POST", "players/items/{0}/toggle_visibility", &ToggleItemVisibility},
    Endpoint{"POST", "players/skills/equip", &EquipSkills},
    Endpoint{"GET", "players/rewards/current", &GetCurrentRewards},
    Endpoint{"POST", "players/rewards/timed/select", &SelectTimedReward},
    Endpoint{"POST", "players/rewards/timed/claim", &ClaimTimedReward},
    Endpoint{"POST", "players/rewards/prize/claim", &ClaimPrizeReward},
    Endpoint{"POST", "players/items/level_up", &LevelUpItem},
    Endpoint{"POST", "players/skills/level_up", &LevelUpSkill},
    Endpoint{"POST", "players/trainers/select", &SelectTrainer},
    Endpoint{"GET", "systems/vendors/inventories", &GetVendorInventories},
    Endpoint{"POST", "players/vendors/deals", &GetVendorDeals},
    Endpoint{"POST", "players/purchase/product", &PurchaseVendorProduct},
    Endpoint{"POST", "players/purchase/deal", &ProcessDealPurchase},
    Endpoint{"POST", "players/purchase/gems", &ProcessGemPurchase},
    Endpoint{"POST", "players/quests", &GetQuests},
    Endpoint{"POST", "players/quests/accept", &AcceptQuest},
    Endpoint{"POST", "players/quests/abandon", &AbandonQuest},
    Endpoint{"POST", "players/quests/update", &UpdateQuestState},
    Endpoint{"POST", "players/quests/complete", &CompleteQuest},
    Endpoint{"POST", "players/quests/refresh", &RefreshQuests},
    Endpoint{"POST", "players/dungeon/roll_kill_loot", &RollKillLoot},
    Endpoint{"POST", "players/dungeons/complete", &CompleteDungeon},
    Endpoint{"POST", "players/battle/report_expired", &ReportExpiredBattle},
    Endpoint{"GET", "players/state/current", &GetCurrentPlayerState},
    Endpoint{"GET", "players/bot/{0}", &GetSpecialBot},
    Endpoint{"POST", "players/pvp/queue_opponent", &QueuePVPOpponent},
    Endpoint{"POST", "players/pvp/cancel_queue_opponent", &CancelQueuePVPOpponent},
    Endpoint{"POST", "debug/battles/solo/pvp", &FindSoloPVPOpponent},
    Endpoint{"POST", "players/pvp/find_special_bot_opponent", &FindPVPSpecialBotOpponent},
    Endpoint{"POST", "players/pvp/find_tutorial_opponent", &FindPVPTutorialOpponent},
    Endpoint{"POST", "players/pvp/find_fixed_opponent", &FindFixedPVPOpponent},
    Endpoint{"POST", "players/pvp/get_result", &GetPVPBattleResult},
    Endpoint{"GET", "players/pvp/log", &GetPVPBattleLog},
    Endpoint{"GET", "players/social/leaderboard/pvp", &GetPVPLeaderboard},
    Endpoint{"POST", "players/matchmake/open", &StartMatchmaking},
    Endpoint{"POST", "players/matchmake/cancel", &CancelMatchmaking},
    Endpoint{"GET", "guilds/leaderboard", &GetGuildLeaderboard},
    Endpoint{"GET", "guilds", &GetAllGuilds},
    Endpoint{"POST", "guilds/search", &SearchGuilds},
    Endpoint{"POST", "guilds/create", &CreateGuild},
    Endpoint{"POST", "guilds/{0}/join", &JoinGuild},
    Endpoint{"GET", "guilds/{0}/members", &GetGuildMembers},
    Endpoint{"POST", "guilds/{0}/request_membership", &RequestGuildMembership},
    Endpoint{"GET", "guilds/membership_requests", &GetGuildMembershipRequests},
    Endpoint{"POST", "guilds/membership/approve", &ApproveGuildMembershipRequest},
    Endpoint{"POST", "guilds/membership/reject", &RejectGuildMembershipRequest},
    Endpoint{"POST", "guilds/members/promote", &PromoteGuildMember},
    Endpoint{"POST", "guilds/members/demote", &DemoteGuildMember},
    Endpoint{"POST", "guilds/members/kick", &KickGuildMember},
    Endpoint{"POST", "guilds/description/update", &UpdateGuildDescription},
    Endpoint{"POST", "guilds/privacy/update", &UpdateGuildPrivacy},
    Endpoint{"POST", "guilds/banner/update", &UpdateGuildBanner},
    Endpoint{"POST", "guilds/message", &SendGuildChatMessage},
    Endpoint{"POST", "players/ping", &PingGuildmate},
    Endpoint{"POST", "players/social/update", &UpdateSocialData},
    Endpoint{"POST", "players/social/set_facebook_id", &SetFacebookUserId},
    Endpoint{"POST", "players/social/get_facebook_friends", &GetPlayersByFacebookIds},
    Endpoint{"GET", "players/social/messages", &GetPlayerMessages},
    Endpoint{"POST", "players/social/message/claim", &ClaimMessageRewards},
    Endpoint{"POST", "players/social/message/seen", &MarkMessageAsSeen},
    Endpoint{"GET", "systems/news", &GetRecentNews},
    Endpoint{"POST", "analytics/track", &TrackAnalyticsEvents},
    Endpoint{"POST", "analytics/update_user", &TrackAnalyticsUserUpdate},
    Endpoint{"POST", "utils/client_error", &LogClientError},
    Endpoint{"POST", "utils/dev_log", &DevLog},
    Endpoint{"POST", "debug/player/idkfa", &IDKFA, true},
    Endpoint{"POST", "debug/player/level", &DebugSetPlayerLevel, true},
    Endpoint{"POST", "debug/player/rank", &DebugSetPlayerRank, true},
    Endpoint{"POST", "debug/player/reset", &ResetPlayer, true},
};

}  // namespace

// The array converts to a span, a pointer with a length, so no row is copied. The array has static
// storage, so the view stays valid until the program ends and a caller may keep it. Its elements
// are const, so a route cannot be changed through it while the server runs. Do not ask for it in
// another file's static initializer: unless the array is built at compile time, C++ leaves the
// order between files open and the rows might not exist yet. The span also keeps the number of
// rows out of the header, so callers need not be written for it.
std::span<const Endpoint> EndpointTable() { return kEndpoints; }

}  // namespace Orrindel::Server
