// Turns the player's presses on the world into commands for the local character's AI: walk to a point,
// attack or revive a character, walk up to an interactable object and use it, or walk up to a clickable town
// character or selectable object and open it. One in the world scene, beside the hit area that is its touch
// surface; the world controller binds it to the local character when that is set and resets it on tear-down.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/battle/world_character_view.h"
#include "common/simulation/vector.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Orrindel::Common {
class Character;
class Dungeon;
class DungeonDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Platform {
class Camera;
class HitArea;
}  // namespace Orrindel::Platform

namespace Orrindel::Client {

class MovementCursor;
class PlayerAI;
class WorldController;

class PlayerInput : public Platform::Component, public Platform::PressTarget {
 public:
  static constexpr size_t kMaxHits = 5;
  static constexpr double kDragReissueDistance = 1.0;  // world units from the walk's destination
  static constexpr double kCursorDepth = 99;

  struct ObjectInfo {
    Platform::Handle<Platform::Node> Object;
    Common::Vector Pos;
    double Footprint = 0;  // world units: how far the object reaches
    std::string ToString() const;
  };

  void Init(std::shared_ptr<PlayerAI> ai, WorldController& controller);
  void SetBounds(const Common::DungeonDefinition& dungeonDef);
  void Reset();
  void UnregisterListeners();
  void HandleGroundTapped(Common::Vector location);
  void PlayMovementCursorAnimation(Platform::Vec3 position);

  void UpdateSelection();
  void SelectCharacter(CharacterView* target);
  float GetTargetWeightMultiplier(const Common::Character& target) const;
  ObjectInfo ComputeObjectInfo(const Platform::Component& component) const;

  bool Initialized() const { return initialized; }
  bool IsTapActive() const { return isTapActive; }
  CharacterView* SelectedCharacterView() const { return ViewOf(selectedCharacterView); }
  MovementCursor* Cursor() const;

  void OnPress(const Platform::Pointer& pointer) override;
  void OnRelease(const Platform::Pointer& pointer) override;

 protected:
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  Platform::Camera* MainCamera() const;
  Common::Vector PointerWorld() const;
  WorldController* Controller() const;
  std::shared_ptr<Common::Dungeon> BoundDungeon() const;
  void OnCharacterRemoved(const std::shared_ptr<Common::Character>& character);
  // Walks up to the object, as for a tapped town character or a selected object.
  void ApproachObject(const Platform::Component& component);
  size_t QueryInteractables(Common::Vector world);

  std::shared_ptr<PlayerAI> playerAI;
  WorldController* worldController = nullptr;
  std::weak_ptr<bool> controllerAlive;
  std::weak_ptr<Common::Dungeon> subscribedDungeon;
  CharacterViewHandle selectedCharacterView;
  bool isInteractableActive = false;
  Platform::Handle<Platform::Component> cursor;
  bool initialized = false;
  bool isTapActive = false;
  Platform::Vec2 pointerScreen;
  std::array<Platform::HitArea*, kMaxHits> hits{};
};

}  // namespace Orrindel::Client
