// Two-finger gestures for map pictures: ZoomableImage zooms an image about the point between the fingers and
// reports the zoom to the nearest handler above it; PinchScaleObject scales an object by the change of the
// fingers' distance and keeps a scroll view above it from scrolling during the pinch. Placed in templates.
#pragma once

#include <tuple>
#include <vector>

#include "platform/assets/template_fields.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class IZoomableHandler {
 public:
  virtual ~IZoomableHandler() = default;
  virtual void OnZoomChange(float zoom, Platform::Vec2 offset) = 0;
};

class ZoomableImage : public Platform::Component {
 public:
  float maxScale = 1, minScale = 0.5f;

  static constexpr auto Fields() {
    using T = ZoomableImage;
    return std::tuple{Field{"maxScale", &T::maxScale}, Field{"minScale", &T::minScale}};
  }

  // One step of the gesture from the two fingers; the frame hook feeds it the device's touches.
  void Zoom(const Platform::Pointer& first, const Platform::Pointer& second);

 protected:
  void OnFrame() override;
};

class PinchScaleObject : public Platform::Component {
 public:
  float speed = 0.5f, minScale = 0.5f, maxScale = 1;

  static constexpr auto Fields() {
    using T = PinchScaleObject;
    return std::tuple{Field{"speed", &T::speed}, Field{"minScale", &T::minScale}, Field{"maxScale", &T::maxScale}};
  }

  void Pinch(const Platform::Pointer& first, const Platform::Pointer& second);

 protected:
  void OnFrame() override;
};

// The fingers down this frame (the mouse is not a finger).
std::vector<Platform::Pointer> TouchesDown();

}  // namespace Orrindel::Client
