// A background plane of the town that scrolls against the camera: with a factor of 1 it stays with the world,
// with 0 it moves with the camera, and between the two it lags behind it. Part of the environment's template.
#pragma once

#include <tuple>

#include "base/fields.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

class ParallaxLayer : public Platform::Component {
 public:
  float ParallaxFactor = 1.0f;

  static constexpr auto Fields() { return std::tuple{Field{"ParallaxFactor", &ParallaxLayer::ParallaxFactor}}; }

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  Platform::Handle<Platform::Node> mainCameraTransform;
  float lastCameraX = 0;
};

}  // namespace Orrindel::Client
