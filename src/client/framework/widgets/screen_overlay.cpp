/*
 * Maps the two anchors to a viewport point and moves the node to its world position, doing nothing
 * while there is no main camera.
 */
#include "client/framework/widgets/screen_overlay.h"

#include "client/framework/widgets/widget_seams.h"
#include "platform/graphics/camera.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void ScreenOverlay::Place() {
  Platform::Camera* camera = WidgetSeams::GetMainCamera();
  if (!camera) return;
  // Left with Top gives {0, 1}, and two Centers give {0.5, 0.5}.
  double x = horizontalAnchor == HorizontalAnchor::Left ? 0 : horizontalAnchor == HorizontalAnchor::Right ? 1 : 0.5;
  double y = verticalAnchor == VerticalAnchor::Top ? 1 : verticalAnchor == VerticalAnchor::Bottom ? 0 : 0.5;
  Platform::Vec3 world = camera->ViewportToWorld({x, y}, 0);
  GetNode().SetPosition({world.X, world.Y, Depth});
}

}  // namespace Orrindel::Client
