// The two arena rankings, players by trophies and guilds by trophies, in the server's order, in two tabs. A row
// shows its place (plates for the first three), marks the player's own row and guild, and opens the player's
// profile or the guild's page. Opened as the current screen from Template by the town HUD and the profile.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_screen.h"
#include "platform/assets/template.h"
#include "platform/scene/math.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
// The rows hold these through shared_ptr, which can be copied and destroyed while the type is
// incomplete, so the names are enough here. Code that reads a guild or a player has to include its
// header.
class Guild;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

// Both replies cross this header by const reference alone, so no definition is needed until a
// method reads their fields.
struct GuildLeaderboardResponse;
struct PVPLeaderboardResponse;

// What both rows share: the place plate.
class LeaderboardEntryBase : public Platform::Component {
 public:
  // A soft green over the plate: a full green would drown the row's text.
  static constexpr Platform::Color OwnRowColor{0.62f, 0.92f, 0.5f, 1};
  Platform::Handle<Platform::Image> positionBG;
  // Plates of places 1, 2 and 3, then the plate of every later place last.
  std::vector<std::shared_ptr<const Platform::Sprite>> positionSprites;
  Platform::Handle<Platform::Label> positionLabel;

 protected:
  // Places count from 1 while the plate list counts from 0: place 2 belongs to index 1, and place
  // 7 shares index 3 with every other place after the third.
  void ShowPosition(int position);
  void MarkOwnRow();
};

class LeaderboardPlayerEntry : public LeaderboardEntryBase {
 public:
  Platform::Handle<Platform::Label> nameLabel, levelLabel, rankingLabel, guildNameLabel;
  Platform::Handle<Platform::Node> guildBannerWrapper;
  // Pairs each field's name with its member. The base has no list of its own, so its three members
  // are named here and again in the guild row; a member added to the base has to be added to both
  // lists.
  static constexpr auto Fields() {
    using T = LeaderboardPlayerEntry;
    return std::tuple{Field{"positionBG", &T::positionBG},         Field{"positionSprites", &T::positionSprites},
                      Field{"positionLabel", &T::positionLabel},   Field{"nameLabel", &T::nameLabel},
                      Field{"levelLabel", &T::levelLabel},         Field{"rankingLabel", &T::rankingLabel},
                      Field{"guildNameLabel", &T::guildNameLabel}, Field{"guildBannerWrapper", &T::guildBannerWrapper}};
  }
  // The player comes by value as a shared_ptr, so a row can keep its own share of it for a later
  // tap.
  void Init(std::shared_ptr<Common::Player> player, int position);
  void InspectPlayer();
  const std::shared_ptr<Common::Player>& Player() const { return player; }

 private:
  // Empty in a new row. Player() returns a reference to this very pointer, so a caller that may
  // outlive the row must copy the pointer and not keep the reference.
  std::shared_ptr<Common::Player> player;
};

class LeaderboardGuildEntry : public LeaderboardEntryBase {
 public:
  Platform::Handle<Platform::Label> nameLabel, rankingLabel, guildNameLabel, membersLabel;
  Platform::Handle<Platform::Node> guildBannerWrapper;
  // The strings are separate from the C++ names: renaming a member leaves its string as it was,
  // and changing a string changes the name the member is listed under.
  static constexpr auto Fields() {
    using T = LeaderboardGuildEntry;
    return std::tuple{Field{"positionBG", &T::positionBG},       Field{"positionSprites", &T::positionSprites},
                      Field{"positionLabel", &T::positionLabel}, Field{"nameLabel", &T::nameLabel},
                      Field{"rankingLabel", &T::rankingLabel},   Field{"guildNameLabel", &T::guildNameLabel},
                      Field{"membersLabel", &T::membersLabel},   Field{"guildBannerWrapper", &T::guildBannerWrapper}};
  }
  void Init(std::shared_ptr<Common::Guild> guild, int position);
  void InspectGuild();
  const std::shared_ptr<Common::Guild>& Guild() const { return guild; }

 private:
  // Empty in a new row, and handed out by reference under the same rule as the player row's
  // pointer.
  std::shared_ptr<Common::Guild> guild;
};

// The screen keeps two parallel sets, one for each tab: row template, container, entries node and
// button. One bool holds the selection, so the two tabs can't both count as selected.
class LeaderboardUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/pvp/leaderboard_ui";
  // A compile-time constant that is absent from Fields, unlike the two button colours below.
  static constexpr Platform::Color UnselectedLabelColor{0.7f, 0.7f, 0.7f, 1};

  std::shared_ptr<const Platform::Template> leaderboardPlayerEntryPrefab, leaderboardGuildEntryPrefab;
  Platform::Handle<Platform::Node> leaderboardPlayerEntriesContainer, leaderboardGuildEntriesContainer;
  Platform::Handle<Platform::Node> leaderboardPlayerEntriesGO, leaderboardGuildEntriesGO;
  Platform::Handle<Platform::Node> playersButton, guildsButton;
  // These defaults stand until something overwrites them through the field list or directly; the
  // selected one is plain white.
  Platform::Color buttonUnselectedColor{0.55f, 0.38f, 0.22f, 1}, buttonSelectedColor{1, 1, 1, 1};

  // The popup's own fields come first, then the screen's. Without the tuple_cat this list would
  // lose the popup's fields.
  static constexpr auto Fields() {
    using T = LeaderboardUI;
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"leaderboardPlayerEntryPrefab", &T::leaderboardPlayerEntryPrefab},
                                     Field{"leaderboardGuildEntryPrefab", &T::leaderboardGuildEntryPrefab},
                                     Field{"leaderboardPlayerEntriesContainer", &T::leaderboardPlayerEntriesContainer},
                                     Field{"leaderboardGuildEntriesContainer", &T::leaderboardGuildEntriesContainer},
                                     Field{"leaderboardPlayerEntriesGO", &T::leaderboardPlayerEntriesGO},
                                     Field{"leaderboardGuildEntriesGO", &T::leaderboardGuildEntriesGO},
                                     Field{"playersButton", &T::playersButton}, Field{"guildsButton", &T::guildsButton},
                                     Field{"buttonUnselectedColor", &T::buttonUnselectedColor},
                                     Field{"buttonSelectedColor", &T::buttonSelectedColor}});
  }

  std::string OpenedUIAnalyticsField() const override { return "UI.PVP Leaderboard.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.PVP Leaderboard.Close"; }

  void PlayersButtonClicked();
  void GuildsButtonClicked();
  void UpdateUI();
  void ShowPlayers(const PVPLeaderboardResponse& reply);
  void ShowGuilds(const GuildLeaderboardResponse& reply);
  bool IsPlayerTabSelected() const { return isPlayerTabSelected; }

 protected:
  void OnFirstFrame() override;

 private:
  void StyleTab(Platform::Node* tab, bool selected);
  // True from the start, so the players tab counts as selected before any tap.
  bool isPlayerTabSelected = true;
};

}  // namespace Orrindel::Client
