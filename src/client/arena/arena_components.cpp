/*
 * Enters the arena's component types into the Platform's registry, each under a string name, and
 * attaches to some of them methods that can be reached by name. The strings are separate from the
 * C++ identifiers, so renaming a class or method does not change the name it is registered under,
 * and the compiler does not notice when the two drift apart.
 */
#include "client/arena/arena_components.h"

#include "client/arena/active_battle_entry.h"
#include "client/arena/battle_log_ui.h"
#include "client/arena/battle_manager.h"
#include "client/arena/leaderboard_ui.h"
#include "client/arena/pvp_map_arena_details.h"
#include "client/arena/pvp_map_quest_entry.h"
#include "client/arena/pvp_world_map_ui.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterArenaComponents() {
  using Platform::ComponentTypes;
  // One name stands for the whole set, so a repeated call adds nothing. It has to be a name that
  // this function itself adds; if BattleLogUI is renamed below, change it here too.
  if (ComponentTypes::Find("BattleLogUI")) return;
  ComponentTypes::Add<BattleManager>("BattleManager");
  // Only the two button actions are bound by name. BattleEnded is not, because the entry
  // subscribes it to the manager's event by method pointer.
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

  // This type and the next both bind an "OnClicked". Each binding is chained to its own type's
  // Add, so keep a Method call with the type it belongs to.
  ComponentTypes::Add<PVPMapAreaTitleEntry>("PVPMapAreaTitleEntry")
      .Method("OnClicked", &PVPMapAreaTitleEntry::OnClicked);
  ComponentTypes::Add<PVPMapAreaEntry>("PVPMapAreaEntry").Method("OnClicked", &PVPMapAreaEntry::OnClicked);
  // Types without a Method call, like this one, are registered by name alone. A method that is to
  // be reached by name needs its own binding here, even if it is public in the class.
  ComponentTypes::Add<PVPMapCardEntry>("PVPMapCardEntry");
  ComponentTypes::Add<PVPMapTrainerDetailsEntry>("PVPMapTrainerDetailsEntry");
  ComponentTypes::Add<PVPMapRewardsDetailsEntry>("PVPMapRewardsDetailsEntry")
      .Method("ShowChestPreview", &PVPMapRewardsDetailsEntry::ShowChestPreview);
  ComponentTypes::Add<PVPMapArenaDetailsPopup>("PVPMapArenaDetailsPopup");
  ComponentTypes::Add<PVPMapQuestEntry>("PVPMapQuestEntry");
  ComponentTypes::Add<PVPMapSearchingOverlay>("PVPMapSearchingOverlay");
  // The bound names copy the spelling of the C++ methods, including the small first letter of
  // cancelBattle and closeDetails.
  ComponentTypes::Add<PVPWorldMapUI>("PVPWorldMapUI")
      .Method("Close", &PVPWorldMapUI::Close)
      .Method("EnterBattle", &PVPWorldMapUI::EnterBattle)
      .Method("cancelBattle", &PVPWorldMapUI::cancelBattle)
      .Method("closeDetails", &PVPWorldMapUI::closeDetails)
      .Method("EnterSoloBattle", &PVPWorldMapUI::EnterSoloBattle);
  ComponentTypes::Add<FindPVPEncounterPopup>("FindPVPEncounterPopup")
      .Method("Close", &FindPVPEncounterPopup::Close)
      .Method("ConfirmAttack", &FindPVPEncounterPopup::ConfirmAttack);
}

}  // namespace Orrindel::Client
