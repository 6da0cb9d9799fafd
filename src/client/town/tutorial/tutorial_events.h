// The names of the tutorial events that screens send through TutorialController::SendEvent, and the ids of the
// tips that screens show themselves. Steps and tips may also name any other event of the global bus.
#pragma once

#include <string_view>

namespace Orrindel::Client {

struct TutorialEvents {
  static constexpr std::string_view TownHallLoad = "tutorial_townhall_load";
  static constexpr std::string_view MapOpen = "tutorial_map_open";
  static constexpr std::string_view MapLoaded = "tutorial_map_loaded";
  static constexpr std::string_view SpecialBotPopupOpen = "tutorial_special_bot_popup_open";
  static constexpr std::string_view EncounterStart = "tutorial_encounter_start";
  static constexpr std::string_view CollectQuestRewardsStart = "tutorial_collect_quest_rewards_start";
  static constexpr std::string_view InventoryOpen = "tutorial_inventory_open";
  static constexpr std::string_view CardPickerOpen = "tutorial_card_picker_open";
  static constexpr std::string_view ItemInfoOpen = "tutorial_item_info_open";
  static constexpr std::string_view EquipItem = "tutorial_equip_item";  // argument: the equipped Item
  static constexpr std::string_view ItemLevelingOpen = "tutorial_item_leveling_open";
  static constexpr std::string_view ItemLevelUp = "tutorial_item_level_up";
  static constexpr std::string_view SkillReady = "tutorial_skill_ready";
  static constexpr std::string_view AllyFaint = "tutorial_ally_faint";

  // Tip ids of screens that show their own tip popup; never sent as events.
  static constexpr std::string_view PushNotifications = "tutorial_tip_push_notifications";
  static constexpr std::string_view JoinGuild = "tutorial_tip_join_guild";
  static constexpr std::string_view EnterAcademy = "tip_enter_academy";
};

}  // namespace Orrindel::Client
