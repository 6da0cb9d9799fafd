/*
 * Moves the camera's node after a target character, a little each frame, within limits derived
 * from the dungeon definition. Setting a target loads the camera parameters, applies the zoom,
 * computes the limits and jumps to the character. After that, each frame asks for the desired
 * position and eases toward it, or jumps if it is far off. The limits hold camera centres rather
 * than room edges, so they depend on the zoom in force when they were computed.
 */
#include "client/battle/camera_follow_character.h"

#include <algorithm>
#include <cmath>

#include "client/battle/camera_fixed_width.h"
#include "client/framework/config/device_utils.h"
#include "common/data/camera_parameters.h"
#include "common/data/dungeon_definition.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
// The clamp on t keeps the result between a and b, so neither the horizon offset nor the speed
// leaves its configured range.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A height range is present when the sheet gave it any extent.
bool IsPresent(const Common::Range<double>& range) { return range.Min != 0 || range.Max != 0; }
}  // namespace

void CameraFollowCharacter::OnCreated() {
  myCamera = Platform::HandleOf(static_cast<Platform::Component*>(GetNode().Find<Platform::Camera>()));
}

// Null when no camera was found on the node or the handle no longer resolves; callers have to test
// it.
Platform::Camera* CameraFollowCharacter::MyCamera() const { return dynamic_cast<Platform::Camera*>(myCamera.Get()); }

float CameraFollowCharacter::HalfWidth() const {
  auto* camera = MyCamera();
  if (!camera) return 0;
  Platform::Rect pixels = camera->PixelRect();
  // A viewport without height counts as square, which avoids a division by zero. At 1920 by 1080
  // pixels and a half-height of 5, the half-width is about 8.89.
  float aspect = pixels.Height > 0 ? static_cast<float>(pixels.Width / pixels.Height) : 1.0f;
  return static_cast<float>(camera->HalfHeight) * aspect;
}

void CameraFollowCharacter::SetTarget(CharacterView* view) {
  if (ViewOf(target) == view && (view != nullptr || !target)) return;
  target = Platform::HandleOf(view);
  if (!view) return;
  auto character = view->Character();
  auto dungeon = character ? character->GetDungeon() : nullptr;
  if (dungeon && dungeon->Definition()) SetBounds(*dungeon->Definition());
  Platform::Vec2 clamped = ClampedPosition(view->GetNode().Position());
  SetFocalPoint(clamped);
}

// The zoom must be applied before SetLimits, which insets the box by the camera's half extents.
void CameraFollowCharacter::SetBounds(const Common::DungeonDefinition& dungeonDef) {
  parameters = dungeonDef.CameraParameters();
  if (parameters)
    if (auto* fixedWidth = GetNode().Find<CameraFixedWidth>())
      fixedWidth->SetZoom(
          static_cast<float>(parameters->Zoom),
          parameters->WidestAspect ? std::optional(static_cast<float>(*parameters->WidestAspect)) : std::nullopt);
  const Common::Range<double>& h = DeviceUtils::IsWideAspect() && IsPresent(dungeonDef.CameraHeightWideAspect)
                                       ? dungeonDef.CameraHeightWideAspect
                                       : dungeonDef.CameraHeight;
  const Common::Range<double>& w = dungeonDef.CameraWidth;
  SetLimits(Common::BoundingBox(w.Min, h.Min, w.Max, h.Max));
}

void CameraFollowCharacter::SetLimits(const Common::BoundingBox& box) {
  auto* camera = MyCamera();
  double s = camera ? camera->HalfHeight : 0;
  double halfW = HalfWidth();
  Common::Vector min(box.Min.X + halfW, box.Min.Y + s);
  Common::Vector max(box.Max.X - halfW, box.Max.Y - s);
  // The box is shrunk by half the view on each side. A width of 0 to 30 with a half-width of 8
  // gives centres from 8 to 22. A width of 0 to 10 would give 8 to 2, so the maximum is raised to
  // 8 and the camera is pinned there.
  max.X = std::max(min.X, max.X);
  max.Y = std::max(min.Y, max.Y);
  bounds = Common::BoundingBox(min, max);
}

Platform::Vec2 CameraFollowCharacter::ClampedPosition(Platform::Vec3 point) const {
  Common::Vector clamped = bounds.Clamp(Common::Vector(point.X, point.Y));
  return {clamped.X, clamped.Y};
}

// Keeps the node's depth and changes only X and Y. It does not clamp, so callers pass a position
// already within the limits.
void CameraFollowCharacter::SetFocalPoint(Platform::Vec2 focalPoint) {
  Platform::Node& node = GetNode();
  Platform::Vec3 position = node.Position();
  node.SetPosition({focalPoint.X, focalPoint.Y, position.Z});
}

