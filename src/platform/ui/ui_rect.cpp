#include "platform/ui/ui_rect.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace Orrindel::Platform {

void UiRect::Stretch() { SetAnchors({0, 0}, {1, 1}), Size = {0, 0}, Offset = {0, 0}; }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  AnchorMin = min;
  AnchorMax = max;
  Apply();
}

Rect UiRect::ParentRect() const {
  Node* parent = GetNode().Parent();
  if (!parent) {
    if (auto* canvas = GetNode().Find<Canvas>()) return canvas->RootRect();
    return {};
  }
  if (auto* rect = parent->Find<UiRect>()) return rect->LocalRect();
  if (auto* canvas = parent->Find<Canvas>(); canvas && canvas->IsRoot()) return canvas->RootRect();
  return {};
}

Rect UiRect::LocalRect() const {
  // A root canvas is as large as the screen in its own units.
  if (!GetNode().Parent())
    if (auto* canvas = GetNode().Find<Canvas>()) return canvas->RootRect();
  Rect p = ParentRect();
  double w = (AnchorMax.X - AnchorMin.X) * p.Width + Size.X;
  double h = (AnchorMax.Y - AnchorMin.Y) * p.Height + Size.Y;
  return {-w * Pivot.X, -h * Pivot.Y, w, h};
}

void UiRect::SetWidth(double width) {
  Size.X = width - (AnchorMax.X - AnchorMin.X) * ParentRect().Width;
  Apply();
}

void UiRect::SetHeight(double height) {
  Size.Y = height - (AnchorMax.Y - AnchorMin.Y) * ParentRect().Height;
  Apply();
}

void UiRect::Apply() {
  Node& node = GetNode();
  if (!node.Parent() && node.Find<Canvas>()) return;  // the canvas places its own root
  Rect p = ParentRect();
  double x0 = p.X + AnchorMin.X * p.Width, x1 = p.X + AnchorMax.X * p.Width;
  double y0 = p.Y + AnchorMin.Y * p.Height, y1 = p.Y + AnchorMax.Y * p.Height;
  Vec3 position{x0 + (x1 - x0) * Pivot.X + Offset.X, y0 + (y1 - y0) * Pivot.Y + Offset.Y, node.LocalPosition().Z};
  if (!(position == node.LocalPosition())) node.SetLocalPosition(position);
}

Rect UiRect::ScreenRect() const {
  Rect r = LocalRect();
  const Mat4& m = GetNode().WorldMatrix();
  Vec3 a = m.TransformPoint({r.X, r.Y, 0});
  Bounds b{a, a};
  for (Vec3 p : {Vec3{r.Right(), r.Y}, Vec3{r.Right(), r.Top()}, Vec3{r.X, r.Top()}})
    b.Encapsulate(m.TransformPoint(p));
  return {b.Min.X, b.Min.Y, b.Max.X - b.Min.X, b.Max.Y - b.Min.Y};
}

Vec2 UiRect::ScreenToLocal(Vec2 screen) const { return GetNode().WorldToLocal({screen.X, screen.Y, 0}).XY(); }

// A node scaled to nothing on some axis covers no point: its inverse maps the whole screen onto its origin, which
// would otherwise lie inside its rectangle and take every tap (a drawer folded shut by its animation does that).
bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  Rect covered = ScreenRect();
  if (!(covered.Width > 0) || !(covered.Height > 0)) return false;
  return LocalRect().Contains(ScreenToLocal(screen));
}

}  // namespace Orrindel::Platform
