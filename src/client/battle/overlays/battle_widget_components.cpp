/*
 * Enters the battle's widget classes in the component type table under the names by which
 * templates refer to them, together with the methods that can be called by name. It has to run
 * before a template that uses one of these names is built. A repeated call changes nothing.
 */
#include "client/battle/overlays/battle_widget_components.h"

#include "client/battle/effects/battle_area_mask.h"
#include "client/battle/effects/death_effect.h"
#include "client/battle/effects/environment_darken.h"
#include "client/battle/effects/loot_drop_spark.h"
#include "client/battle/effects/player_arrow.h"
#include "client/battle/effects/skill_area_markers.h"
#include "client/battle/overlays/character_healthbar.h"
#include "client/battle/overlays/character_info_ticker.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/pvp/dungeon_info_ui.h"
#include "client/battle/pvp/pvp_loading_splash.h"
#include "client/battle/pvp/pvp_markers.h"
#include "client/battle/summary/pvp_reward_progress_widget.h"
#include "client/battle/summary/ranking_result_widget.h"
#include "client/battle/summary/summary_popup.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterBattleWidgetComponents() {
  using Platform::ComponentTypes;
  // This one name stands for the whole list: once it is registered, everything below is skipped. A
  // type added to the list therefore needs no check of its own, but this name must not be
  // registered anywhere else beforehand.
  if (ComponentTypes::Find("CharacterOverlayUI")) return;
  ComponentTypes::Add<CharacterOverlayUI>("CharacterOverlayUI");
  ComponentTypes::Add<CharacterHealthbar>("CharacterHealthbar");
  ComponentTypes::Add<CharacterInfoTicker>("CharacterInfoTicker");
  ComponentTypes::Add<CharacterUILayer>("CharacterUILayer");
  // The spark's animation calls this method by its name at its end, and the spark is removed only
  // by that call. The string has to stay the same as the one in the animation, even if the C++
  // method is renamed.
  ComponentTypes::Add<LootDropSpark>("LootDropSpark").Method("OnCollectComplete", &LootDropSpark::OnCollectComplete);
  ComponentTypes::Add<SkillAreaView>("SkillAreaView");
  ComponentTypes::Add<SkillWarningMarker>("SkillWarningMarker");
  ComponentTypes::Add<BattleAreaMask>("BattleAreaMask");
  ComponentTypes::Add<DeathEffect>("DeathEffect");
  // Complete is likewise reached by name from the end of the darkening's animation.
  ComponentTypes::Add<EnvironmentDarken>("EnvironmentDarken").Method("Complete", &EnvironmentDarken::Complete);
  ComponentTypes::Add<PlayerArrow>("PlayerArrow");
  ComponentTypes::Add<SummaryPopup>("SummaryPopup").Method("Close", &SummaryPopup::Close);
  ComponentTypes::Add<RankingResultWidget>("RankingResultWidget");
  ComponentTypes::Add<PVPRewardProgressWidget>("PVPRewardProgressWidget");
  ComponentTypes::Add<PVPLoadingSplash>("PVPLoadingSplash");
  // Chained Method calls all belong to the type just added, so the semicolon comes only after the
  // last of them.
  ComponentTypes::Add<DungeonInfoUI>("DungeonInfoUI")
      .Method("OnOverworldButton", &DungeonInfoUI::OnOverworldButton)
      .Method("OnNetworkInfoButton", &DungeonInfoUI::OnNetworkInfoButton)
      .Method("OnCharacterStatsButton", &DungeonInfoUI::OnCharacterStatsButton)
      .Method("Close", &DungeonInfoUI::Close);
  ComponentTypes::Add<PVPGoArrow>("PVPGoArrow");
  ComponentTypes::Add<PVPPlayerIndicator>("PVPPlayerIndicator");
  ComponentTypes::Add<PartyMemberEntry>("PartyMemberEntry");
}

}  // namespace Orrindel::Client
