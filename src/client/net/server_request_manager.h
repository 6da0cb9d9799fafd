// The client's one way to the game's REST API. Each endpoint is a wrapper that builds a path and a body and
// hands them to GetRequest or PostRequest; those start a request routine and return at once. The routine keeps
// the player from tapping while it runs, shows the loading widget when it takes long, retries transient
// failures, turns failures into alerts, and on success reads the reply's "data" on a worker thread and calls
// the callback on the main thread. Callbacks run on success only and no request throws to its caller.
// One instance lives for the whole run of the app; its owner calls Update once a frame on the main thread.
#pragma once

#include <any>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "base/fields.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "client/net/request_host.h"
#include "client/net/request_options.h"
#include "common/player/new_state_tracking.h"
#include "common/simulation/dungeon.h"
#include "platform/net/http_client.h"

namespace Orrindel::Common {
class Tuning;
class PlayerMessage;
class CharacterCustomization;
class Item;
class SkillInstance;
class TrainerDefinition;
class TimedReward;
class PrizeReward;
class Vendor;
class VendorProduct;
class VendorDealDefinition;
class LootResult;
class Guild;
class GuildBannerDefinition;
enum class GuildPrivacy : int32_t;
enum class QuestType : int32_t;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct CheckForMaintenanceResponse;
struct HandshakeResponse;
struct JoinTownHallResponse;
struct NewStateTrackingResponse;
struct PlayerNameResponse;
struct LinkAccountsResponse;
struct FacebookFriendsResponse;
struct PlayerMessagesResponse;
struct ClaimMessageRewardsResponse;
struct NewsResponse;
struct DebugSetPlayerLevelResponse;
struct DebugSetPlayerRankResponse;
struct LevelUpItemResponse;
struct LevelUpSkillResponse;
struct CurrentRewardsResponse;
struct ClaimRewardResponse;
struct CollectRewardResponse;
struct VendorProductResponse;
struct VendorDealResponse;
struct GemsResponse;
struct StorePurchase;
class VendorDeal;
struct QuestData;
struct QuestRefreshResponse;
struct QuestRewardResponse;
struct DungeonCompleteResponse;
struct FindPVPOpponentResponse;
struct QueuePVPOpponentResponse;
struct PVPBattleResultResponse;
struct PlayerState;
struct PVPBattleLogResponse;
struct PVPLeaderboardResponse;
struct GuildsResponse;
struct GuildLeaderboardResponse;
struct CreateGuildResponse;
struct JoinGuildResponse;
struct GuildMembershipRequestsResponse;
struct UpdateGuildMembershipResponse;

// What the quest endpoints send of a quest instance: its id, its definition and its counts per objective.
struct QuestReference {
  std::string Id;
  std::string DefinitionId;
  OrderedMap<std::string, int> Progress;
};

template <class T>
using ResponseDelegate = std::function<void(const T&)>;

class ServerRequestManager {
 public:
  // The only prefix of a "Set-Cookie" value that is kept: the load balancer's stickiness cookie.
  static constexpr std::string_view SessionCookiePrefix = "AWSALB";
  static constexpr double LoadingWidgetDelaySeconds = 1.0;
  static constexpr double RetryDelaySeconds = 1.0;
  static constexpr int MaxRetries = 3;

  explicit ServerRequestManager(std::shared_ptr<RequestHost> host);
  ~ServerRequestManager();
  ServerRequestManager(const ServerRequestManager&) = delete;
  ServerRequestManager& operator=(const ServerRequestManager&) = delete;

  // NOLINTBEGIN(performance-unnecessary-value-param): sinks; the analyser misses the moves in a template.
  template <class T>
  void GetRequest(std::string endpoint, ResponseDelegate<T> callback, std::function<void()> cancelAction = {},
                  RequestOptions options = RequestOptions::None, std::optional<std::string> serverOverride = {}) {
    StartGet(std::move(endpoint), Reader<T>(), Deliverer<T>(std::move(callback)), std::move(cancelAction), options,
             std::move(serverOverride));
  }
  template <class T>
  void PostRequest(std::string endpoint, const std::optional<Json>& requestParams, ResponseDelegate<T> callback,
                   std::function<void()> cancelAction = {}, RequestOptions options = RequestOptions::None) {
    StartPost(std::move(endpoint), requestParams, Reader<T>(), Deliverer<T>(std::move(callback)),
              std::move(cancelAction), options);
  }
  // NOLINTEND(performance-unnecessary-value-param)

  // Moves every request on by one frame of `deltaSeconds` of engine time.
  void Update(double deltaSeconds);

  const std::optional<std::string>& SessionCookie() const { return sessionCookie; }
  // Milliseconds from the send of the last successful attempt to its reply.
  int LastResponseTime() const { return lastResponseTime; }
  size_t ActiveRequestCount() const { return routines.size(); }
  RequestHost& Host() const { return *host; }

