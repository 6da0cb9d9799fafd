// The player's own guild screen: its name, description and banner, which the leader edits along with the
// privacy, the membership requests for leaders and officers, and the road to another guild. It also names the
// guild screens' events on the global bus and spawns the banner widgets. The UI manager owns it; its requests'
// replies update the guild record even after it has closed.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_screen.h"
#include "client/guild/guild_banner.h"
#include "common/player/guild.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Client {

class GuildUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/guilds/guild_ui";
  static constexpr const char* LeftGuildEvent = "GuildUI:LeftGuild";  // declared; nothing sends it yet
  static constexpr const char* PromotedGuildMemberEvent = "GuildUI:PromotedGuildMember";
  static constexpr const char* DemotedGuildMemberEvent = "GuildUI:DemotedGuildMember";
  static constexpr const char* KickedGuildMemberEvent = "GuildUI:KickedGuildMember";
  static constexpr const char* ChangedBannerEvent = "GuildUI:ChangedBanner";
  static constexpr const char* PulseState = "Pulse";

  Platform::Handle<Platform::Label> nameLabel, descriptionLabel;
  Platform::Handle<Platform::Node> detailsGO, formGO;
  Platform::Handle<Platform::TextField> descriptionInputField;
  Platform::Handle<Platform::Image> privacyButtonImage;
  std::shared_ptr<const Platform::Sprite> privacyButtonSpriteOn, privacyButtonSpriteOff;
  Platform::Handle<Platform::Label> privacyButtonLabel;  // reads the privacy shown
  Platform::Handle<Platform::Node> requestsButtonGO, guildBannerWrapper;
  Platform::Handle<Platform::Animator> formLabelAnimator;

  static constexpr auto Fields() {
    using T = GuildUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"descriptionLabel", &T::descriptionLabel},
                   Field{"detailsGO", &T::detailsGO}, Field{"formGO", &T::formGO},
                   Field{"descriptionInputField", &T::descriptionInputField},
                   Field{"privacyButtonImage", &T::privacyButtonImage},
                   Field{"privacyButtonSpriteOn", &T::privacyButtonSpriteOn},
                   Field{"privacyButtonSpriteOff", &T::privacyButtonSpriteOff},
                   Field{"privacyButtonLabel", &T::privacyButtonLabel}, Field{"requestsButtonGO", &T::requestsButtonGO},
                   Field{"guildBannerWrapper", &T::guildBannerWrapper},
                   Field{"formLabelAnimator", &T::formLabelAnimator}});
  }

  static GuildBanner* SpawnGuildBanner(const std::shared_ptr<Common::GuildBannerDefinition>& bannerDef,
                                       Platform::Node& parent, bool showRod) {
    return GuildBanner::SpawnGuildBanner(bannerDef, parent, showRod);
  }
  static GuildBanner* SpawnGuildBanner(const std::shared_ptr<Common::Guild>& guild, Platform::Node& parent,
                                       bool showRod) {
    return GuildBanner::SpawnGuildBanner(guild, parent, showRod);
  }

  void ChangeDescription(const std::string& text);
  void ChangePrivacy();
  void ShowBannerChooser();
  void ChangeGuild();
  void ShowRequests();

  Common::GuildPrivacy CurrentPrivacy() const { return currentPrivacy; }
  std::string OpenedUIAnalyticsField() const override { return "UI.Guild Management.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Guild Management.Close"; }

 protected:
  void OnFirstFrame() override;

 private:
  void ShowPrivacy();
  void Pulse();

  std::shared_ptr<Common::Guild> guild;  // the player's guild when the screen opened
  Common::GuildPrivacy currentPrivacy = Common::GuildPrivacy::Public;
};

}  // namespace Orrindel::Client
