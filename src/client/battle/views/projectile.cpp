/*
 * Launches and flies projectiles. The character view resolves the target to a point, spawns the
 * template under the world's root, and derives the speed from distance and flight time; Init then
 * stores the course and OnFrame moves along it. The root stays at the origin, so the world
 * positions computed here can be set as local ones.
 */
#include "client/battle/views/projectile.h"

#include <cmath>
#include <numbers>

#include "client/battle/views/character_view.h"
#include "client/battle/views/view_services.h"
#include "common/data/projectile_definition.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void Projectile::Init(Platform::Vec3 initialPos, Platform::Vec3 dest, float v) {
  GetNode().SetLocalPosition(initialPos);
  destination = dest;
  velocity = v;
  // The angle turns the template's x axis towards the destination: from (0, 0) to (3, 3) it is 45
  // degrees, straight left 180. Depth plays no part in it.
  double degrees = std::atan2(dest.Y - initialPos.Y, dest.X - initialPos.X) * 180 / std::numbers::pi;
  Platform::Vec3 euler = GetNode().LocalEuler();
  GetNode().SetLocalEuler({euler.X, euler.Y, degrees});
}

void Projectile::OnFrame() {
  Platform::Vec3 here = GetNode().LocalPosition();
  Platform::Vec3 d{destination.X - here.X, destination.Y - here.Y, destination.Z - here.Z};
  double length = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
  // An unbounded speed (a flight of no time) or a step past the end: the projectile has arrived.
  double step = static_cast<double>(velocity) * GetClock().DeltaTime();
  // At 12 units per second a frame of 0.05 s makes a step of 0.6. With 3 units left f is 0.2; with
  // 0.6 or less left the projectile goes.
  if (length > step) {
    double f = step / length;
    GetNode().SetLocalPosition({here.X + d.X * f, here.Y + d.Y * f, here.Z + d.Z * f});
  } else {
    GetNode().Destroy();
  }
}

void CharacterView::SpawnProjectile(const std::shared_ptr<Common::ProjectileDefinition>& projectileData,
                                    const CharacterPtr& target, float weaponImpactDelay) {
  CharacterViewWorld* place = World();
  if (!place || !target || !projectileData) return;
  CharacterView* targetView = place->GetCharacterView(*target);
  // The end point is read once, at launch, so a target that moves afterwards is not followed. No
  // view or no active rig means no projectile.
  if (!targetView || !targetView->ActiveModelProxy()) return;
  SpawnProjectile(projectileData, targetView->ActiveModelProxy()->FindAttachment("impact").Position(),
                  weaponImpactDelay);
}

void CharacterView::SpawnProjectile(const std::shared_ptr<Common::ProjectileDefinition>& projectileData,
                                    Platform::Vec3 destPosition, float weaponImpactDelay) {
  CharacterViewWorld* place = World();
  if (!place || !projectileData || !activeModelProxy) return;
  Platform::Node& spawned = ViewServices::Current().Spawn(projectileData->Asset, &place->Root());
  Projectile* flying = spawned.Find<Projectile>();
  if (!flying) {
    // Destroyed before the throw, as the node would otherwise stay under the root with nothing to
    // remove it.
    spawned.Destroy();
    throw NullReferenceError("The projectile " + projectileData->Asset + " has no Projectile component.");
  }
  // The rig faces left by a half turn, which mirrors the point's local x; the parent's scale is left out.
  Platform::Node& point = activeModelProxy->FindAttachment(projectileData->Attachment);
  Platform::Vec3 local = point.LocalPosition();
  if (IsFacingLeft()) local.X = -local.X;
  Platform::Vec3 parent = point.Parent() ? point.Parent()->Position() : Platform::Vec3{};
  // For example, a point at local x 0.5 under a parent at x 3 starts at 3.5 facing right and at
  // 2.5 facing left.
  Platform::Vec3 start{local.X + parent.X, local.Y + parent.Y, local.Z + parent.Z};
  double dx = destPosition.X - start.X, dy = destPosition.Y - start.Y, dz = destPosition.Z - start.Z;
  // A distance of 6 with a delay of 0.5 s gives 12 units per second.
  float velocity = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz) / weaponImpactDelay);
  flying->Init(start, destPosition, velocity);
}

}  // namespace Orrindel::Client
