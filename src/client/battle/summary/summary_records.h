// What the end-of-battle screen shows, as the battle controller hands it over from the server's replies: the
// trophy change, the arena prize before and after, the arena's reward and gold, and a completed campaign
// quest's rewards. And the hooks into the session it needs (the player, the recently-won period, the emote
// tray and the loot reveal), which the session and the screens that own those set at start-up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/player/player.h"

namespace Orrindel::Common {
class ChestVisualSet;
class EmoteDefinition;
class LootResult;
class QuestDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

struct SummaryRankChange {
  int OldRank = 0, NewRank = 0, Delta = 0;
};

struct SummaryPrize {
  int Wins = 0;
  float Progress = 0;  // wins over the wins the prize chest needs
  bool IsGranted = false;
};

// The arena's battle reward: a timed chest.
struct SummaryBattleReward {
  std::string Icon;  // sprite of the chest's visual set
  std::string Name;
};

struct SummaryQuestReward {
  std::shared_ptr<Common::QuestDefinition> Quest;
  std::vector<std::shared_ptr<Common::LootResult>> LootResults;
  std::optional<Common::Player::ResourceMap> Resources;
};

struct SummaryResult {
  int WinningFaction = 0;
  std::optional<SummaryRankChange> Ranking;
  std::optional<SummaryQuestReward> QuestReward;  // a campaign quest the battle completed
  // Arena battles only.
  std::optional<SummaryPrize> PrizeBefore;  // from the player state fetched when the room was entered
  std::optional<SummaryPrize> PrizeAfter;
  int VictoryGold = 0;
  std::optional<SummaryBattleReward> BattleReward;
};

struct SummaryHooks {
  using EmoteList = std::vector<std::shared_ptr<Common::EmoteDefinition>>;

  static std::function<std::shared_ptr<Common::Player>()> CurrentPlayer;
  // A win adds to the recently-won period, a loss ends it.
  static std::function<void(bool won)> SetRecentlyWon;
  static std::function<double()> RecentlyWonTimeLeft;
  // Fills the emote tray spawned under the screen: social emotes, and victory emotes for `seconds`.
  static std::function<void(Platform::Node& tray, const EmoteList& social, const EmoteList& victory, double seconds)>
      SetupEmoteTray;
  // Opens the loot reveal over the screen with a title, the chest's visual set (may be none) and the loot,
  // which it grants; `done` runs when it closes. Without it the loot is granted with no reveal.
  static std::function<void(const std::string& title, std::shared_ptr<Common::ChestVisualSet> visualSet,
                            const std::vector<std::shared_ptr<Common::LootResult>>& loot, std::function<void()> done)>
      OpenRewardsPopup;
};

}  // namespace Orrindel::Client
