// A button: taps call its bound actions and its Tapped event. `interactable` is the button's own state (a
// greyed button that ignores presses); a disabled component or an inactive node takes no input but looks as it
// did. Every press gives a little motion: the node shrinks a touch while held and springs back on release.
#pragma once

#include <tuple>

#include "base/event.h"
#include "platform/assets/template_fields.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class UiGraphic;

class Button : public Component, public PressTarget, public TapTarget {
 public:
  ActionList OnTapActions;
  Event<> Tapped;
  Color NormalTint{1, 1, 1, 1};
  Color PressedTint{0.86f, 0.86f, 0.86f, 1};
  Color DisabledTint{0.6f, 0.6f, 0.6f, 0.7f};
  double PressScale = 0.94;
  Handle<UiGraphic> Target;  // tinted by state; the graphic on this node when not set
  // Shown by an image target while held, in place of tinting it (the theme's "_pressed" frames).
  std::shared_ptr<const Sprite> PressedPicture;

  static constexpr auto Fields() {
    using T = Button;
    return std::tuple{Property{"interactable", &T::Interactable, &T::SetInteractable},
                      Field{"onTap", &T::OnTapActions},
                      Field{"normalTint", &T::NormalTint},
                      Field{"pressedTint", &T::PressedTint},
                      Field{"disabledTint", &T::DisabledTint},
                      Field{"pressScale", &T::PressScale},
                      Field{"target", &T::Target},
                      Field{"pressedSprite", &T::PressedPicture}};
  }

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  // Interactable, live, and allowed by every group above it.
  bool IsUsable() const;
  bool Held() const { return held; }
  // What a tap does; also for code that presses the button on the user's behalf.
  void Tap();

  void OnPress(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  void OnTap(const Pointer& pointer) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void ShowState();
  UiGraphic* GetTarget() const;

  bool interactable = true;
  bool held = false;
  bool shownUsable = false;  // the state the target was last tinted for
  double motion = 0;         // 0 at rest, 1 fully pressed
  Vec3 restScale{1, 1, 1};
  std::shared_ptr<const Sprite> restPicture;
};

}  // namespace Orrindel::Platform
