/*
 * Registers the platform's component types under fixed names, some with methods that can be
 * reached by name, and gives labels their way to find sprites. The Application constructor calls
 * it before it makes the scene, so the types are known by then.
 */
#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig_view.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite_view.h"
#include "platform/input/hit_area.h"
#include "platform/scene/component_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text/label.h"
#include "platform/ui/text/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Platform {

void RegisterPlatformComponents() {
  ComponentTypes::Add<Camera>("Camera");
  ComponentTypes::Add<SpriteView>("SpriteView");
  ComponentTypes::Add<ParticleEmitter>("ParticleEmitter").Method("Play", &ParticleEmitter::Play);
  ComponentTypes::Add<HitArea>("HitArea");
  ComponentTypes::Add<Canvas>("Canvas");
  ComponentTypes::Add<UiRect>("UiRect");
  ComponentTypes::Add<Image>("Image");
  ComponentTypes::Add<RawImage>("RawImage");
  ComponentTypes::Add<UiGroup>("UiGroup");
  ComponentTypes::Add<Mask>("Mask");
  ComponentTypes::Add<Button>("Button").Method("Tap", &Button::Tap);
  ComponentTypes::Add<Toggle>("Toggle").Method("Flip", &Toggle::Flip);
  ComponentTypes::Add<ToggleGroup>("ToggleGroup").Method("SetAllOff", &ToggleGroup::SetAllOff);
  ComponentTypes::Add<Slider>("Slider");
  ComponentTypes::Add<ScrollView>("ScrollView");
  ComponentTypes::Add<LayoutGroup>("LayoutGroup");
  ComponentTypes::Add<LayoutElement>("LayoutElement");
  ComponentTypes::Add<SizeFitter>("SizeFitter");
  ComponentTypes::Add<Label>("Label");
  // Set only when empty, so a repeated call, or a finder installed earlier, is left alone.
  if (!Label::SpriteFinder)
    Label::SpriteFinder = [](const std::string& name) -> std::shared_ptr<const Sprite> {
      // Asked for at each lookup and not captured, since one application may end and another
      // follow in the same process. With none running there is no sprite.
      Application* app = Application::Current();
      if (!app) return nullptr;
      try {
        return app->GetAssets().TryLoadSprite(name);
      } catch (const std::exception& error) {
        // A sprite that fails to load becomes a warning and a null result, so the exception does
        // not reach the label that asked.
        Log::Warning("The sprite {} of a text is broken: {}", name, error.what());
        return nullptr;
      }
    };
  // Method calls can be chained, so one type can offer several.
  ComponentTypes::Add<TextField>("TextField").Method("Focus", &TextField::Focus).Method("EndEdit", &TextField::EndEdit);
  ComponentTypes::Add<RigView>("RigView");
  ComponentTypes::Add<Animator>("Animator").Method("Rebind", &Animator::Rebind);
}

}  // namespace Orrindel::Platform