  // ---- opening a session
  void ApplicationHandshake(std::function<void()> callback);
  void Handshake(ResponseDelegate<HandshakeResponse> callback);
  void GetTuning(ResponseDelegate<std::shared_ptr<Common::Tuning>> callback);
  void CheckForMaintenance(ResponseDelegate<CheckForMaintenanceResponse> callback);
  // Local minus UTC in whole hours, a half going to the even neighbour.
  static int TimezoneUtcOffset(DateTime local, DateTime utc);

  // ---- town hall, tutorial and account
  using StateList = std::optional<std::vector<std::string>>;
  void JoinTownHall(ResponseDelegate<JoinTownHallResponse> callback);
  void UpdateTutorialState(const StateList& newState, ResponseDelegate<StateList> callback);
  void UpdateTutorialTipsState(const StateList& newState, ResponseDelegate<StateList> callback);
  void UpdateNewStateTracking(Common::NewStateTrackingType trackingType,
                              ResponseDelegate<NewStateTrackingResponse> callback);
  void UpdateNewStateTracking(const std::vector<Common::NewStateTrackingType>& trackingTypes,
                              ResponseDelegate<NewStateTrackingResponse> callback);
  void GetPlayer(uint32_t id, ResponseDelegate<std::shared_ptr<Common::Player>> callback);
  void UpdatePlayerName(const std::string& newName, ResponseDelegate<PlayerNameResponse> callback);
  void UpdatePushNotificationsEndpoint(const std::string& endpoint, ResponseDelegate<StatusResponse> callback);
  void CheckExistingAccount(const std::string& socialId, ResponseDelegate<LinkAccountsResponse> callback);
  void LinkAccounts(const std::string& socialId, ResponseDelegate<LinkAccountsResponse> callback);

  // ---- social, inbox, news, analytics, error reports and debugging
  void UpdateSocialData(const std::string& socialId, const std::string& socialName,
                        ResponseDelegate<StatusResponse> callback);
  void SetFacebookUserId(const std::string& userId);
  void GetPlayersByFacebookIds(const std::vector<std::string>& facebookIds,
                               ResponseDelegate<FacebookFriendsResponse> callback);
  void GetPlayerMessages(ResponseDelegate<PlayerMessagesResponse> callback);
  void ClaimMessageRewards(const Common::PlayerMessage& message,
                           ResponseDelegate<ClaimMessageRewardsResponse> callback);
  void MarkMessageAsSeen(const Common::PlayerMessage& message, ResponseDelegate<StatusResponse> callback);
  void GetRecentNews(ResponseDelegate<NewsResponse> callback);
  void TrackAnalyticsEvents(const std::vector<Json>& payload, ResponseDelegate<StatusResponse> callback);
  void TrackAnalyticsUserUpdate(const Json& payload, ResponseDelegate<StatusResponse> callback);
  void LogClientError(const std::string& error, const std::string& trace, ResponseDelegate<StatusResponse> callback);
  void DevLog(const std::string& type, const std::string& message, ResponseDelegate<StatusResponse> callback);
  void DevLog(const std::string& type, const char* message, ResponseDelegate<StatusResponse> callback) {
    DevLog(type, std::string(message), std::move(callback));
  }
  // The object's serializable members, written as JSON text.
  void DevLog(const std::string& type, const Json& object, ResponseDelegate<StatusResponse> callback);
  void IDKFA(ResponseDelegate<StatusResponse> callback);
  void DebugSetPlayerLevel(int level, ResponseDelegate<DebugSetPlayerLevelResponse> callback);
  void DebugSetPlayerRank(int rank, ResponseDelegate<DebugSetPlayerRankResponse> callback);
  void ResetPlayer(bool bypassTutorial, bool unlockFeatures, ResponseDelegate<StatusResponse> callback);

