/*
 * Turns two-finger touches into scale changes, one frame at a time. Each finger's earlier position
 * is rebuilt as Position minus Delta, so no gesture state is kept between frames. Zoom multiplies
 * the scale by the ratio of finger distances and also shifts the node, while Pinch adds the change
 * in distance times speed and leaves the node in place.
 */
#include "client/town/map/zoom_gestures.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {
double Distance(Platform::Vec2 a, Platform::Vec2 b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
bool Moving(const Platform::Pointer& p) { return p.Delta.X != 0 || p.Delta.Y != 0; }
}  // namespace

std::vector<Platform::Pointer> TouchesDown() {
  std::vector<Platform::Pointer> touches;
  if (auto* app = Platform::Application::Current())
    for (const auto& pointer : app->GetInput().Pointers())
      if (pointer.Id != 0 && pointer.Down) touches.push_back(pointer);
  return touches;
}

void ZoomableImage::OnFrame() {
  auto touches = TouchesDown();
  // Both fingers must have moved in this frame; PinchScaleObject has no such condition.
  if (touches.size() == 2 && Moving(touches[0]) && Moving(touches[1])) Zoom(touches[0], touches[1]);
}

void ZoomableImage::Zoom(const Platform::Pointer& first, const Platform::Pointer& second) {
  Platform::Vec2 oldFirst = first.Position - first.Delta, oldSecond = second.Position - second.Delta;
  Platform::Vec2 oldCentre = (oldFirst + oldSecond) / 2, newCentre = (first.Position + second.Position) / 2;
  double oldDistance = Distance(oldFirst, oldSecond);
  // Fingers that started on one spot give no ratio; the zoom stays.
  double ratio = oldDistance > 0 ? Distance(first.Position, second.Position) / oldDistance : 1;
  // Fingers going from 100 to 120 apart give 1.2, so a scale of 0.5 becomes 0.6; 0.9 would become
  // 1.08 and is held at the default maxScale of 1.
  float zoom = std::clamp(static_cast<float>(ratio * GetNode().LocalScale().X), minScale, maxScale);

  auto* rect = GetNode().Find<Platform::UiRect>();
  // The old centre has to be converted before the new scale is set and the new centre after it, as
  // the shift is the difference between the two.
  Platform::Vec2 before = rect ? rect->ScreenToLocal(oldCentre) : oldCentre;
  GetNode().SetLocalScale({zoom, zoom, zoom});
  Platform::Vec2 after = rect ? rect->ScreenToLocal(newCentre) : newCentre;
  Platform::Vec2 offset = after - before;
  if (rect) {
    rect->Offset = rect->Offset + offset;
    rect->Apply();
  } else {
    auto at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({at.X + offset.X, at.Y + offset.Y, at.Z});
  }
  if (auto* handler = GetNode().FindUp<IZoomableHandler>()) handler->OnZoomChange(zoom, offset);
}

void PinchScaleObject::OnFrame() {
  auto touches = TouchesDown();
  // The search starts at the parent, so a scroll view on this node itself is not touched. It is
  // enabled again once fewer than two fingers are down.
  if (auto* scroll = GetNode().Parent() ? GetNode().Parent()->FindUp<Platform::ScrollView>() : nullptr)
    scroll->SetEnabled(touches.size() < 2);
  if (touches.size() == 2) Pinch(touches[0], touches[1]);
}

void PinchScaleObject::Pinch(const Platform::Pointer& first, const Platform::Pointer& second) {
  double oldDistance = Distance(first.Position - first.Delta, second.Position - second.Delta);
  double newDistance = Distance(first.Position, second.Position);
  // At speed 0.5, fingers moving from 100 to 100.4 apart add 0.2 to the scale.
  double scale = GetNode().LocalScale().X - (oldDistance - newDistance) * speed;
  float clamped = std::clamp(static_cast<float>(scale), minScale, maxScale);
  GetNode().SetLocalScale({clamped, clamped, clamped});
}

}  // namespace Orrindel::Client
