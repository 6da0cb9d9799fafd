// The player's friends on the social network who also play, each with their full name and level: a tap on
// one opens their profile, and a button sends app invites. It logs in to the network when needed, asks the
// network for the friends (the first page of 50) and the game server for which of them play. Opened from the
// options screen, which gets its callback run after the popup closes. The UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_popup.h"
#include "common/player/player.h"
#include "platform/assets/template.h"
#include "platform/services/social_network.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class FacebookFriendEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> realNameLabel, levelLabel;
  static constexpr auto Fields() {
    using T = FacebookFriendEntry;
    return std::tuple{Field{"realNameLabel", &T::realNameLabel}, Field{"levelLabel", &T::levelLabel}};
  }
  void Init(std::shared_ptr<Common::Player> friendPlayer, const std::string& realName);
  // Bound to the entry: the friend's profile.
  void SelectFriend();
  const std::shared_ptr<Common::Player>& Friend() const { return player; }

 private:
  std::shared_ptr<Common::Player> player;
};

class FacebookFriendsPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/social/facebook_friends_popup";
  static constexpr const char* FriendsQueryString = "/me/friends?fields=id,first_name,last_name,picture&limit=50";
  static const std::vector<std::string>& Permissions() {
    static const std::vector<std::string> permissions{"public_profile", "user_friends"};
    return permissions;
  }
  static constexpr const char* LoginFailedText = "Something went wrong while logging you into Facebook: {0}";
  static constexpr const char* QueryFailedText = "Something went wrong while retrieving your Facebook friends: {0}";
  static constexpr const char* NoFriendsText =
      "We couldn't find any Facebook friends playing the game. Go tell them about us!";

  Platform::Handle<Platform::Label> statusLabel;
  std::shared_ptr<const Platform::Template> friendEntryPrefab;
  Platform::Handle<Platform::Node> friendsContainer;
  Platform::Handle<Platform::Node> retryButtonGO;
  static constexpr auto Fields() {
    using T = FacebookFriendsPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"statusLabel", &T::statusLabel}, Field{"friendEntryPrefab", &T::friendEntryPrefab},
                   Field{"friendsContainer", &T::friendsContainer}, Field{"retryButtonGO", &T::retryButtonGO}});
  }

  // `closed` runs after the popup has closed.
  void Init(std::function<void()> closed) { callback = std::move(closed); }
  void Close() override;
  void RetryLogin() { TryLogin(); }
  void InviteFriends();

 protected:
  void OnFirstFrame() override;

 private:
  void TryLogin();
  void AuthCallback(const Platform::SocialNetwork::LoginResult& result);
  void GetFacebookFriends();
  void GetFriendsCallback(const Platform::SocialNetwork::GraphResult& result);
  void ShowFriends(const std::vector<std::shared_ptr<Common::Player>>& players, const std::vector<Json>& friends);
  void SetStatus(const std::string& text);
  void ShowRetry(bool shown);

  std::function<void()> callback;
};

}  // namespace Orrindel::Client
