#include "client/town/hub/parallax_layer.h"

#include <cmath>

#include "client/battle/world_services.h"
#include "platform/app/application.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
// Within a ten-thousandth, as the camera's own comparisons are.
bool Approximately(float a, float b) { return std::fabs(a - b) < 0.0001f; }
}  // namespace

void ParallaxLayer::OnCreated() {
  // Content checks spawn the environment with no application and no camera.
  if (!Platform::Application::Current()) return;
  Platform::Node* camera = WorldServices::Current().GetMainCamera();
  mainCameraTransform = Platform::HandleOf(camera);
  if (camera) lastCameraX = static_cast<float>(camera->Position().X);
}

void ParallaxLayer::OnFrame() {
  Platform::Node* camera = mainCameraTransform.Get();
  if (!camera) return;
  float x = static_cast<float>(camera->Position().X);  // the layer keeps its place in float
  if (Approximately(x, lastCameraX)) return;
  lastCameraX = x;
  Platform::Vec3 position = GetNode().Position();
  GetNode().SetPosition({lastCameraX * (1 - ParallaxFactor), position.Y, position.Z});
}

}  // namespace Orrindel::Client
