// A canvas: the root of a UI tree, drawn after the world in screen pixels. A root canvas covers the screen and
// scales its content from a design made at ReferenceSize. MatchHeight 0 keeps the design's width and lets the
// height vary, which suits every landscape screen up to the design's own shape (4:3 gains height); 1 keeps the
// height and lets the width vary, which the UI manager chooses on wide screens (20:9 gains width). A nested canvas
// draws with its parent, unless it overrides sorting, in which case it draws as a layer of its own at its SortOrder.
// Within a canvas, nodes draw in hierarchy order (children after and so over their parents).
#pragma once

#include <tuple>
#include <vector>

#include "platform/assets/template_fields.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class UiGraphic;

class Canvas : public Component, public ScreenLayer {
 public:
  int SortOrder = 0;
  bool OverrideSorting = false;
  Vec2 ReferenceSize{1920, 1080};
  double MatchHeight = 0;  // 0 matches the width, 1 the height, between blends the two

  static constexpr auto Fields() {
    using T = Canvas;
    return std::tuple{Field{"sortOrder", &T::SortOrder}, Field{"overrideSorting", &T::OverrideSorting},
                      Field{"referenceSize", &T::ReferenceSize}, Field{"matchHeight", &T::MatchHeight}};
  }

  bool IsRoot() const;
  // The canvas whose layer this one draws in: itself when root or overriding.
  Canvas& LayerCanvas();
  // Screen pixels per design unit.
  double ScaleFactor() const;
  // The root's rectangle in its own units: the screen divided by the scale.
  Rect RootRect() const;
  // Places every UiRect under this canvas now (drawing and input do it anyway each frame).
  void Layout();

  // A screen point, or a world point seen by `camera`, in the local space of `node` under this canvas (its
  // rectangle's coordinates): where an overlay over a character goes.
  Vec2 ScreenToLocal(Vec2 screen, const Node& node) const;
  Vec2 WorldToLocal(const Camera& camera, Vec3 world, const Node& node) const;

  int LayerOrder() const override { return SortOrder; }
  bool DrawsAsLayer() const override { return IsRoot() || OverrideSorting; }
  void DrawLayer(DrawList& list) override;

  // What a press at `screen` lands on in this layer, front first: graphics that take input, inside their
  // masks, under groups that let input through.
  std::vector<UiGraphic*> HitTest(Vec2 screen);

 protected:
  void OnCreated() override { Layout(); }
};

}  // namespace Orrindel::Platform
