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
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterBattleWidgetComponents() {
  using Platform::ComponentTypes;
  if (ComponentTypes::Find("CharacterOverlayUI")) return;
  ComponentTypes::Add<CharacterOverlayUI>("CharacterOverlayUI");
  ComponentTypes::Add<CharacterHealthbar>("CharacterHealthbar");
  ComponentTypes::Add<CharacterInfoTicker>("CharacterInfoTicker");
  ComponentTypes::Add<CharacterUILayer>("CharacterUILayer");
  ComponentTypes::Add<LootDropSpark>("LootDropSpark").Method("OnCollectComplete", &LootDropSpark::OnCollectComplete);
  ComponentTypes::Add<SkillAreaView>("SkillAreaView");
  ComponentTypes::Add<SkillWarningMarker>("SkillWarningMarker");
  ComponentTypes::Add<BattleAreaMask>("BattleAreaMask");
  ComponentTypes::Add<DeathEffect>("DeathEffect");
  ComponentTypes::Add<EnvironmentDarken>("EnvironmentDarken").Method("Complete", &EnvironmentDarken::Complete);
  ComponentTypes::Add<PlayerArrow>("PlayerArrow");
}

}  // namespace Orrindel::Client
