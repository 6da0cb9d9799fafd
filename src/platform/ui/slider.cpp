/*
 * Keeps one number within a range and mirrors it in the anchors of the fill and the knob. Pointer
 * input becomes a fraction of the rectangle and passes through SetNormalized to SetValue, which
 * cleans it, stores it, redraws and then tells the listeners.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Platform {

double Slider::Clean(double v) const {
  // Min may lie above Max; std::clamp needs its bounds in order.
  double lo = std::min(Min, Max), hi = std::max(Min, Max);
  v = std::clamp(v, lo, hi);
  return WholeNumbers ? RoundHalfEven(v) : v;
}

double Slider::Normalized() const { return Max == Min ? 0 : (value - Min) / (Max - Min); }

void Slider::SetValueQuietly(double v) {
  value = Clean(v);
  Show();
}

void Slider::SetValue(double v) {
  double next = Clean(v);
  // Compared after cleaning, so with WholeNumbers a drag from 3.1 to 3.4 stays at 3 and fires
  // nothing.
  if (next == value) return;
  SetValueQuietly(next);
  // Listeners run after the value is stored and shown, so they read the new state.
  Changed(value);
  InvokeAll(OnChangedActions);
}

void Slider::Show() {
  double t = Normalized();
  bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
  bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
  if (UiRect* fill = Fill.Get()) {
    Vec2 min{0, 0}, max{1, 1};
    // Picks the one edge that moves: at t = 0.3 the fill spans 0 to 0.3 left to right, but 0.7 to
    // 1 right to left.
    double& from = horizontal ? (reversed ? min.X : max.X) : (reversed ? min.Y : max.Y);
    from = reversed ? 1 - t : t;
    fill->AnchorMin = min;
    fill->AnchorMax = max;
    fill->Size = {0, 0};
    fill->Offset = {0, 0};
    fill->Apply();
  }
  if (UiRect* knob = Knob.Get()) {
    double at = reversed ? 1 - t : t;
    knob->AnchorMin = horizontal ? Vec2{at, 0} : Vec2{0, at};
    knob->AnchorMax = horizontal ? Vec2{at, 1} : Vec2{1, at};
    knob->Offset = {0, 0};
    knob->Apply();
  }
}

void Slider::FollowPointer(const Pointer& pointer) {
  if (!Interactable || !UiGroup::AllowsInteraction(GetNode())) return;
  auto* rect = GetNode().Find<UiRect>();
  if (!rect) return;
  Rect r = rect->LocalRect();
  Vec2 local = rect->ScreenToLocal(pointer.Position);
  bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
  bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
  double t = horizontal ? (local.X - r.X) / std::max(1e-9, r.Width) : (local.Y - r.Y) / std::max(1e-9, r.Height);
  t = std::clamp(t, 0.0, 1.0);
  // Undoes the mirroring in Show: right to left, a press a quarter of the way from the left gives
  // 0.75.
  SetNormalized(reversed ? 1 - t : t);
}

}  // namespace Orrindel::Platform