  // ---- items, skill cards, trainers, looks, rewards, vendors and purchases (store_endpoints.cpp)
  using SkillList = std::vector<std::shared_ptr<Common::SkillInstance>>;
  using DealList = std::vector<std::shared_ptr<VendorDeal>>;
  using VendorList = std::vector<std::shared_ptr<Common::Vendor>>;
  void UpdateCustomizations(const std::vector<std::shared_ptr<Common::CharacterCustomization>>& customizations,
                            ResponseDelegate<StatusResponse> callback);
  // `previousItem` is the item it replaces, or null.
  void EquipItem(const Common::Item& item, const Common::Item* previousItem, ResponseDelegate<StatusResponse> callback);
  void UnequipItem(const Common::Item& item, ResponseDelegate<StatusResponse> callback);
  void ToggleItemVisibility(const Common::Item& item, ResponseDelegate<StatusResponse> callback);
  void LevelUpItem(const Common::Item& item, ResponseDelegate<LevelUpItemResponse> callback);
  void LevelUpSkill(const Common::SkillInstance& skill, ResponseDelegate<LevelUpSkillResponse> callback);
  // One entry a slot, in slot order; a null entry is an empty slot. The reply is every card the player owns.
  void EquipSkills(const SkillList& skills, ResponseDelegate<SkillList> callback);
  void SelectTrainer(const Common::TrainerDefinition& trainer, ResponseDelegate<StatusResponse> callback);
  void GetCurrentRewards(ResponseDelegate<CurrentRewardsResponse> callback);
  void ClaimPrizeReward(const Common::PrizeReward& reward, ResponseDelegate<ClaimRewardResponse> callback);
  void ClaimTimedReward(const Common::TimedReward& reward, ResponseDelegate<ClaimRewardResponse> callback);
  void ClaimTimedRewardImmediately(const Common::TimedReward& reward, ResponseDelegate<ClaimRewardResponse> callback);
  void SelectTimedReward(const Common::TimedReward& reward, ResponseDelegate<CurrentRewardsResponse> callback);
  void CollectOldestReward(ResponseDelegate<CollectRewardResponse> callback);
  void GetVendorDeals(ResponseDelegate<DealList> callback);
  void GetVendorInventories(ResponseDelegate<VendorList> callback);
  void PurchaseVendorProduct(const Common::VendorProduct& product, ResponseDelegate<VendorProductResponse> callback);
  // A deal paid in the platform's store, and a daily deal paid with gold or gems.
  void ProcessDealPurchase(const Common::VendorDealDefinition& deal, const StorePurchase& purchase,
                           ResponseDelegate<VendorDealResponse> callback);
  void ProcessDealPurchase(const VendorDeal& deal, ResponseDelegate<VendorDealResponse> callback);
  void ProcessGemPurchase(const StorePurchase& purchase, ResponseDelegate<GemsResponse> callback);
  // ---- quests, dungeons and the arena
  void GetQuests(ResponseDelegate<QuestData> callback);
  void AcceptQuest(const QuestReference& quest, ResponseDelegate<StatusResponse> callback);
  void AbandonQuest(const QuestReference& quest, ResponseDelegate<QuestData> callback);
  void UpdateQuestState(const QuestReference& quest, ResponseDelegate<StatusResponse> callback);
  void CompleteQuest(const QuestReference& quest, ResponseDelegate<QuestRewardResponse> callback);
  void RefreshQuests(Common::QuestType questType, ResponseDelegate<QuestRefreshResponse> callback);
  void RollKillLoot(const Common::Dungeon& dungeon,
                    ResponseDelegate<std::vector<std::shared_ptr<Common::LootResult>>> callback);
  // `failed` runs when the request has failed for good and its alert is closed; the end of a battle then offers
  // the way back to the town instead of waiting for ever.
  void CompleteDungeon(const Common::Dungeon& dungeon, bool didWin, ResponseDelegate<DungeonCompleteResponse> callback,
                       std::function<void()> failed = {});
  void ReportExpiredBattle(const Common::Dungeon::DungeonInstance& instance);
  // A bot id that cannot be one path segment ("." or "..") is logged and nothing is sent.
  void GetSpecialBot(const std::string& botId, ResponseDelegate<std::shared_ptr<Common::Player>> callback);
  void QueuePVPOpponent(ResponseDelegate<QueuePVPOpponentResponse> callback);
  void CancelQueuePVPOpponent(ResponseDelegate<StatusResponse> callback);
  void FindSoloPVPOpponent(ResponseDelegate<FindPVPOpponentResponse> callback);
  void FindPVPSpecialBotOpponent(const std::string& botId, ResponseDelegate<FindPVPOpponentResponse> callback);
  void FindPVPTutorialOpponent(ResponseDelegate<FindPVPOpponentResponse> callback);
  void FindFixedPVPOpponent(uint32_t opponentId, ResponseDelegate<FindPVPOpponentResponse> callback);
  void GetPVPBattleResult(const Common::Dungeon::DungeonInstance& instance,
                          ResponseDelegate<PVPBattleResultResponse> callback, std::function<void()> failed = {});
  void GetCurrentPlayerState(ResponseDelegate<PlayerState> callback);
  void GetPVPBattleLog(ResponseDelegate<PVPBattleLogResponse> callback);
  void GetPVPLeaderboard(ResponseDelegate<PVPLeaderboardResponse> callback);
  void StartMatchmaking(ResponseDelegate<StatusResponse> callback);
  void CancelMatchmaking(ResponseDelegate<StatusResponse> callback);

