#include "client/session/first_scene.h"

#include "platform/assets/assets.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client {

void SpawnFirstScene(Platform::Assets& assets, Platform::Scene& scene) {
  // The camera comes first: the session controller takes the first camera that draws to the screen.
  assets.Spawn(scene, "battle/scene/main_camera");
  assets.Spawn(scene, "battle/scene/touch_input");
  assets.Spawn(scene, "ui/start/first_scene");
}

}  // namespace Orrindel::Client
