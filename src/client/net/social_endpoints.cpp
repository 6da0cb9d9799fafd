// The endpoints of the social account, the inbox, the news, analytics, client error reports and the developer's
// debug calls.
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "common/player/player_message.h"

namespace Orrindel::Client {

namespace {

// These calls differ mainly in how visible they are to the player. Requests with default options
// block input and can raise alerts, while social updates, seen marks and analytics run in the
// background. Arguments are copied into the JSON body before a method returns, so the caller's
// objects need not outlive the call. No method changes the message or player it concerns; applying
// a reply is left to the callback.
constexpr auto kBackground = RequestOptions::BackgroundRequest;
constexpr auto kSilentBackground = RequestOptions::SuppressAlert | RequestOptions::BackgroundRequest;  // 12
// Analytics payloads keep their keys exactly as written.
constexpr auto kAnalytics = RequestOptions::PreserveParameterFormatting | RequestOptions::BackgroundRequest;  // 30

// Local to this file, like its twin in the session endpoints, so a change to one does not reach
// the other.
Json Body(std::initializer_list<std::pair<std::string, Json>> members) {
  Json body = Json::MakeObject();
  for (const auto& [key, value] : members) body.Set(key, value);
  return body;
}

// A message without an id yields a default Json value. The "messageId" key is still set and the
// request still goes out.
Json MessageId(const Common::PlayerMessage& message) { return message.Id ? Json(*message.Id) : Json(); }

}  // namespace

void ServerRequestManager::UpdateSocialData(const std::string& socialId, const std::string& socialName,
                                            ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>(
      "players/social/update",
      Body({{"socialId", socialId}, {"socialName", socialName}, {"platform", host->PlatformIdentifier()}}),
      std::move(callback), {}, kBackground);
}

void ServerRequestManager::SetFacebookUserId(const std::string& userId) {
  // The empty callback makes an empty deliverer, so the reply's content goes nowhere. The result
  // type has to be spelled out because {} gives the compiler nothing to deduce it from.
  PostRequest<StatusResponse>("players/social/set_facebook_id", Body({{"userId", userId}}), {});
}

void ServerRequestManager::GetPlayersByFacebookIds(const std::vector<std::string>& facebookIds,
                                                   ResponseDelegate<FacebookFriendsResponse> callback) {
  // The ids travel in a POST body although the call only reads, which keeps a long friend list out
  // of the URL. An empty list is sent as an empty array.
  Json ids = Json::MakeArray();
  for (const std::string& id : facebookIds) ids.Push(id);
  PostRequest<FacebookFriendsResponse>("players/social/get_facebook_friends", Body({{"facebookIds", ids}}),
                                       std::move(callback));
}

void ServerRequestManager::GetPlayerMessages(ResponseDelegate<PlayerMessagesResponse> callback) {
  GetRequest<PlayerMessagesResponse>("players/social/messages", std::move(callback));
}

// Only the id is sent. The claim time and the resources come back in the reply, and the message
// passed in stays as it was.
void ServerRequestManager::ClaimMessageRewards(const Common::PlayerMessage& message,
                                               ResponseDelegate<ClaimMessageRewardsResponse> callback) {
  PostRequest<ClaimMessageRewardsResponse>("players/social/message/claim", Body({{"messageId", MessageId(message)}}),
                                           std::move(callback));
}

void ServerRequestManager::MarkMessageAsSeen(const Common::PlayerMessage& message,
                                             ResponseDelegate<StatusResponse> callback) {
  // Unlike a claim, this runs in the background with alerts suppressed.
  PostRequest<StatusResponse>("players/social/message/seen", Body({{"messageId", MessageId(message)}}),
                              std::move(callback), {}, kSilentBackground);
}

void ServerRequestManager::GetRecentNews(ResponseDelegate<NewsResponse> callback) {
  GetRequest<NewsResponse>("systems/news", std::move(callback));
}

void ServerRequestManager::TrackAnalyticsEvents(const std::vector<Json>& payload,
                                                ResponseDelegate<StatusResponse> callback) {
  // The events are wrapped under one key, so two events go out as {"payload": [first, second]} in
  // the order given.
  Json events = Json::MakeArray();
  for (const Json& event : payload) events.Push(event);
  PostRequest<StatusResponse>("analytics/track", Body({{"payload", events}}), std::move(callback), {}, kAnalytics);
}

void ServerRequestManager::TrackAnalyticsUserUpdate(const Json& payload, ResponseDelegate<StatusResponse> callback) {
  // Here the payload is placed under the key as it is, not wrapped in an array.
  PostRequest<StatusResponse>("analytics/update_user", Body({{"payload", payload}}), std::move(callback), {},
                              kAnalytics);
}

void ServerRequestManager::LogClientError(const std::string& error, const std::string& trace,
                                          ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("utils/client_error", Body({{"error", error}, {"trace", trace}}), std::move(callback));
}

void ServerRequestManager::DevLog(const std::string& type, const std::string& message,
                                  ResponseDelegate<StatusResponse> callback) {
  // The message travels under the key "log", not "message".
  PostRequest<StatusResponse>("utils/dev_log", Body({{"type", type}, {"log", message}}), std::move(callback));
}

void ServerRequestManager::DevLog(const std::string& type, const Json& object,
                                  ResponseDelegate<StatusResponse> callback) {
  // The object is turned into text first, so {"a": 1} arrives as a string under "log" and not as a
  // nested object. The text argument also selects the string overload, which does the sending.
  DevLog(type, object.Dump(), std::move(callback));
}

void ServerRequestManager::IDKFA(ResponseDelegate<StatusResponse> callback) {
  // Passes no parameters at all, which is distinct from passing an empty object.
  PostRequest<StatusResponse>("debug/player/idkfa", std::nullopt, std::move(callback));
}

void ServerRequestManager::DebugSetPlayerLevel(int level, ResponseDelegate<DebugSetPlayerLevelResponse> callback) {
  PostRequest<DebugSetPlayerLevelResponse>("debug/player/level", Body({{"level", level}}), std::move(callback));
}

void ServerRequestManager::DebugSetPlayerRank(int rank, ResponseDelegate<DebugSetPlayerRankResponse> callback) {
  PostRequest<DebugSetPlayerRankResponse>("debug/player/rank", Body({{"rank", rank}}), std::move(callback));
}

void ServerRequestManager::ResetPlayer(bool bypassTutorial, bool unlockFeatures,
                                       ResponseDelegate<StatusResponse> callback) {
  // Outside a development build nothing is sent and the callback never runs, so a caller must not
  // wait for it.
  if (!host->IsDevelopmentBuild()) return;
  // The flags sit one level down: true and false give {"options": {"bypassTutorial": true,
  // "unlockFeatures": false}}.
  Json options = Body({{"bypassTutorial", bypassTutorial}, {"unlockFeatures", unlockFeatures}});
  PostRequest<StatusResponse>("debug/player/reset", Body({{"options", options}}), std::move(callback));
}

}  // namespace Orrindel::Client
