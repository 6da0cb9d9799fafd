// Follows the local character's view with the main camera, inside limits that come from the dungeon
// definition: a dead zone around the character, an offset that grows with the character's depth, easing that
// speeds up with distance, a jump when the character is far away, and in wave dungeons a preference for the
// current battle area. One on the main camera of the world scene; the world controller enables it for a place
// and the battle and town controllers give it its target.
#pragma once

#include <memory>
#include <optional>

#include "client/battle/world_character_view.h"
#include "common/simulation/bounding_box.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Common {
class CameraParameters;
class DungeonDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Platform {
class Camera;
}

namespace Orrindel::Client {

class CameraFollowCharacter : public Platform::Component {
 public:
  CharacterView* Target() const { return ViewOf(target); }
  // A new target re-reads its dungeon's camera settings and jumps the camera onto it.
  void SetTarget(CharacterView* view);
  void SetBounds(const Common::DungeonDefinition& dungeonDef);
  void SetLimits(const Common::BoundingBox& cameraBounds);
  Platform::Vec2 ClampedPosition(Platform::Vec3 point) const;
  void SetFocalPoint(Platform::Vec2 focalPoint);
  const Common::BoundingBox& Limits() const { return bounds; }
  // Where the camera wants to be for the target as it stands: its horizon offset, the wave rule, the limits.
  // Null without a target, camera settings or dungeon.
  std::optional<Platform::Vec2> DesiredPosition() const;
  float HalfWidth() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  Platform::Camera* MyCamera() const;

  Platform::Handle<Platform::Component> myCamera;
  CharacterViewHandle target;
  std::shared_ptr<Common::CameraParameters> parameters;
  Common::BoundingBox bounds;
};

}  // namespace Orrindel::Client