std::optional<Platform::Vec2> CameraFollowCharacter::DesiredPosition() const {
  CharacterView* view = ViewOf(target);
  if (!view || !MyCamera() || !parameters) return std::nullopt;
  auto character = view->Character();
  auto dungeon = character ? character->GetDungeon() : nullptr;
  if (!dungeon) return std::nullopt;
  float halfW = HalfWidth();
  Platform::Vec3 targetPosition = view->GetNode().Position();
  float tx = static_cast<float>(targetPosition.X), ty = static_cast<float>(targetPosition.Y);

  // Horizon: the higher the character stands in the room, the more of the room above it shows.
  const Common::BoundingBox& room = dungeon->Bounds;
  float heightOfRoom = static_cast<float>(room.Size().Y);
  // In a room from Y 0 to 10, a character at 5 gives 0.5; with a horizon of 1 to 3 the camera aims
  // 2 units above it. A room without height uses the range's minimum.
  float u = heightOfRoom != 0 ? (ty - static_cast<float>(room.Min.Y)) / heightOfRoom : 0.0f;
  Common::Range<double> horizon = parameters->HorizonOffset.value_or(Common::Range<double>());
  float desiredY = ty + Lerp(static_cast<float>(horizon.Min), static_cast<float>(horizon.Max), u);

  // In a wave dungeon the current battle area is kept in view while the character is near it.
  float desiredX = tx;
  const auto& definition = dungeon->Definition();
  if (definition && definition->WavePositions) {
    float c = static_cast<float>(dungeon->BattleBounds().Center().X);
    float d = tx - c;
    // Take a half-width of 8 and an area centred on 50. At 55 the camera stays on 50. At 60 it
    // aims at 53, which keeps the character one unit inside the view's edge. At 70, more than two
    // half-widths away, it follows the character itself. A fainted character or a finished battle
    // always gives the centre.
    if (std::fabs(d) <= halfW || character->CheckStatusCondition(Common::StatusCondition::Faint) ||
        dungeon->IsBattleOver())
      desiredX = c;
    else if (std::fabs(d) > 2 * halfW)
      desiredX = tx;
    else
      desiredX = d >= 0 ? tx - (halfW - 1) : tx + (halfW - 1);
  }
  return ClampedPosition({desiredX, desiredY, 0});
}

void CameraFollowCharacter::OnFrame() {
  std::optional<Platform::Vec2> wanted = DesiredPosition();
  // A position is returned only when the parameters are set, so they can be dereferenced below.
  if (!wanted) return;
  float halfW = HalfWidth();
  float dzx = static_cast<float>(parameters->Deadzone.X), dzy = static_cast<float>(parameters->Deadzone.Y);
  Common::Range<double> speedRange = parameters->Speed.value_or(Common::Range<double>());
  float ease = static_cast<float>(parameters->EaseMultiplier);
  // The current position includes whatever offset the shaker left.
  Platform::Vec2 cur = ClampedPosition(GetNode().Position());
  Platform::Vec2 desired = *wanted;
  float diffX = static_cast<float>(desired.X - cur.X), diffY = static_cast<float>(desired.Y - cur.Y);
  // Beyond a full view width the camera jumps instead of panning across the room.
  if (std::hypot(diffX, diffY) > 2 * halfW) {
    SetFocalPoint(desired);
    return;
  }
  bool outsideX = std::fabs(diffX) > dzx, outsideY = std::fabs(diffY) > dzy;
  if (!outsideX && !outsideY) {
    SetFocalPoint(cur);
    return;
  }
  // Only the part beyond the dead zone is travelled, so the camera stops at the zone's edge. A
  // difference of 3 with a dead zone of 1 leaves 2.
  float reducedX = outsideX ? (diffX >= 0 ? diffX - dzx : diffX + dzx) : 0.0f;
  float reducedY = outsideY ? (diffY >= 0 ? diffY - dzy : diffY + dzy) : 0.0f;
  float distance = std::hypot(reducedX, reducedY);
  // Speed grows with distance. With an ease of 0.1, a distance of 5 and speeds from 2 to 10, it is
  // 6 units per second, or 0.12 units in a frame of 0.02 seconds.
  float speed = Lerp(static_cast<float>(speedRange.Min), static_cast<float>(speedRange.Max), ease * distance);
  float step = speed * static_cast<float>(GetClock().DeltaTime());
  // Capping the step at the distance keeps a long frame from overshooting.
  if (step >= distance) step = distance;
  float scale = distance > 0 ? step / distance : 0.0f;
  SetFocalPoint({cur.X + reducedX * scale, cur.Y + reducedY * scale});
}

}  // namespace Orrindel::Client
