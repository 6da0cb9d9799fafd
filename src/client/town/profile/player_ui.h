// The read-only profile of one player as the server knows them now: the hero and the trainer as live
// previews, name, level and trophies, the guild with its banner, and the equipped items and skills as cards
// that open their details. It serves the player's own profile and everyone else's, and always asks the server
// for the player first; the shown record is its own and never the local model. The UI manager owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "client/collection/cards/card_view_full_base.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_screen.h"
#include "platform/assets/template.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

class PlayerUI : public UIScreen, public ICardClickHandler {
 public:
  static constexpr const char* Template = "ui/players/player_ui";
  static constexpr const char* DefaultBodyItem = "item_starter_pvp_body_1";

  Platform::Handle<Platform::Node> guildBannerWrapper;
  Platform::Handle<Platform::Label> guildNameLabel, playerNameLabel, playerLevelLabel;
  Platform::Handle<Platform::Node> gearContainer, skillsContainer;
  std::shared_ptr<const Platform::Template> itemEntryPrefab, skillEntryPrefab;
  Platform::Handle<UICharacterPreview> characterPreview, trainerPreview;
  Platform::Handle<Platform::Label> playerRankingLabel;

  static constexpr auto Fields() {
    using T = PlayerUI;
    return std::tuple_cat(
        UIScreen::Fields(),
        std::tuple{Field{"guildBannerWrapper", &T::guildBannerWrapper}, Field{"guildNameLabel", &T::guildNameLabel},
                   Field{"playerNameLabel", &T::playerNameLabel}, Field{"playerLevelLabel", &T::playerLevelLabel},
                   Field{"gearContainer", &T::gearContainer}, Field{"skillsContainer", &T::skillsContainer},
                   Field{"itemEntryPrefab", &T::itemEntryPrefab}, Field{"skillEntryPrefab", &T::skillEntryPrefab},
                   Field{"characterPreview", &T::characterPreview}, Field{"trainerPreview", &T::trainerPreview},
                   Field{"playerRankingLabel", &T::playerRankingLabel}});
  }

  std::string OpenedUIAnalyticsField() const override { return "UI.Player.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Player.Close"; }

  // A player without a chest item is shown in the default body, when the tuning has it.
  void InitShowCurrentState(uint32_t playerId);
  // The server's record completed by the partial one a list holds; no default body.
  void InitFromPartialState(const std::shared_ptr<Common::Player>& partialPlayer);

  void OnItemClicked(const std::shared_ptr<Common::Item>& item) override;
  void OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) override;
  void ShowGuildUI();
  void ShowPVPLeaderboard();

  const std::shared_ptr<Common::Player>& ShownPlayer() const { return player; }

 private:
  void UpdateUI();

  std::shared_ptr<Common::Player> player;
};

}  // namespace Orrindel::Client
