// Binding, the touch surface, and what a press and its release do.
#include "client/battle/player_input.h"

#include <fmt/format.h>

#include "client/battle/movement_cursor.h"
#include "client/battle/player_ai.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/battle/world_targets.h"
#include "client/framework/config/device_utils.h"
#include "common/data/dungeon_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"
#include "platform/input/hit_area.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

std::string PlayerInput::ObjectInfo::ToString() const {
  return fmt::format("ObjectInfo({}, ({}, {}), {})", Object ? Object->Name() : std::string("null"), Pos.X, Pos.Y,
                     Footprint);
}

// The plain pointer is handed out only while the controller's life token exists, so one left over
// from a destroyed controller is never used. Callers must expect null.
WorldController* PlayerInput::Controller() const { return controllerAlive.expired() ? nullptr : worldController; }

std::shared_ptr<Common::Dungeon> PlayerInput::BoundDungeon() const {
  WorldController* controller = Controller();
  return controller ? controller->GetDungeon() : nullptr;
}

MovementCursor* PlayerInput::Cursor() const { return dynamic_cast<MovementCursor*>(cursor.Get()); }

// The controller must already have its dungeon. The controller and its token are stored before
// SetBounds is called, because SetBounds reaches the dungeon through them, and `initialized` comes
// last, since OnFrame does nothing until it is set.
void PlayerInput::Init(std::shared_ptr<PlayerAI> ai, WorldController& controller) {
  playerAI = std::move(ai);
  worldController = &controller;
  controllerAlive = controller.Alive();
  auto dungeon = controller.GetDungeon();
  // Remembered apart from the controller so that UnregisterListeners still finds the same dungeon
  // after Reset has let the controller go; being weak, it does not keep the dungeon alive.
  subscribedDungeon = dungeon;
  // Registered under `this`, the key RemoveTarget uses later. The callback holds a handle instead
  // of the bare pointer, so a call that arrives after this component is gone does nothing.
  dungeon->OnCharacterRemoved.Add(Delegate<std::shared_ptr<Common::Character>, Common::Dungeon::RemovalReason>::Of(
      this,
      [self = Platform::HandleOf(this)](const std::shared_ptr<Common::Character>& c, Common::Dungeon::RemovalReason) {
        if (self) self->OnCharacterRemoved(c);
      }));
  if (Platform::Node* node = WorldServices::Current().Spawn("fx_cursor_arrows", nullptr)) {
    if (auto* spawned = node->Find<MovementCursor>())
      cursor = Platform::HandleOf(static_cast<Platform::Component*>(spawned));
    else
      node->Destroy();
  }
  if (dungeon->Definition()) SetBounds(*dungeon->Definition());
  initialized = true;
}

void PlayerInput::SetBounds(const Common::DungeonDefinition& dungeonDef) {
  bool wide = DeviceUtils::IsWideAspect();
  const auto& wideRange = dungeonDef.CameraHeightWideAspect;
  // A wide range of 0 to 0 counts as not given, and the ordinary camera height is used even on a
  // wide screen.
  bool hasWide = wideRange.Min != 0 || wideRange.Max != 0;
  const Common::Range<double>& h = wide && hasWide ? wideRange : dungeonDef.CameraHeight;
  auto dungeon = BoundDungeon();
  if (!dungeon) return;
  const Common::BoundingBox& b = dungeon->Bounds;
  auto* surface = GetNode().Find<Platform::HitArea>();
  if (!surface) return;
  // The surface takes its width from the dungeon's bounds and its height from the camera range.
  // Bounds from -10 to 30 and a range of 2 to 8 give a size of 40 by 6, centred at (10, 5).
  float sizeX = static_cast<float>(b.Max.X - b.Min.X), sizeY = static_cast<float>(h.Max - h.Min);
  surface->Size = {sizeX, sizeY};
  surface->Offset = {static_cast<float>(b.Center().X), static_cast<float>(h.Min) + sizeY * 0.5f};
}

// Leaves the dungeon subscription in place; UnregisterListeners is the call that ends it.
void PlayerInput::Reset() {
  initialized = false;
  playerAI = nullptr;
  worldController = nullptr;
  controllerAlive.reset();
  isTapActive = false;
  if (cursor) cursor->GetNode().Destroy();
  cursor = nullptr;
}

void PlayerInput::UnregisterListeners() {
  if (auto dungeon = subscribedDungeon.lock()) dungeon->OnCharacterRemoved.RemoveTarget(this);
  subscribedDungeon.reset();
}

void PlayerInput::OnDestroyed() { UnregisterListeners(); }

void PlayerInput::HandleGroundTapped(Common::Vector location) {
  if (playerAI) playerAI->HandleGroundTapped(location);
}

void PlayerInput::PlayMovementCursorAnimation(Platform::Vec3 position) {
  if (!initialized) return;
  // The position's own depth is ignored in favour of kCursorDepth, which is why OnFrame can pass
  // 0.
  if (MovementCursor* movement = Cursor()) movement->PlayAnimation({position.X, position.Y, kCursorDepth});
}

// Clears the selection only if the removed character is the selected one, so that presses stop
// referring to a character no longer in the dungeon.
void PlayerInput::OnCharacterRemoved(const std::shared_ptr<Common::Character>& character) {
  CharacterView* selected = ViewOf(selectedCharacterView);
  if (selected && selected->Character() == character) selectedCharacterView = nullptr;
}

Platform::Camera* PlayerInput::MainCamera() const {
  Platform::Node* node = WorldServices::Current().GetMainCamera();
  return node ? node->Find<Platform::Camera>() : nullptr;
}

Common::Vector PlayerInput::PointerWorld() const {
  Platform::Camera* camera = MainCamera();
  if (!camera) return {};
  Platform::Vec3 world = camera->ScreenToWorld(pointerScreen);
  return {world.X, world.Y};
}

// Only notes the press; OnFrame acts on it, and goes on doing so while the tap is active.
void PlayerInput::OnPress(const Platform::Pointer& pointer) {
  pointerScreen = pointer.Position;
  isTapActive = true;
}

void PlayerInput::OnFrame() {
  if (!initialized || !isTapActive) return;
  if (auto* app = Platform::Application::Current())
    if (const Platform::Pointer* primary = app->GetInput().Primary()) pointerScreen = primary->Position;
  UpdateSelection();
  // A selected character or active interactable takes the press, so no walk is ordered underneath
  // it.
  if (ViewOf(selectedCharacterView) || isInteractableActive) return;
  auto dungeon = BoundDungeon();
  const auto& local = WorldServices::Current().LocalCharacter;
  if (!dungeon || !local) return;
  Common::Vector w = PointerWorld();
  Common::Vector c = dungeon->Bounds.Clamp(w);
  // Measured from the clamped point, so holding the pointer outside the bounds does not order the
  // same walk again every frame. With a destination of (4, 0), a pointer at (4.6, 0) is 0.6 away
  // and changes nothing, while one at (5.2, 0) is 1.2 away and sends a new command. The cursor
  // plays at the point pressed, though the walk goes to the clamped one.
  if (local->Destination.GetDistance(c) > kDragReissueDistance) {
    PlayMovementCursorAnimation({w.X, w.Y, 0});
    HandleGroundTapped(c);
  }
}

}  // namespace Orrindel::Client
