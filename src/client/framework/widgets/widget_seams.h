// What the widgets need of the session controller, which owns the main camera and the realtime room client of
// the current visit. The session sets these when it starts; until then the main camera is the scene's first
// camera that draws to the screen, and there is no room client.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Orrindel::Platform {
class Camera;
struct Sprite;
}  // namespace Orrindel::Platform

namespace Orrindel::Client {

class VovoruVovizav;

struct WidgetSeams {
  static std::function<Platform::Camera*()> MainCamera;
  static std::function<VovoruVovizav*()> RoomClient;

  static Platform::Camera* GetMainCamera();
  static VovoruVovizav* GetRoomClient() { return RoomClient ? RoomClient() : nullptr; }
  // A picture by path ("icons/emotes/wave"): from the built-in resources by path or by its unique name, else
  // by its name from a loaded bundle. Null when neither has it, or when the path would lead outside the pictures.
  static std::shared_ptr<const Platform::Sprite> FindSprite(std::string_view path);
};

}  // namespace Orrindel::Client
