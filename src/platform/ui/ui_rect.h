// The rectangle of a UI node, anchored to its parent's rectangle, y up. The anchors are fractions of the
// parent's rectangle; Offset moves the pivot from the anchor point; Size is what the rectangle adds to the
// span between its anchors (its whole size when both anchors meet). The node's local position follows: the
// pivot sits at the node's origin, so rotation and scale turn about it.
#pragma once

#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

class UiRect : public Component {
 public:
  Vec2 AnchorMin{0.5, 0.5}, AnchorMax{0.5, 0.5};
  Vec2 Pivot{0.5, 0.5};
  Vec2 Offset;
  Vec2 Size{100, 100};

  static constexpr auto Fields() {
    using T = UiRect;
    return std::tuple{Field{"anchorMin", &T::AnchorMin}, Field{"anchorMax", &T::AnchorMax}, Field{"pivot", &T::Pivot},
                      Field{"offset", &T::Offset}, Field{"size", &T::Size}};
  }

  // Anchors at both corners of the parent with no margin: fills it.
  void Stretch();
  void SetAnchors(Vec2 min, Vec2 max);
  // The rectangle in the node's local space (the pivot at the origin).
  Rect LocalRect() const;
  double Width() const { return LocalRect().Width; }
  double Height() const { return LocalRect().Height; }
  // Sets the width or height keeping the anchors.
  void SetWidth(double width);
  void SetHeight(double height);
  // The parent's rectangle in the parent's local space: its UiRect, else the canvas, else nothing.
  Rect ParentRect() const;
  // Puts the node's local position where the anchors say; the canvas does it each frame for all.
  void Apply();

  // Screen-pixel bounds (for masks and finding controls), and whether a screen point falls inside.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in the node's local space.
  Vec2 ScreenToLocal(Vec2 screen) const;

 protected:
  void OnCreated() override { Apply(); }
};

}  // namespace Orrindel::Platform
