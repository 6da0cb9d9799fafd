/*
 * Runs a chain of asynchronous steps: a login if needed, a friends query to the network, a lookup
 * of the returned ids on the game server, then an entry for each player matched back to a network
 * friend. The callbacks of this chain hold a handle to the popup and test it first, so a reply
 * that arrives after the popup is gone leaves it alone. A failed login or query ends the chain
 * with a status text and the retry button, and RetryLogin starts again from the login step.
 */
#include "client/session/social/facebook_friends_popup.h"

#include <fmt/format.h>

#include "base/log.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/session/analytics/service_links.h"
#include "client/session/game_controller.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

namespace {

// A missing key or a value that is not a string reads as empty text, so an incomplete friend
// object needs no special case in the callers. An id sent as a number would also read as empty.
std::string TextOf(const Json& object, std::string_view key) {
  const Json* value = object.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

// With a null player the name is still shown, but the level label keeps its text and SelectFriend
// does nothing.
void FacebookFriendEntry::Init(std::shared_ptr<Common::Player> friendPlayer, const std::string& realName) {
  player = std::move(friendPlayer);
  // A name from the social network, shown as written.
  if (realNameLabel) realNameLabel->SetText(Platform::Markup::Escape(realName));
  if (levelLabel && player) levelLabel->SetText(NumberExtensions::ToUIString(player->Level()));
}

void FacebookFriendEntry::SelectFriend() {
  if (!player) return;
  if (ServiceLinks::ShowPlayerProfile)
    ServiceLinks::ShowPlayerProfile(player->Id);
  else
    Log::Warning("No profile screen to show player {}", player->Id);
}

void FacebookFriendsPopup::OnFirstFrame() {
  if (Platform::SocialNetwork::Current().IsLoggedIn())
    GetFacebookFriends();
  else
    TryLogin();
}

void FacebookFriendsPopup::Close() {
  // The callback is moved to a local and the member cleared before the base class closes the
  // popup. It therefore runs at most once, even if Close is called again, and the last line
  // touches no member of a popup that may be going away.
  auto closed = std::move(callback);
  callback = {};
  UIPopup::Close();
  if (closed) closed();
}

void FacebookFriendsPopup::TryLogin() {
  // The network's own login screen pauses the game; coming back within five minutes must not restart it.
  if (ServiceLinks::IncreaseRestartTimeout) ServiceLinks::IncreaseRestartTimeout(GameController::LongRestartTimeout);
  auto self = Platform::HandleOf(this);
  Platform::SocialNetwork::Current().LogInWithReadPermissions(
      Permissions(), [self](const Platform::SocialNetwork::LoginResult& result) {
        if (self) self->AuthCallback(result);
      });
}

void FacebookFriendsPopup::AuthCallback(const Platform::SocialNetwork::LoginResult& result) {
  // An error text is only logged here. The test below decides the outcome from the cancel flag and
  // the login state, so an error with a session still logged in goes on to the friends query.
  if (!StringExtensions::IsNullOrWhiteSpace(result.Error))
    Log::Warning("Error logging into Facebook: {}", result.Error);
  auto& network = Platform::SocialNetwork::Current();
  if (result.Cancelled || !network.IsLoggedIn()) {
    ShowRetry(true);
    SetStatus(fmt::format(fmt::runtime(LoginFailedText), result.Error));
    return;
  }
  ShowRetry(false);
  // The user id is dereferenced, so this must stay below the login test above.
  if (ServerRequestManager* server = ServiceLinks::Requests()) server->SetFacebookUserId(*network.AccessTokenUserId());
  GetFacebookFriends();
}

void FacebookFriendsPopup::GetFacebookFriends() {
  auto self = Platform::HandleOf(this);
  Platform::SocialNetwork::Current().GraphGet(FriendsQueryString,
                                              [self](const Platform::SocialNetwork::GraphResult& result) {
                                                if (self) self->GetFriendsCallback(result);
                                              });
}

void FacebookFriendsPopup::GetFriendsCallback(const Platform::SocialNetwork::GraphResult& result) {
  if (!StringExtensions::IsNullOrWhiteSpace(result.Error)) {
    Log::Error("{}", result.Error);
    SetStatus(fmt::format(fmt::runtime(QueryFailedText), result.Error));
    ShowRetry(true);
    return;
  }
  ShowRetry(false);
  const Json* data = result.Body ? result.Body->Find("data") : nullptr;
  if (!data || !data->IsArray()) return;
  // The array is copied because the server's reply comes later and needs the names again, while
  // `result` is only a reference handed to this callback. The lambda below keeps its own copy.
  std::vector<Json> friends = data->AsArray();
  std::vector<std::string> ids;
  ids.reserve(friends.size());
  for (const Json& friendObject : friends) ids.push_back(TextOf(friendObject, "id"));
  // No friends from the network means there is nothing to look up, so the server is not asked.
  if (ids.empty()) {
    SetStatus(NoFriendsText);
    return;
  }
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  server->GetPlayersByFacebookIds(ids, [self, friends](const FacebookFriendsResponse& reply) {
    if (self && reply.Friends) self->ShowFriends(*reply.Friends, friends);
  });
}

void FacebookFriendsPopup::ShowFriends(const std::vector<std::shared_ptr<Common::Player>>& players,
                                       const std::vector<Json>& friends) {
  if (!friendEntryPrefab || !friendsContainer) return;
  for (const auto& player : players) {
    if (!player) continue;
    // The server's reply sets the order of the entries, and the network's list only supplies the
    // names: players B, A against friends A, B give entries B, A.
    auto found = std::ranges::find_if(friends, [&](const Json& f) { return TextOf(f, "id") == player->FacebookId; });
    // A player the network did not name has no full name to show.
    if (found == friends.end()) continue;
    std::string fullName = fmt::format("{0} {1}", TextOf(*found, "first_name"), TextOf(*found, "last_name"));
    SceneObjectUtils::SpawnPrefabAs<FacebookFriendEntry>(*friendEntryPrefab, friendsContainer.Get())
        .Init(player, fullName);
  }
}

void FacebookFriendsPopup::InviteFriends() {
  // Without tuning data the invite still goes out, with an empty link and image.
  auto tuning = Common::Tuning::CurrentTuning();
  auto general = tuning ? tuning->General() : nullptr;
  std::string appLink = general ? general->FacebookAppInviteUrl : std::string();
  std::string image = general ? general->FacebookAppInviteImageUrl : std::string();
  // This callback only logs and captures nothing, so it does not depend on the popup still being
  // open.
  Platform::SocialNetwork::Current().AppInvite(appLink, image, [](const Platform::SocialNetwork::InviteResult& result) {
    if (!StringExtensions::IsNullOrWhiteSpace(result.Error))
      Log::Warning("Error inviting Facebook friends: {}", result.Error);
  });
}

void FacebookFriendsPopup::SetStatus(const std::string& text) {
  // The network's error texts are shown as written.
  if (statusLabel) statusLabel->SetText(Platform::Markup::Escape(text));
}

void FacebookFriendsPopup::ShowRetry(bool shown) {
  if (retryButtonGO) retryButtonGO->SetActive(shown);
}

}  // namespace Orrindel::Client
