// Where a player finds a guild or founds one: a screen with two stacked panels, the search with its result rows
// and the founding form. A row opens the guild info screen, where the join or the request happens; the screen
// closes itself when a join, a request or a founding succeeds. Opened by the guild screen's change-guild button
// and by the guild tip; the UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "client/framework/ui/ui_screen.h"
#include "common/player/guild.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Common {
// A forward declaration is enough, as this header only holds and returns shared pointers to it;
// the .cpp includes the definition.
class GuildBannerDefinition;
}

namespace Orrindel::Client {

// Listens for the three events below only while enabled. The panels do not call the screen
// directly; they reach it through the bus.
class GuildMembershipUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/guilds/guild_membership_ui";
  // Expected to carry a shared pointer to the joined guild, whose banner is then passed on in
  // GuildUI::ChangedBannerEvent.
  static constexpr const char* JoinedGuildEvent = "GuildMembershipUI:JoinedGuild";
  // Sent by CreateGuildPanel with the guild from the server's reply, after the player has been put
  // into it.
  static constexpr const char* CreatedGuildEvent = "GuildMembershipUI:CreatedGuild";
  static constexpr const char* RequestedGuildInviteEvent = "GuildMembershipUI:RequestedGuildInvite";

  // Siblings that overlap; the one moved last is in front.
  Platform::Handle<Platform::Node> joinGuildPanel, createGuildPanel;
  Platform::Handle<Platform::Button> joinGuildTabButton, createGuildTabButton;

  static constexpr auto Fields() {
    using T = GuildMembershipUI;
    // Joined to the base's tuple, so the inherited fields stay listed beside the screen's own.
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"joinGuildPanel", &T::joinGuildPanel},
                                                        Field{"createGuildPanel", &T::createGuildPanel},
                                                        Field{"joinGuildTabButton", &T::joinGuildTabButton},
                                                        Field{"createGuildTabButton", &T::createGuildTabButton}});
  }

  void ShowJoinGuildPanel();
  void ShowCreateGuildPanel();
  std::string OpenedUIAnalyticsField() const override { return "UI.Guild Membership.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Guild Membership.Close"; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnMembershipChanged(std::string_view name, Object* sender, const std::any& data);
};

// Holds the search field and the result list. The remembered text and the rows are both replaced
// when a reply arrives, not when the search is sent.
class JoinGuildPanel : public Platform::Component {
 public:
  Platform::Handle<Platform::TextField> searchField;
  std::shared_ptr<const Platform::Template> guildEntryPrefab;
  Platform::Handle<Platform::Node> guildEntryContainer;

  static constexpr auto Fields() {
    using T = JoinGuildPanel;
    return std::tuple{Field{"searchField", &T::searchField}, Field{"guildEntryPrefab", &T::guildEntryPrefab},
                      Field{"guildEntryContainer", &T::guildEntryContainer}};
  }

  // Sends the field's text, unless it equals that of the last answered search.
  void SearchForGuilds();
  const std::string& CurrentSearchString() const { return currentSearchString; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  // Sends without comparing against the remembered text; does nothing when there is no server
  // connection object.
  void Search(const std::string& text);
  void PopulateGuilds(const std::vector<std::shared_ptr<Common::Guild>>& guilds);
  bool HasRows() const;

  // The text of the last answered search. While a new one is under way it still holds the old
  // text.
  std::string currentSearchString;
};

// One search result. PopulateGuilds spawns it and calls Init at once; before that it has no guild
// to show or open.
class GuildEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> nameLabel, memberCountLabel;
  std::shared_ptr<const Platform::Template> guildInfoPopupPrefab;
  Platform::Handle<Platform::Node> guildBannerWrapper;

  static constexpr auto Fields() {
    using T = GuildEntry;
    return std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"memberCountLabel", &T::memberCountLabel},
                      Field{"guildInfoPopupPrefab", &T::guildInfoPopupPrefab},
                      Field{"guildBannerWrapper", &T::guildBannerWrapper}};
  }

  void Init(std::shared_ptr<Common::Guild> g);
  void ShowGuildInfoPopup();
  // Null until Init has run, and afterwards if Init was given no guild.
  const std::shared_ptr<Common::Guild>& GetGuild() const { return guild; }

 private:
  std::shared_ptr<Common::Guild> guild;
};

// Keeps the chosen banner and privacy itself, while name and description live in their text fields
// until the request is sent.
class CreateGuildPanel : public Platform::Component {
 public:
  Platform::Handle<Platform::TextField> nameInputField, descriptionInputField;
  Platform::Handle<Platform::Button> createButton;
  Platform::Handle<Platform::Label> createButtonLabel;
  Platform::Handle<Platform::Node> guildBannerWrapper;
  Platform::Handle<Platform::Image> privacyButtonImage;
  // On is shown for invite-only, Off for public.
  std::shared_ptr<const Platform::Sprite> privacyButtonSpriteOn, privacyButtonSpriteOff;
  Platform::Handle<Platform::Label> privacyButtonLabel;  // reads the privacy chosen

  static constexpr auto Fields() {
    using T = CreateGuildPanel;
    return std::tuple{Field{"nameInputField", &T::nameInputField},
                      Field{"descriptionInputField", &T::descriptionInputField},
                      Field{"createButton", &T::createButton},
                      Field{"createButtonLabel", &T::createButtonLabel},
                      Field{"guildBannerWrapper", &T::guildBannerWrapper},
                      Field{"privacyButtonImage", &T::privacyButtonImage},
                      Field{"privacyButtonSpriteOn", &T::privacyButtonSpriteOn},
                      Field{"privacyButtonSpriteOff", &T::privacyButtonSpriteOff},
                      Field{"privacyButtonLabel", &T::privacyButtonLabel}};
  }

  // The price in gems instead, when the player is short: the shop's gem alert, set by its owner. Empty: a plain
  // alert with the price on its button.
  static inline std::function<void(const std::string& title, const std::string& message, int gemCost,
                                   std::function<void()> ok)>
      ShowGemAlert;

  // Takes the name field's new text: "  " disables the create button, "Owls" enables it.
  void GuildNameUpdated(const std::string& value);
  void ChangePrivacy();
  void ShowBannerChooser();
  // Sends the request at once when every cost entry can be paid, else offers the gem price and
  // waits for the player's consent.
  void CreateGuild();

  Common::GuildPrivacy CurrentPrivacy() const { return currentPrivacy; }
  const std::shared_ptr<Common::GuildBannerDefinition>& CurrentBanner() const { return currentBanner; }

 protected:
  void OnFirstFrame() override;

 private:
  // Must follow each change of currentPrivacy, or the button's text and picture would show the
  // earlier choice.
  void ShowPrivacy();
  // Sends the form to the server. withGems tells it to charge the gem price instead of the
  // resources; no affordability check is made here.
  void CreateGuildInternal(bool withGems);

  // Null until the first frame picks the sheet's first banner, and after that only while the sheet
  // offers none and the player has chosen none.
  std::shared_ptr<Common::GuildBannerDefinition> currentBanner;
  Common::GuildPrivacy currentPrivacy = Common::GuildPrivacy::Public;
};

}  // namespace Orrindel::Client
