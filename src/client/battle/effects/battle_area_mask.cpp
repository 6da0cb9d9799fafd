/*
 * Puts the edges on the battle bounds and stretches each fill over what the camera's range leaves
 * beyond them, computed afresh on every call.
 */
#include "client/battle/effects/battle_area_mask.h"

#include <algorithm>

#include "common/data/dungeon_definition.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

// Stretches a fill across `width` world units; a fill without a picture has no width to stretch.
void Stretch(Platform::SpriteView& fill, double centre, double width) {
  fill.GetNode().SetLocalPosition({centre, 0, BattleAreaMask::Depth});
  double own = fill.LocalRect().Width;
  fill.GetNode().SetLocalScale({own > 0 ? width / own : 0, 1, 1});
}

}  // namespace

void BattleAreaMask::Fit() {
  auto d = dungeon.lock();
  if (!d || !d->Definition() || !leftFill || !leftEdge || !rightFill || !rightEdge) return;
  const auto& w = d->Definition()->CameraWidth;
  Common::BoundingBox b = d->BattleBounds();
  leftEdge->GetNode().SetLocalPosition({b.Min.X, 0, Depth});
  rightEdge->GetNode().SetLocalPosition({b.Max.X, 0, Depth});
  // The edges must be moved first, as their bounds are read here. With w.Min at -20 and the left
  // edge's outer side at -12, the fill is 8 wide and centred on -16. An edge beyond the range
  // gives 0.
  double left = std::max(0.0, leftEdge->GetBounds().Min.X - w.Min);
  double right = std::max(0.0, w.Max - rightEdge->GetBounds().Max.X);
  Stretch(*leftFill, w.Min + left * 0.5, left);
  Stretch(*rightFill, w.Max - right * 0.5, right);
}

}  // namespace Orrindel::Client
