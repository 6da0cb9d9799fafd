// The guild's members: the roster screen of the player's guild, reloaded whenever it is shown and after every
// rank change announced on the bus, and the member row that it and the guild info screen show. A row opens the
// administration popup when the local player may act on that member, else the member's profile. The UI
// manager owns the screen; rows live under its list.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "client/framework/ui/ui_screen.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

class GuildRosterUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/guilds/guild_roster_ui";

  std::shared_ptr<const Platform::Template> guildMemberPrefab;
  Platform::Handle<Platform::Node> guildMemberEntriesContainer;
  Platform::Handle<Platform::ScrollView> scrollRect;

  static constexpr auto Fields() {
    using T = GuildRosterUI;
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"guildMemberPrefab", &T::guildMemberPrefab},
                                     Field{"guildMemberEntriesContainer", &T::guildMemberEntriesContainer},
                                     Field{"scrollRect", &T::scrollRect}});
  }

  void Refresh();
  std::string OpenedUIAnalyticsField() const override { return "UI.Guild Roster.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Guild Roster.Close"; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnRankChanged(std::string_view name, Object* sender, const std::any& data);
};

class GuildMemberEntry : public Platform::Component {
 public:
  // The tint of the player's own row: a soft green that keeps the row's text readable.
  static constexpr Platform::Color OwnRowColor{0.62f, 0.92f, 0.5f, 1};
  Platform::Handle<Platform::Label> guildRankLabel;  // may be empty
  Platform::Handle<Platform::Image> statusIcon;
  std::shared_ptr<const Platform::Sprite> leaderIconSprite, officerIconSprite;
  Platform::Handle<Platform::Label> nameLabel, levelLabel, trophiesLabel, lastSeenAtLabel;

  static constexpr auto Fields() {
    using T = GuildMemberEntry;
    return std::tuple{Field{"guildRankLabel", &T::guildRankLabel},
                      Field{"statusIcon", &T::statusIcon},
                      Field{"leaderIconSprite", &T::leaderIconSprite},
                      Field{"officerIconSprite", &T::officerIconSprite},
                      Field{"nameLabel", &T::nameLabel},
                      Field{"levelLabel", &T::levelLabel},
                      Field{"trophiesLabel", &T::trophiesLabel},
                      Field{"lastSeenAtLabel", &T::lastSeenAtLabel}};
  }

  // Whether the local player, in the target's guild, outranks the target.
  static bool CanAdministerPlayer(const Common::Player& target);
  void Init(int guildRank, std::shared_ptr<Common::Player> player, Platform::Handle<Platform::ScrollView> scrollRect,
            Platform::Handle<Platform::UiRect> container, bool showMemberManagement);
  void SelectGuildMember();
  // Scrolls the list so that this row is inside the window.
  void SnapTo();

  const std::shared_ptr<Common::Player>& GetPlayer() const { return player; }
  bool ShowsMemberManagement() const { return showMemberManagement; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnKicked(std::string_view name, Object* sender, const std::any& data);

  std::shared_ptr<Common::Player> player;
  Platform::Handle<Platform::ScrollView> scrollRect;
  Platform::Handle<Platform::UiRect> container;
  bool showMemberManagement = false;
};

}  // namespace Orrindel::Client
