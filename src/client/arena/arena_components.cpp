#include "client/arena/arena_components.h"

#include "client/arena/active_battle_entry.h"
#include "client/arena/battle_log_ui.h"
#include "client/arena/battle_manager.h"
#include "client/arena/leaderboard_ui.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterArenaComponents() {
  using Platform::ComponentTypes;
  if (ComponentTypes::Find("BattleLogUI")) return;
  ComponentTypes::Add<BattleManager>("BattleManager");
  ComponentTypes::Add<ActiveBattleEntry>("ActiveBattleEntry")
      .Method("JoinBattle", &ActiveBattleEntry::JoinBattle)
      .Method("DismissAlert", &ActiveBattleEntry::DismissAlert);
  ComponentTypes::Add<BattleLogEntry>("BattleLogEntry")
      .Method("InspectPlayer", &BattleLogEntry::InspectPlayer)
      .Method("InspectOpponent", &BattleLogEntry::InspectOpponent);
  ComponentTypes::Add<BattleLogUI>("BattleLogUI").Method("Close", &BattleLogUI::Close);
  ComponentTypes::Add<LeaderboardPlayerEntry>("LeaderboardPlayerEntry")
      .Method("InspectPlayer", &LeaderboardPlayerEntry::InspectPlayer);
  ComponentTypes::Add<LeaderboardGuildEntry>("LeaderboardGuildEntry")
      .Method("InspectGuild", &LeaderboardGuildEntry::InspectGuild);
  ComponentTypes::Add<LeaderboardUI>("LeaderboardUI")
      .Method("Close", &LeaderboardUI::Close)
      .Method("PlayersButtonClicked", &LeaderboardUI::PlayersButtonClicked)
      .Method("GuildsButtonClicked", &LeaderboardUI::GuildsButtonClicked);
}

}  // namespace Orrindel::Client
