// What the world controller, the touch input and the camera use of a character's view. The view component of
// the "character_wrapper" and "boss_wrapper" templates implements it; the controller finds it on the spawned
// node and reaches it only through a handle, since a view may destroy itself (a death) while others hold it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Common {
class Character;
}

namespace Orrindel::Client {

class WorldController;

enum class TrackingStyle { None, Simple, Full };

class WorldCharacterView {
 public:
  virtual ~WorldCharacterView() = default;

  virtual Platform::Component& ViewComponent() = 0;
  virtual std::shared_ptr<Common::Character> GetCharacter() const = 0;

  virtual void Init(WorldController& controller, const std::shared_ptr<Common::Character>& character,
                    const std::string& layerName, TrackingStyle tracking, bool faceLeft) = 0;
  // The appearance of a new arrival.
  virtual void HandleSpawn() = 0;
  // Makes the view's overlay under `layer`; null when the view makes none.
  virtual Platform::Node* InitUI(Platform::Node& layer, bool showHealthBar) = 0;
  virtual Platform::Handle<Platform::Node> OverlayUI() const = 0;
  virtual void FinalizeCreate() = 0;

  virtual void ShowPlayerRing() = 0;
  virtual void ShowAllyRing() = 0;
  virtual void ShowEnemyRing() = 0;
  virtual void ShowHighlightRing() = 0;
  virtual void HideRing() = 0;

  // The death animation, then destruction; and destruction at once.
  virtual void DieAndDestroy() = 0;
  virtual void SimpleDestroy() = 0;

  // The world-space bounds of the rig's renderer; none when the view has no rig renderer.
  virtual std::optional<Platform::Bounds> RigBounds() const = 0;
};

using CharacterViewHandle = Platform::Handle<Platform::Component>;

// The view behind a handle, or null once it has been destroyed.
inline WorldCharacterView* ViewOf(const CharacterViewHandle& handle) {
  return dynamic_cast<WorldCharacterView*>(handle.Get());
}

}  // namespace Orrindel::Client
