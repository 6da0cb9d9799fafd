/*
 * Checks, resizes and clamps axis-aligned boxes. Shrink and Expand go through the checking
 * constructor and so throw on an inverted result, while clamping a box writes the corners directly
 * and skips that check.
 */
#include "common/simulation/bounding_box.h"

#include "base/error.h"

namespace Orrindel::Common {

BoundingBox::BoundingBox(Vector minimum, Vector maximum) : Min(minimum), Max(maximum) {
  // Equal coordinates pass, so a box of zero width or height is valid.
  if (Min.X > Max.X || Min.Y > Max.Y)
    throw ArgumentOutOfRangeError("min", "min vector has values greater than max vector");
}

BoundingBox BoundingBox::Shrink(double xDist, double yDist) const {
  // Each distance comes off both sides: a box 10 wide from 0 to 10 shrunk by 6 would run from 6 to
  // 4, and the constructor throws.
  return BoundingBox(Min + Vector(xDist, yDist), Max - Vector(xDist, yDist));
}

BoundingBox BoundingBox::Expand(double dist) const {
  return BoundingBox(Min - Vector(dist, dist), Max + Vector(dist, dist));
}

// With Min.X at 0, an X of -0.0005 still counts as inside and -0.002 does not. X can only reject;
// the answer is then settled by Y.
bool BoundingBox::Contains(Vector v) const {
  if (v.X < Min.X && Min.X - v.X > Epsilon) return false;
  if (v.X > Max.X && v.X - Max.X > Epsilon) return false;
  if (v.Y < Min.Y) return Min.Y - v.Y <= Epsilon;
  if (v.Y > Max.Y) return v.Y - Max.Y <= Epsilon;
  return true;
}

Vector BoundingBox::Clamp(Vector v) const {
  if (v.X < Min.X)
    v.X = Min.X;
  else if (v.X > Max.X)
    v.X = Max.X;
  if (v.Y < Min.Y)
    v.Y = Min.Y;
  else if (v.Y > Max.Y)
    v.Y = Max.Y;
  return v;
}

// Clamping keeps the order of two ordered corners, so a valid box stays valid here. One lying
// wholly outside collapses onto the edge: X from 12 to 15 against 0 to 10 becomes 10 to 10.
BoundingBox BoundingBox::Clamp(const BoundingBox& box) const {
  BoundingBox result;
  result.Min = Clamp(box.Min);
  result.Max = Clamp(box.Max);
  return result;
}

}  // namespace Orrindel::Common