  // ---- guilds (guild_endpoints.cpp)
  using PlayerList = std::vector<std::shared_ptr<Common::Player>>;
  void GetGuildLeaderboard(ResponseDelegate<GuildLeaderboardResponse> callback);
  void SearchGuilds(const std::string& searchString, ResponseDelegate<GuildsResponse> callback);
  void CreateGuild(const std::string& guildName, const std::string& description, Common::GuildPrivacy privacy,
                   const Common::GuildBannerDefinition& bannerDef, bool withGems,
                   ResponseDelegate<CreateGuildResponse> callback);
  void GetAllGuilds(ResponseDelegate<GuildsResponse> callback);
  void JoinGuild(const Common::Guild& guild, ResponseDelegate<JoinGuildResponse> callback);
  void GetGuildMembers(const Common::Guild& guild, ResponseDelegate<PlayerList> callback);
  void RequestGuildMembership(const Common::Guild& guild, const std::string& note,
                              ResponseDelegate<StatusResponse> callback);
  void GetGuildMembershipRequests(ResponseDelegate<GuildMembershipRequestsResponse> callback);
  // The reply is the admitted member.
  void ApproveGuildMembershipRequest(const Common::Player& player,
                                     ResponseDelegate<std::shared_ptr<Common::Player>> callback);
  void RejectGuildMembershipRequest(const Common::Player& player, ResponseDelegate<StatusResponse> callback);
  void PromoteGuildMember(const Common::Player& player, ResponseDelegate<UpdateGuildMembershipResponse> callback);
  void DemoteGuildMember(const Common::Player& player, ResponseDelegate<UpdateGuildMembershipResponse> callback);
  void KickGuildMember(const Common::Player& player, ResponseDelegate<UpdateGuildMembershipResponse> callback);
  void UpdateGuildDescription(const std::string& description, ResponseDelegate<StatusResponse> callback);
  void UpdateGuildPrivacy(Common::GuildPrivacy privacy, ResponseDelegate<StatusResponse> callback);
  void UpdateGuildBanner(const Common::GuildBannerDefinition& bannerDef, ResponseDelegate<StatusResponse> callback);
  // A background request: no input block, no loading widget.
  void SendGuildChatMessage(const std::string& message, ResponseDelegate<StatusResponse> callback);
  void PingGuildmate(const Common::Player& guildmate, ResponseDelegate<StatusResponse> callback);

  // Failure handlers, chosen by the response code.
  void HandleServerMaintenance(const Platform::HttpResponse& response);
  bool TryHandleServerError(const Json& body, const std::function<void()>& closed);

 private:
  // Reads "data" into the result type on a worker thread; touches no global.
  using ReadData = std::function<std::any(const Json& data)>;
  // Calls the caller's callback with what ReadData made, on the main thread.
  using Deliver = std::function<void(std::any& result)>;
  struct Call;
  struct Routine;

  template <class T>
  static ReadData Reader() {
    return [](const Json& data) -> std::any {
      if (data.IsNull()) return T{};
      return FromJson<T>(data);
    };
  }
  template <class T>
  static Deliver Deliverer(ResponseDelegate<T> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](std::any& result) { callback(std::any_cast<T&>(result)); };
  }

  void StartGet(std::string endpoint, ReadData read, Deliver deliver, std::function<void()> cancelAction,
                RequestOptions options, std::optional<std::string> serverOverride);
  void StartPost(std::string endpoint, const std::optional<Json>& requestParams, ReadData read, Deliver deliver,
                 std::function<void()> cancelAction, RequestOptions options);
  void Start(std::shared_ptr<const Call> call);
  // POST "players/items/{id}/{action}"; logs and sends nothing when the id cannot be a path segment.
  void PostItemAction(const Common::Item& item, std::string_view action, std::optional<Json> body,
                      ResponseDelegate<StatusResponse> callback);
  void Send(Routine& routine);
  // Each returns true when the routine has ended.
  bool Step(Routine& routine, double deltaSeconds);
  bool BeginSuccess(Routine& routine);
  bool FinishSuccess(Routine& routine);
  bool HandleFailure(Routine& routine);
  void HandleForbidden(const Json& body);
  void HandleRouteNotFound(const Platform::HttpResponse& response);
  // `closed`, the call's cancel action, runs when the player closes the alert of a request that has failed for good.
  void HandleConflict(const Json& body, const std::function<void()>& closed);
  void HandleCommunicationError(const Routine& routine);
  void HandleServerErrorReply(const Platform::HttpResponse& response, const std::function<void()>& closed);
  void ShowGenericServerError(const std::optional<std::string>& message, const std::function<void()>& closed = {});
  void ShowOkAlert(const std::string& title, const std::string& message, const std::function<void()>& closed = {});

  std::shared_ptr<RequestHost> host;
  Platform::HttpClient http;
  std::list<std::unique_ptr<Routine>> routines;
  std::optional<std::string> sessionCookie;
  int lastResponseTime = 0;
};

}  // namespace Orrindel::Client
