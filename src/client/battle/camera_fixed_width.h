// Keeps the visible world width of the main camera the same on every screen shape: a zoom is the half-height
// that the camera would have at the base aspect. A place may name a widest aspect, past which the height is
// kept instead. A place that names none is never shown wider than widestViewAspect: on a wider screen the camera
// draws into a centred band of that shape, so that such a screen sees what one of that shape sees, sky included,
// and no more of the place. Set in the world scene on the main camera.
#pragma once

#include <optional>
#include <tuple>

#include "base/fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class CameraFixedWidth : public Platform::Component {
 public:
  float baseAspectRatio = 16.0f / 9.0f;  // width over height for which baseOrthoSize is the half-height
  float baseOrthoSize = 5;               // the last zoom, world units
  float widestViewAspect = 0;            // width over height of the widest band drawn into; 0: the whole screen

  static constexpr auto Fields() {
    using T = CameraFixedWidth;
    return std::tuple{Field{"baseAspectRatio", &T::baseAspectRatio}, Field{"baseOrthoSize", &T::baseOrthoSize},
                      Field{"widestViewAspect", &T::widestViewAspect}};
  }

  // The visible width becomes 2 x baseAspectRatio x zoom; on a screen wider than widestAspect, the visible height
  // becomes what it is on a screen of that aspect. Without a widestAspect, a screen wider than widestViewAspect
  // is drawn into a centred band of that aspect.
  void SetZoom(float zoom, std::optional<float> widestAspect = std::nullopt);
  // The half-height that SetZoom gives on a screen of `aspect` (width over height).
  float HalfHeightFor(float aspect, float zoom, std::optional<float> widestAspect) const;
};

}  // namespace Orrindel::Client
