#include "platform/ui/event_system.h"

#include <algorithm>
#include <array>

#include "platform/graphics/camera.h"
#include "platform/input/hit_area.h"
#include "platform/scene/hook_guard.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_graphic.h"

namespace Orrindel::Platform {
namespace {

template <class T>
T* FindLiveUp(Node* node) {
  for (Node* n = node; n; n = n->Parent())
    for (T* found : n->FindAll<T>())
      if (auto* component = dynamic_cast<Component*>(found); component && component->IsLive()) return found;
  return nullptr;
}

template <class T, class Fn>
void Send(Node* node, std::string_view what, Fn&& fn) {
  if (T* target = FindLiveUp<T>(node)) GuardHook(what, dynamic_cast<Component*>(target), [&] { fn(*target); });
}

}  // namespace

std::optional<EventSystem::Hit> EventSystem::HitTest(Vec2 screen) const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : scene.FindAll<Canvas>())
    if (canvas->IsLive() && canvas->DrawsAsLayer() && !canvas->LayerCamera()) canvases.push_back(canvas);
  // In drawing order; the last drawn is in front, so it is asked first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->LayerOrder() < b->LayerOrder(); });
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

void EventSystem::Process() {
  for (int id : input.PressedThisFrame()) {
    Pointer* p = input.FindPointer(id);
    if (!p) continue;
    p->Pressed = {};
    p->OverUi = false;
    if (input.Suspended()) continue;
    auto hit = HitTest(p->Position);
    if (!hit) continue;
    p->Pressed = HandleOf(hit->Target);
    p->OverUi = hit->Ui;
    Pointer copy = *p;
    Send<PressTarget>(hit->Target, "OnPress", [&](PressTarget& t) { t.OnPress(copy); });
  }
  for (Pointer& p : input.Pointers()) {
    Node* pressed = p.Pressed.Get();
    if (!p.Down || !pressed) continue;
    if (!p.Dragging && (p.Position - p.PressPosition).Length() > DragThreshold) {
      p.Dragging = true;
      Pointer copy = p;
      Send<DragTarget>(pressed, "OnDragStart", [&](DragTarget& t) { t.OnDragStart(copy); });
    } else if (p.Dragging && (p.Delta.X != 0 || p.Delta.Y != 0)) {
      Pointer copy = p;
      Send<DragTarget>(pressed, "OnDrag", [&](DragTarget& t) { t.OnDrag(copy); });
    }
  }
  for (int id : input.ReleasedThisFrame()) {
    Pointer* p = input.FindPointer(id);
    if (!p) continue;
    Pointer copy = *p;
    Node* pressed = p->Pressed.Get();
    p->Pressed = {};
    if (!pressed) continue;
    Send<PressTarget>(pressed, "OnRelease", [&](PressTarget& t) { t.OnRelease(copy); });
    if (copy.Dragging) {
      Send<DragTarget>(pressed, "OnDragEnd", [&](DragTarget& t) { t.OnDragEnd(copy); });
      continue;
    }
    if (input.Suspended()) continue;
    auto hit = HitTest(copy.Position);
    TapTarget* target = FindLiveUp<TapTarget>(pressed);
    if (hit && target && FindLiveUp<TapTarget>(hit->Target) == target)
      GuardHook("OnTap", dynamic_cast<Component*>(target), [&] { target->OnTap(copy); });
  }
  if (input.Wheel().X != 0 || input.Wheel().Y != 0)
    if (const Pointer* mouse = input.Primary())
      if (auto hit = HitTest(mouse->Position))
        Send<WheelTarget>(hit->Target, "OnWheel", [&](WheelTarget& t) { t.OnWheel(input.Wheel(), *mouse); });
}

}  // namespace Orrindel::Platform
