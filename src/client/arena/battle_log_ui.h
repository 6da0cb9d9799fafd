// The player's recent arena battles, attacks and defences alike, as the server lists them: a row a battle with
// both sides, the outcome from the player's side with the trophy change, the rounds score and how long ago it
// ended. A row opens either player's profile. The town HUD opens it as the current screen from Template.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_screen.h"
#include "client/net/pvp_records.h"
#include "platform/assets/template.h"
#include "platform/scene/math.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

// Declares a battle row and the screen that lists such rows. The screen's OnFirstFrame requests
// the log and passes the reply to ShowEntries, which spawns battleLogEntryPrefab into
// battleLogContainer and calls Init on each copy. Init must run before the inspect actions or the
// accessors are of use, since it sets the two records they share. The Fields tables pair member
// names with member pointers, so a renamed member needs its entry changed too.
class BattleLogEntry : public Platform::Component {
 public:
  // Each handle is tested before use, so a prefab may leave out labels it does not need.
  Platform::Handle<Platform::Label> playerNameLabel, playerLevelLabel, playerTrophiesLabel, playerGuildNameLabel;
  Platform::Handle<Platform::Label> opponentNameLabel, opponentLevelLabel, opponentTrophiesLabel,
      opponentGuildNameLabel;
  Platform::Handle<Platform::Label> endedAtLabel, outcomeLabel, trophiesChangedLabel, scoreLabel;
  Platform::Handle<Platform::Node> playerGuildBannerWrapper, opponentGuildBannerWrapper;
  // Init colours only outcomeLabel with these; the trophy change keeps its own colour.
  Platform::Color victoryColor{0.3f, 0.8f, 0.3f, 1}, lossColor{0.9f, 0.3f, 0.25f, 1};

  static constexpr auto Fields() {
    using T = BattleLogEntry;
    return std::tuple{Field{"playerNameLabel", &T::playerNameLabel},
                      Field{"playerLevelLabel", &T::playerLevelLabel},
                      Field{"playerTrophiesLabel", &T::playerTrophiesLabel},
                      Field{"playerGuildNameLabel", &T::playerGuildNameLabel},
                      Field{"opponentNameLabel", &T::opponentNameLabel},
                      Field{"opponentLevelLabel", &T::opponentLevelLabel},
                      Field{"opponentTrophiesLabel", &T::opponentTrophiesLabel},
                      Field{"opponentGuildNameLabel", &T::opponentGuildNameLabel},
                      Field{"endedAtLabel", &T::endedAtLabel},
                      Field{"outcomeLabel", &T::outcomeLabel},
                      Field{"trophiesChangedLabel", &T::trophiesChangedLabel},
                      Field{"scoreLabel", &T::scoreLabel},
                      Field{"playerGuildBannerWrapper", &T::playerGuildBannerWrapper},
                      Field{"opponentGuildBannerWrapper", &T::opponentGuildBannerWrapper},
                      Field{"victoryColor", &T::victoryColor},
                      Field{"lossColor", &T::lossColor}};
  }

  // Expects a freshly spawned row: a side without a record or guild is skipped, not blanked, so a
  // reused row would keep old texts.
  void Init(const BattleLogData& data);
  void InspectPlayer();
  void InspectOpponent();

  // Null before Init, and afterwards too if the server sent no record for that side.
  const std::shared_ptr<Common::Player>& Player() const { return player; }
  const std::shared_ptr<Common::Player>& Opponent() const { return opponent; }

 private:
  // Ordered by viewpoint, not by role: when the signed-in player defended, player holds the
  // Defender record and opponent the Attacker. Shared ownership keeps both alive after the reply
  // is gone.
  std::shared_ptr<Common::Player> player, opponent;
};

class BattleLogUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/pvp/battle_log_ui";

  Platform::Handle<Platform::Node> battleLogContainer;
  // Without this prefab, or without the container, ShowEntries adds no rows.
  std::shared_ptr<const Platform::Template> battleLogEntryPrefab;

  // Joins the inherited popup fields with this screen's own; leaving them out would drop the
  // base's entries from the table.
  static constexpr auto Fields() {
    using T = BattleLogUI;
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"battleLogContainer", &T::battleLogContainer},
                                                        Field{"battleLogEntryPrefab", &T::battleLogEntryPrefab}});
  }

  std::string OpenedUIAnalyticsField() const override { return "UI.Battle Log.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Battle Log.Close"; }

  // Public so that a reply can also be handed in directly, without a request.
  void ShowEntries(const PVPBattleLogResponse& reply);

 protected:
  void OnFirstFrame() override;
};

}  // namespace Orrindel::Client
