/*
 * Binds the names used by templates to component classes, along with the methods that templates
 * can call by name. One registered name serves as the mark that this list has been added, which
 * makes repeated calls harmless to it.
 */
#include "client/framework/widgets/widget_components.h"

#include "client/battle/overlays/battle_widget_components.h"
#include "client/framework/audio/audio_components.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/previews/ui_scene_render_manager.h"
#include "client/framework/previews/ui_scene_renderer.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "client/framework/widgets/network_status_overlay.h"
#include "client/framework/widgets/notification_dot.h"
#include "client/framework/widgets/pulsing_number.h"
#include "client/framework/widgets/screen_overlay.h"
#include "client/framework/widgets/tool_tip.h"
#include "client/framework/widgets/typing_text.h"
#include "client/framework/widgets/ui_image_color_pulse.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterWidgetComponents() {
  using Platform::ComponentTypes;
  // This runs on every call, as it stands before the check that ends a repeated one.
  RegisterBattleWidgetComponents();
  // AudioManager stands for the whole list. Registering it elsewhere beforehand would leave all
  // the components below unregistered.
  if (ComponentTypes::Find("AudioManager")) return;
  ComponentTypes::Add<AudioManager>("AudioManager");
  ComponentTypes::Add<PlayAudioOnCreate>("PlayAudioOnCreate");
  // The string is the name a template's button refers to, so renaming the C++ method is free while
  // changing the string breaks that binding.
  ComponentTypes::Add<ButtonClickSound>("ButtonClickSound").Method("PlayClick", &ButtonClickSound::PlayClick);
  ComponentTypes::Add<AnimatedFillBar>("AnimatedFillBar");
  ComponentTypes::Add<PulsingNumber>("PulsingNumber");
  ComponentTypes::Add<UISceneRenderer>("UISceneRenderer");
  ComponentTypes::Add<UISceneRenderManager>("UISceneRenderManager");
  ComponentTypes::Add<UICharacterPreview>("UICharacterPreview");
  ComponentTypes::Add<NotificationDot>("NotificationDot");
  ComponentTypes::Add<LockedOverlay>("LockedOverlay").Method("ShowLockMessage", &LockedOverlay::ShowLockMessage);
  ComponentTypes::Add<ToolTip>("ToolTip").Method("ToggleToolTip", &ToolTip::ToggleToolTip);
  ComponentTypes::Add<TypingText>("TypingText");
  ComponentTypes::Add<UIImageColorPulse>("UIImageColorPulse").Method("ToggleColor", &UIImageColorPulse::ToggleColor);
  ComponentTypes::Add<ScreenOverlay>("ScreenOverlay");
  ComponentTypes::Add<NetworkStatusOverlay>("NetworkStatusOverlay");
}

}  // namespace Orrindel::Client
