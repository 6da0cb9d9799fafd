/*
 * Tests world points against boxes and circles in their node's local space, and gathers the areas
 * under a point in depth order.
 */
#include "platform/input/hit_area.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene.h"

namespace Orrindel::Platform {

bool HitArea::Contains(Vec2 world) const {
  // Taking the node's own z keeps the test flat, whatever its depth. Offset and sizes are then in
  // local units, so scale and rotation apply to them.
  Vec2 local = GetNode().WorldToLocal({world.X, world.Y, GetNode().Position().Z}).XY() - Offset;
  if (Radius > 0) return local.Length() <= Radius;
  return std::abs(local.X) <= Size.X / 2 && std::abs(local.Y) <= Size.Y / 2;
}

size_t QueryPoint(const Scene& scene, Vec2 world, uint32_t layerMask, std::span<HitArea*> hits) {
  std::vector<HitArea*> found;
  for (HitArea* area : scene.FindAll<HitArea>())
    if (area->IsLive() && (layerMask & Layers::Bit(area->GetNode().Layer())) && area->Contains(world))
      found.push_back(area);
  // Areas at equal z keep the order in which the scene gave them. Sorting comes before the cut to
  // the buffer's size, so a short buffer gets the nearest.
  std::stable_sort(found.begin(), found.end(),
                   [](HitArea* a, HitArea* b) { return a->GetNode().Position().Z < b->GetNode().Position().Z; });
  size_t count = std::min(found.size(), hits.size());
  std::copy_n(found.begin(), count, hits.begin());
  return count;
}

}  // namespace Orrindel::Platform
