/*
 * Each Add ties a C++ type to the string by which it is looked up, and the chained Method calls do
 * the same for the member functions that can be reached by name.
 */
#include "client/battle/battle_components.h"

#include "client/battle/battle_ui.h"
#include "client/battle/camera_fixed_width.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/camera_shaker.h"
#include "client/battle/emote_tray.h"
#include "client/battle/movement_cursor.h"
#include "client/battle/player_input.h"
#include "client/battle/skill_button.h"
#include "client/battle/view_band_frame.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterBattleComponents() {
  using Platform::ComponentTypes;
  // PlayerInput stands for the whole list: if it is found, an earlier call has been through here.
  // Registering it anywhere else on its own would make this function skip all the others.
  if (ComponentTypes::Find("PlayerInput")) return;
  ComponentTypes::Add<PlayerInput>("PlayerInput");
  ComponentTypes::Add<MovementCursor>("MovementCursor");
  ComponentTypes::Add<CameraFixedWidth>("CameraFixedWidth");
  ComponentTypes::Add<CameraFollowCharacter>("CameraFollowCharacter");
  ComponentTypes::Add<CameraShaker>("CameraShaker");
  ComponentTypes::Add<ViewBandFrame>("ViewBandFrame");
  // The strings are separate from the C++ names, so renaming a method in code leaves the name it
  // is found by unchanged.
  ComponentTypes::Add<BattleUI>("BattleUI")
      .Method("OnInfoButton", &BattleUI::OnInfoButton)
      .Method("OnReturnToTown", &BattleUI::OnReturnToTown);
  ComponentTypes::Add<SkillButton>("SkillButton").Method("OnClicked", &SkillButton::OnClicked);
  ComponentTypes::Add<BossNameOverlay>("BossNameOverlay").Method("Remove", &BossNameOverlay::Remove);
  ComponentTypes::Add<EmoteTray>("EmoteTray")
      .Method("Expand", &EmoteTray::Expand)
      .Method("Retract", &EmoteTray::Retract);
  ComponentTypes::Add<EmoteButton>("EmoteButton").Method("OnClick", &EmoteButton::OnClick);
}

}  // namespace Orrindel::Client
