#include "client/battle/overlays/world_anchor.h"

#include "client/framework/widgets/widget_seams.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

bool PlaceOverWorldPoint(Platform::Node& node, Platform::Vec3 world, Platform::Vec2 shift) {
  Platform::Camera* camera = WidgetSeams::GetMainCamera();
  Platform::Node* parent = node.Parent();
  auto* canvas = parent ? parent->FindUp<Platform::Canvas>() : nullptr;
  if (!camera || !canvas) return false;
  Platform::Vec2 local = canvas->WorldToLocal(*camera, world, *parent);
  local = {local.X + shift.X, local.Y + shift.Y};
  if (auto* rect = node.Find<Platform::UiRect>()) {
    // The rectangle's offset is from its anchor point in the parent, and the canvas lays it out every frame.
    Platform::Rect area = rect->ParentRect();
    rect->Offset = {local.X - (area.X + area.Width * rect->AnchorMin.X),
                    local.Y - (area.Y + area.Height * rect->AnchorMin.Y)};
    rect->Apply();
  } else {
    node.SetLocalPosition({local.X, local.Y, node.LocalPosition().Z});
  }
  return true;
}

}  // namespace Orrindel::Client
