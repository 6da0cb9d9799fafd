// Any guild shown with its banner and members, where the player joins it or asks to join. Opened on top of the
// current screen by a search row, the player profile and the leaderboard, each followed at once by Init. It
// closes itself after a successful join or request; those replies change the player whether it is there or not.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_screen.h"
#include "common/player/guild.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class GuildInfoUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/guilds/guild_info_ui";
  static constexpr const char* PushTipId = "tutorial_tip_push_notifications";

  Platform::Handle<Platform::Label> nameLabel;
  Platform::Handle<Platform::Button> joinButton;
  Platform::Handle<Platform::Label> joinButtonLabel;
  Platform::Handle<Platform::Node> guildBannerWrapper, guildMembersContainer;
  std::shared_ptr<const Platform::Template> guildMemberPrefab;

  static constexpr auto Fields() {
    using T = GuildInfoUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"joinButton", &T::joinButton},
                   Field{"joinButtonLabel", &T::joinButtonLabel}, Field{"guildBannerWrapper", &T::guildBannerWrapper},
                   Field{"guildMembersContainer", &T::guildMembersContainer},
                   Field{"guildMemberPrefab", &T::guildMemberPrefab}});
  }

  void Init(std::shared_ptr<Common::Guild> g);
  void JoinGuild();

  // The one-time offer of push notifications to a player who came from a Provisional guild.
  static void OfferPushNotifications(Common::GuildPrivacy previousPrivacy, const std::string& message);

  const std::shared_ptr<Common::Guild>& GetGuild() const { return guild; }
  std::string OpenedUIAnalyticsField() const override { return "UI.Guild Info.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Guild Info.Close"; }

 private:
  void JoinGuildInternal();
  void RequestInviteInternal();
  static Common::GuildPrivacy CurrentPrivacy();

  std::shared_ptr<Common::Guild> guild;
};

}  // namespace Orrindel::Client
