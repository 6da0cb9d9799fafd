/*
 * Answers what lies under a screen point with two searches in turn: live layer canvases without a
 * camera of their own, then world hit areas through the cameras whose pixel rectangle holds the
 * point. The first hit ends the search, so a canvas graphic hides the world behind it. Both lists
 * are gathered afresh from the scene on every call, and IsOverUi runs the same full search.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <array>

#include "platform/graphics/camera.h"
#include "platform/input/hit_area.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_graphic.h"

namespace Orrindel::Platform {
std::optional<EventSystem::Hit> EventSystem::HitTest(Vec2 screen) const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : scene.FindAll<Canvas>())
    if (canvas->IsLive() && canvas->DrawsAsLayer() && !canvas->LayerCamera()) canvases.push_back(canvas);
  // In drawing order; the last drawn is in front, so it is asked first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->LayerOrder() < b->LayerOrder(); });
  // Reversing after the stable sort flips ties too: orders 0, 1, 1 found as A, B, C are asked as
  // C, B, A.
  std::reverse(canvases.begin(), canvases.end());
  for (Canvas* canvas : canvases) {
    auto hits = canvas->HitTest(screen);
    if (!hits.empty()) return Hit{&hits.front()->GetNode(), true};
  }

  std::vector<Camera*> cameras;
  for (Camera* camera : scene.FindAll<Camera>())
    if (camera->IsLive() && !camera->Target && camera->PixelRect().Contains(screen)) cameras.push_back(camera);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth > b->Depth; });
  std::array<HitArea*, 8> buffer{};
  for (Camera* camera : cameras) {
    Vec2 world = camera->ScreenToWorld(screen).XY();
    if (QueryPoint(scene, world, camera->CullingMask, buffer) > 0) return Hit{&buffer[0]->GetNode(), false};
  }
  return std::nullopt;
}

bool EventSystem::IsOverUi(Vec2 screen) const {
  auto hit = HitTest(screen);
  return hit && hit->Ui;
}

void EventSystem::Process() { module.Process(); }

}  // namespace Orrindel::Platform
