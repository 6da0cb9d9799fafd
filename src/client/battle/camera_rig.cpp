// The fixed-width zoom and the shake of the main camera.
#include <algorithm>

#include "client/battle/camera_fixed_width.h"
#include "client/battle/camera_shaker.h"
#include "common/foundation/random_utils.h"
#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

// Half the visible width is this result times the aspect, so it comes to baseAspectRatio * zoom on
// each screen shape. With a base ratio of 1.5 and a zoom of 4, an aspect of 2 gives 3 and an
// aspect of 1.5 gives 4; both show 6 to each side. A positive widestAspect caps the aspect, so
// wider screens see more width instead of less height.
float CameraFixedWidth::HalfHeightFor(float aspect, float zoom, std::optional<float> widestAspect) const {
  if (widestAspect && *widestAspect > 0) aspect = std::min(aspect, *widestAspect);
  return baseAspectRatio * zoom / aspect;
}

void CameraFixedWidth::SetZoom(float zoom, std::optional<float> widestAspect) {
  baseOrthoSize = zoom;
  auto* camera = GetNode().Find<Platform::Camera>();
  if (!camera) return;
  Platform::Vec2 screen = camera->TargetSize();
  if (!(screen.Y > 0)) return;
  float aspect = static_cast<float>(screen.X) / static_cast<float>(screen.Y);
  // Back to the full target first, or side bands from an earlier call would stay.
  camera->Viewport = {0, 0, 1, 1};
  // A screen wider than the band only by the rounding of its aspect is drawn whole.
  constexpr float kRounding = 1e-3f;
  if (!(widestAspect && *widestAspect > 0) && widestViewAspect > 0 && aspect > widestViewAspect + kRounding) {
    // With a widest view of 2 on an aspect of 2.5, share is 0.8 and the picture starts at 0.1.
    double share = widestViewAspect / aspect;
    camera->Viewport = {(1 - share) / 2, 0, share, 1};
    aspect = widestViewAspect;
  }
  camera->HalfHeight = HalfHeightFor(aspect, zoom, widestAspect);
}

void CameraShaker::StartShake(float magnitude, float duration) {
  shakeMagnitude = magnitude;
  shakeDuration = duration;
}

void CameraShaker::OnLateFrame() {
  if (shakeDuration <= 0) return;
  shakeDuration -= static_cast<float>(GetClock().DeltaTime());
  // The frame that uses up the duration adds no offset.
  if (shakeDuration <= 0) return;
  Platform::Node& node = GetNode();
  Platform::Vec3 position = node.Position();
  position.X += Common::RandomUtils::Range(-shakeMagnitude, shakeMagnitude);
  position.Y += Common::RandomUtils::Range(-shakeMagnitude, shakeMagnitude);
  node.SetPosition(position);
}

}  // namespace Orrindel::Client
