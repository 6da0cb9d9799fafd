/*
 * Gives widgets the camera, the room client and pictures through replaceable functions and the
 * running application. Each lookup returns null when it finds nothing, so callers must check.
 */
#include "client/framework/widgets/widget_seams.h"

#include "client/framework/utils/scene_object_utils.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"

namespace Orrindel::Client {

std::function<Platform::Camera*()> WidgetSeams::MainCamera;
std::function<VovoruVovizav*()> WidgetSeams::RoomClient;

Platform::Camera* WidgetSeams::GetMainCamera() {
  // Once set, the function has the final word: a null from it is returned without searching the
  // scene.
  if (MainCamera) return MainCamera();
  auto* app = Platform::Application::Current();
  if (!app) return nullptr;
  for (Platform::Camera* camera : app->GetScene().FindAll<Platform::Camera>())
    if (!camera->Target) return camera;
  return nullptr;
}

std::shared_ptr<const Platform::Sprite> WidgetSeams::FindSprite(std::string_view path) {
  auto* app = Platform::Application::Current();
  if (!app || !SceneObjectUtils::IsSafeResourceName(path)) return nullptr;
  if (auto sprite = app->GetAssets().TryLoadSprite(path)) return sprite;
  // Picture names are unique, so a path's last part finds the picture wherever the packing put it.
  std::string_view name = path.substr(path.rfind('/') + 1);
  // For "icons/emotes/wave" the name is "wave". Without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  if (auto sprite = app->GetAssets().TryLoadSprite(name)) return sprite;
  auto& bundles = app->GetAssets().Bundles();
  // The first loaded bundle with the name wins.
  for (const std::string& bundleName : bundles.LoadedNames())
    if (auto bundle = bundles.Find(bundleName))
      if (auto sprite = bundle->LoadSprite(name)) return sprite;
  return nullptr;
}

}  // namespace Orrindel::Client
