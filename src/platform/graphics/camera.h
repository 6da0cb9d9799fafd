// An orthographic camera. It looks along +z from its node (larger z is farther), sees the layers in its mask,
// and draws into the screen or into its render texture. Cameras draw in order of Depth, smaller first.
// Screen points are pixels from the lower left; viewport points run 0..1 across the camera's own rectangle.
#pragma once

#include <memory>
#include <tuple>

#include "base/fields.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

class Camera : public Component {
 public:
  double HalfHeight = 360;  // world units from the centre to the top edge
  Color Background{0, 0, 0, 1};
  bool ClearBackground = true;
  uint32_t CullingMask = Layers::kEverything & ~Layers::Bit(Layers::kUi);
  int Depth = 0;
  Rect Viewport{0, 0, 1, 1};
  float Grey = 0;                         // 0 shows colours, 1 shows everything in grey
  std::shared_ptr<RenderTexture> Target;  // null: the screen

  static constexpr auto Fields() {
    using T = Camera;
    return std::tuple{Field{"halfHeight", &T::HalfHeight},
                      Field{"background", &T::Background},
                      Field{"clear", &T::ClearBackground},
                      Field{"cullingMask", &T::CullingMask},
                      Field{"depth", &T::Depth},
                      Field{"viewport", &T::Viewport},
                      Field{"grey", &T::Grey}};
  }

  bool Sees(int layer) const { return (CullingMask & Layers::Bit(layer)) != 0; }
  // Pixels of the target, and the camera's rectangle in them.
  Vec2 TargetSize() const;
  Rect PixelRect() const;
  double PixelsPerUnit() const { return PixelRect().Height / (2 * HalfHeight); }
  // World to clip space.
  Mat4 Projection() const;

  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screen, double z = 0) const;
  Vec2 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec2 viewport, double z = 0) const;
  Vec2 ScreenToViewport(Vec2 screen) const;
  Vec2 ViewportToScreen(Vec2 viewport) const;
  // The world rectangle the camera shows, at its node's rotation of zero.
  Rect VisibleWorldRect() const;
};

}  // namespace Orrindel::Platform

namespace Orrindel {
template <>
struct JsonConverter<Platform::Rect> {
  static void Read(const Json& json, Platform::Rect& out, const JsonReadOptions&) {
    if (!json.IsArray() || json.Size() != 4) throw JsonError("expected [x, y, width, height]");
    out = {json[0].AsDouble(), json[1].AsDouble(), json[2].AsDouble(), json[3].AsDouble()};
  }
  static Json Write(const Platform::Rect& r) { return Json(Json::Array{r.X, r.Y, r.Width, r.Height}); }
};
}  // namespace Orrindel
