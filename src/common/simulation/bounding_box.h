// An axis-aligned box on a dungeon's plane: the walkable room, the battle area of a wave, camera and input limits.
// Containment forgives points up to Epsilon outside an edge.
#pragma once

#include <cstddef>

#include "common/simulation/vector.h"

namespace Orrindel::Common {

class BoundingBox {
 public:
  static constexpr double Epsilon = 0.001;

  BoundingBox() = default;
  // Throws ArgumentOutOfRangeError for "min" when min lies above or right of max.
  BoundingBox(Vector min, Vector max);
  BoundingBox(double ax, double ay, double bx, double by) : BoundingBox(Vector(ax, ay), Vector(bx, by)) {}

  // The corners. Unchecked when written directly: the box may be turned inside out through them.
  Vector Min;
  Vector Max;

  Vector Size() const { return Max - Min; }
  Vector Center() const { return Min + Size() * 0.5; }
  double Width() const { return Max.X - Min.X; }
  double Height() const { return Max.Y - Min.Y; }

  // Throws as the constructor does when the box would turn inside out.
  BoundingBox Shrink(double xDist, double yDist) const;
  BoundingBox Expand(double dist) const;
  bool Contains(Vector v) const;
  Vector Clamp(Vector v) const;
  BoundingBox Clamp(const BoundingBox& box) const;

  friend bool operator==(const BoundingBox& a, const BoundingBox& b) { return a.Min == b.Min && a.Max == b.Max; }
  size_t Hash() const { return (Min.Hash() * 397) ^ Max.Hash(); }
};

}  // namespace Orrindel::Common
