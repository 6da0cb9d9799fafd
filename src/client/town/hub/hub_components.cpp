/*
 * Registers the town hub's component types by name, so that they can be found through
 * ComponentTypes. Only OverworldUI also lists methods; the other types are registered by name
 * alone.
 */
#include "client/town/hub/hub_components.h"

#include "client/town/hub/guild_quartermaster_npc.h"
#include "client/town/hub/interactable_object.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/parallax_layer.h"
#include "client/town/hub/player_resource_entry.h"
#include "client/town/hub/quest_giver_npc.h"
#include "client/town/hub/town_hall_building.h"
#include "client/town/hub/trainer_npc.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterTownHubComponents() {
  using Platform::ComponentTypes;
  // OverworldUI is the first type added and stands for the whole list: if it is found, the
  // function returns and nothing is added twice. It must stay in the list for this to work.
  if (ComponentTypes::Find("OverworldUI")) return;
  // Each string is the lookup name of the member function beside it, and the two have to be kept
  // in step by hand.
  ComponentTypes::Add<OverworldUI>("OverworldUI")
      .Method("ShowInventory", &OverworldUI::ShowInventory)
      .Method("ShowSkills", &OverworldUI::ShowSkills)
      .Method("ShowVendors", &OverworldUI::ShowVendors)
      .Method("ShowIAPStore", &OverworldUI::ShowIAPStore)
      .Method("ShowGoldVendor", &OverworldUI::ShowGoldVendor)
      .Method("ShowOptions", &OverworldUI::ShowOptions)
      .Method("ShowMessagingUI", &OverworldUI::ShowMessagingUI)
      .Method("ShowPVPHubPopup", &OverworldUI::ShowPVPHubPopup)
      .Method("ShowPlayerInspect", &OverworldUI::ShowPlayerInspect)
      .Method("ShowPlayerCustomization", &OverworldUI::ShowPlayerCustomization)
      .Method("ShowPVPLeaderboard", &OverworldUI::ShowPVPLeaderboard)
      .Method("ShowBattleLog", &OverworldUI::ShowBattleLog);
  ComponentTypes::Add<TownHallBuildingUI>("TownHallBuildingUI");
  ComponentTypes::Add<TownHallBuilding>("TownHallBuilding");
  ComponentTypes::Add<ShopBuilding>("ShopBuilding");
  ComponentTypes::Add<BulletinBoardObject>("BulletinBoardObject");
  ComponentTypes::Add<TeleporterObject>("TeleporterObject");
  ComponentTypes::Add<ParallaxLayer>("ParallaxLayer");
  ComponentTypes::Add<PlayerResourceEntry>("PlayerResourceEntry");
  ComponentTypes::Add<TownNPC>("TownNPC");
  ComponentTypes::Add<TrainerNPC>("TrainerNPC");
  ComponentTypes::Add<QuestGiverNPC>("QuestGiverNPC");
  ComponentTypes::Add<BlacksmithNPC>("BlacksmithNPC");
  // Registered under its own name beside its base TownNPC. It needs no method entry, as clicks
  // reach it through the virtual HandleClick.
  ComponentTypes::Add<GuildQuartermasterNPC>("GuildQuartermasterNPC");
  ComponentTypes::Add<InteractableObject>("InteractableObject");
}

}  // namespace Orrindel::Client
