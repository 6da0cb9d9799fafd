#include "platform/ui/button.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Platform {
namespace {

constexpr double kPressSeconds = 0.06, kReleaseSeconds = 0.12;

}  // namespace

void Button::OnCreated() {
  restScale = GetNode().LocalScale();
  ShowState();
}

UiGraphic* Button::GetTarget() const {
  if (UiGraphic* target = Target.Get()) return target;
  return GetNode().Find<UiGraphic>();
}

void Button::SetInteractable(bool value) {
  interactable = value;
  if (!value) held = false;
  ShowState();
}

bool Button::IsUsable() const { return interactable && IsLive() && UiGroup::AllowsInteraction(GetNode()); }

void Button::OnEnabled() { ShowState(); }

void Button::ShowState() {
  UiGraphic* target = GetTarget();
  if (!target) return;
  shownUsable = IsUsable();
  auto* image = dynamic_cast<Image*>(target);
  bool swaps = image && PressedPicture;
  if (swaps) {
    if (image->Picture != PressedPicture) restPicture = image->Picture;
    image->Picture = held && shownUsable ? PressedPicture : restPicture;
  }
  const Color& tint = !shownUsable ? DisabledTint : held && !swaps ? PressedTint : NormalTint;
  target->CrossFadeColour(tint, 0.08, true);
}

void Button::OnPress(const Pointer&) {
  if (!IsUsable()) return;
  held = true;
  ShowState();
}

void Button::OnRelease(const Pointer&) {
  held = false;
  ShowState();
}

void Button::OnTap(const Pointer&) {
  if (IsUsable()) Tap();
}

void Button::Tap() {
  Tapped();
  InvokeAll(OnTapActions);
}

void Button::OnFrame() {
  // A group above may have stopped the button or let it go since it was last drawn.
  if (IsUsable() != shownUsable) ShowState();
  // Eases towards pressed while held and back at rest after, in real time so a paused game still answers.
  double dt = GetClock().RealDeltaTime();
  double target = held ? 1 : 0;
  if (motion == 0 && target == 0) return;  // at rest the scale belongs to whoever else sets it
  if (motion == 0) restScale = GetNode().LocalScale();
  double step = dt / (held ? kPressSeconds : kReleaseSeconds);
  motion = motion < target ? std::min(target, motion + step) : std::max(target, motion - step);
  double eased = motion * motion * (3 - 2 * motion);
  double s = 1 - (1 - PressScale) * eased;
  Vec3 scale{restScale.X * s, restScale.Y * s, restScale.Z};
  if (!(GetNode().LocalScale() == scale)) GetNode().SetLocalScale(scale);
}

void Button::OnDisabled() {
  held = false;
  motion = 0;
  GetNode().SetLocalScale(restScale);
}

}  // namespace Orrindel::Platform
