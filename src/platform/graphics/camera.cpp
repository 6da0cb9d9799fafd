/*
 * Converts points between world, viewport and screen space for a camera. It all rests on
 * PixelRect, the camera's share of its target in pixels, and on Projection, which joins that
 * rectangle's aspect to the inverse of the node's world matrix. Nothing is cached here, so a
 * result holds only until the node, target or fields change.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/screen.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {

Vec2 Camera::TargetSize() const {
  if (Target) return {double(Target->Width()), double(Target->Height())};
  return Screen::Size();
}

Rect Camera::PixelRect() const {
  Vec2 size = TargetSize();
  return {Viewport.X * size.X, Viewport.Y * size.Y, Viewport.Width * size.X, Viewport.Height * size.Y};
}

Mat4 Camera::Projection() const {
  Rect pixels = PixelRect();
  // A rectangle without height takes an aspect of 1 instead of dividing by zero. At 1280 by 720
  // pixels and HalfHeight 360, hw is 640.
  double aspect = pixels.Height > 0 ? pixels.Width / pixels.Height : 1;
  double hw = HalfHeight * aspect;
  // The camera's own rotation and scale turn the world; its z never clips anything, as sorting orders depth.
  Mat4 view = GetNode().WorldMatrix().Inverse();
  return Mat4::Ortho(-hw, hw, -HalfHeight, HalfHeight, -1, 1) * view;
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
  Vec3 clip = Projection().TransformPoint(world);
  return {(clip.X + 1) / 2, (clip.Y + 1) / 2};
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, double z) const {
  // Maps 0..1 to clip space's -1..1, so 0.5 lands on 0, the centre. The resulting z is replaced by
  // the plane the caller asked for.
  Vec3 world = Projection().Inverse().TransformPoint({viewport.X * 2 - 1, viewport.Y * 2 - 1, 0});
  world.Z = z;
  return world;
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
  Rect r = PixelRect();
  return {(screen.X - r.X) / r.Width, (screen.Y - r.Y) / r.Height};
}

Vec2 Camera::ViewportToScreen(Vec2 viewport) const {
  Rect r = PixelRect();
  return {r.X + viewport.X * r.Width, r.Y + viewport.Y * r.Height};
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
Vec3 Camera::ScreenToWorld(Vec2 screen, double z) const { return ViewportToWorld(ScreenToViewport(screen), z); }

Rect Camera::VisibleWorldRect() const {
  Vec3 a = ViewportToWorld({0, 0}), b = ViewportToWorld({1, 1});
  // Min and abs keep the size non-negative when a turned or mirrored node swaps the corners.
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)};
}

}  // namespace Orrindel::Platform
