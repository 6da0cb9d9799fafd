#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Platform {
namespace {

// Resistance past an edge: the further out, the less a drag moves it.
double Rubber(double overshoot, double size) {
  return (1 - 1 / (std::abs(overshoot) * 0.55 / std::max(1.0, size) + 1)) * size * (overshoot < 0 ? -1 : 1);
}

}  // namespace

void ScrollView::OnCreated() {
  // Presses between rows, in the padding or past the last row find no graphic of the content; this one, first
  // among the children and so beneath the content, hands them to the view.
  Node& backdrop = GetScene().CreateNode("DragArea", &GetNode());
  backdrop.SetLayer(GetNode().Layer());
  backdrop.SetFirstSibling();
  auto& rect = backdrop.AddComponent<UiRect>();
  rect.AnchorMin = {0, 0};
  rect.AnchorMax = {1, 1};
  rect.Size = {0, 0};
  backdrop.AddComponent<Image>().Colour = Color{0, 0, 0, 0};
}

double ScrollView::CanvasScale() {
  const Mat4& m = GetNode().WorldMatrix();
  return std::max(1e-9, std::hypot(m.M[0][0], m.M[1][0]));
}

Vec2 ScrollView::Overshoot(Vec2 offset) {
  auto* window = GetNode().Find<UiRect>();
  UiRect* content = Content.Get();
  if (!window || !content) return {};
  content->Apply();  // its anchors may have changed since the canvas last placed it
  Rect view = window->LocalRect();
  // The content's rectangle in the window's space, were its offset `offset`.
  Vec3 at = content->GetNode().LocalPosition() + Vec3{offset.X - content->Offset.X, offset.Y - content->Offset.Y, 0};
  Rect c = content->LocalRect();
  Rect moved{c.X + at.X, c.Y + at.Y, c.Width, c.Height};
  auto axis = [](double cMin, double cSize, double vMin, double vSize) {
    if (cSize <= vSize) return cMin - (vMin + vSize - cSize);  // small content keeps to the top or left
    if (cMin > vMin) return cMin - vMin;
    if (cMin + cSize < vMin + vSize) return cMin + cSize - (vMin + vSize);
    return 0.0;
  };
  double x = axis(moved.X, moved.Width, view.X, view.Width);
  double y = axis(moved.Y, moved.Height, view.Y, view.Height);
  if (moved.Width <= view.Width) x = moved.X - view.X;  // pinned to the left
  return {x, y};
}

void ScrollView::MoveTo(Vec2 offset) {
  UiRect* content = Content.Get();
  if (!content) return;
  if (!Horizontal) offset.X = content->Offset.X;
  if (!Vertical) offset.Y = content->Offset.Y;
  if (Movement == ScrollMovement::Clamped) offset = offset - Overshoot(offset);
  if (offset == content->Offset) return;
  content->Offset = offset;
  content->Apply();
  Scrolled(NormalizedPosition());
}

void ScrollView::OnDragStart(const Pointer& pointer) {
  if (!Content) return;
  dragging = true;
  velocity = {};
  dragStartOffset = Content->Offset;
  dragStartPointer = pointer.Position;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!dragging || !Content) return;
  Vec2 wanted = dragStartOffset + (pointer.Position - dragStartPointer) / CanvasScale();
  if (Movement == ScrollMovement::Elastic) {
    auto* window = GetNode().Find<UiRect>();
    Vec2 over = Overshoot(wanted);
    Rect view = window ? window->LocalRect() : Rect{};
    if (over.X != 0) wanted.X = wanted.X - over.X + Rubber(over.X, view.Width);
    if (over.Y != 0) wanted.Y = wanted.Y - over.Y + Rubber(over.Y, view.Height);
  }
  Vec2 before = Content->Offset;
  MoveTo(wanted);
  double dt = std::max(1e-6, GetClock().RealDeltaTime());
  Vec2 frameVelocity = (Content->Offset - before) / dt;
  velocity = velocity * 0.2 + frameVelocity * 0.8;  // smoothed, so one jerky frame does not fling it
}

void ScrollView::OnDragEnd(const Pointer&) {
  dragging = false;
  if (!Inertia) velocity = {};
}

void ScrollView::OnWheel(Vec2 delta, const Pointer&) {
  if (!Content) return;
  velocity = {};
  // A notch up shows what is above: the content moves down.
  Vec2 step{Horizontal && !Vertical ? delta.Y * WheelStep : -delta.X * WheelStep, -delta.Y * WheelStep};
  Vec2 target = Content->Offset + step;
  target = target - Overshoot(target);  // the wheel never overshoots
  MoveTo(target);
}

void ScrollView::OnLateFrame() {
  UiRect* content = Content.Get();
  if (!content || dragging) return;
  double dt = GetClock().RealDeltaTime();
  if (dt <= 0) return;
  Vec2 offset = content->Offset;
  Vec2 over = Overshoot(offset);
  if (Movement == ScrollMovement::Elastic && (over.X != 0 || over.Y != 0)) {
    // Springs back over about Elasticity seconds; speed does not carry past the edge.
    double k = 1 - std::exp(-dt / std::max(0.01, Elasticity) * 3);
    Vec2 next = offset - over * k;
    if (std::abs(over.X) < 0.5) next.X = offset.X - over.X;
    if (std::abs(over.Y) < 0.5) next.Y = offset.Y - over.Y;
    velocity = {};
    MoveTo(next);
    return;
  }
  if (velocity.Length() < 1) {
    velocity = {};
    return;
  }
  velocity = velocity * std::pow(DecelerationRate, dt);
  MoveTo(offset + velocity * dt);
}

Vec2 ScrollView::NormalizedPosition() {
  auto* window = GetNode().Find<UiRect>();
  UiRect* content = Content.Get();
  if (!window || !content) return {};
  content->Apply();
  Rect view = window->LocalRect(), c = content->LocalRect();
  Vec3 at = content->GetNode().LocalPosition();
  double spareX = c.Width - view.Width, spareY = c.Height - view.Height;
  double x = spareX > 0 ? (view.X - (c.X + at.X)) / spareX : 0;
  double y = spareY > 0 ? (view.Y - (c.Y + at.Y)) / spareY : 1;
  return {x, y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  auto* window = GetNode().Find<UiRect>();
  UiRect* content = Content.Get();
  if (!window || !content) return;
  content->Apply();
  Rect view = window->LocalRect(), c = content->LocalRect();
  Vec3 at = content->GetNode().LocalPosition();
  Vec2 offset = content->Offset;
  double spareX = c.Width - view.Width, spareY = c.Height - view.Height;
  if (spareX > 0) offset.X += (view.X - position.X * spareX) - (c.X + at.X);
  if (spareY > 0) offset.Y += (view.Y - position.Y * spareY) - (c.Y + at.Y);
  velocity = {};
  MoveTo(offset);
}

}  // namespace Orrindel::Platform
