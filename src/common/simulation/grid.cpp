/*
 * Splits a box into equal tiles and lists them once at construction; range queries filter that
 * list, and the other methods work by arithmetic. The conversions between points and tiles do not
 * check bounds, so a caller validates or clamps the result.
 */
#include "common/simulation/grid.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/numbers.h"

namespace Orrindel::Common {

std::string Coordinate::ToString() const { return fmt::format("Orrindel.Common.Coordinate({},{})", Column, Row); }

Grid::Grid(const BoundingBox& region, int c, int r)
    : origin(region.Min), columns(c), rows(r), tileSize(region.Width() / c, region.Height() / r) {
  for (int column = 0; column < c; ++column)
    for (int row = 0; row < r; ++row) validCoordinates.emplace_back(column, row);
}

// With the origin at 0 and four tiles 3 wide, x = 7.5 gives column 2 and x = -4 gives -1. The far
// edge, x = 12, gives column 4, which is already outside.
Coordinate Grid::PositionToCoordinate(Vector pos) const {
  Vector d = pos - origin;
  return {SaturatingCast<int>(std::trunc(d.X / tileSize.X)), SaturatingCast<int>(std::trunc(d.Y / tileSize.Y))};
}

Vector Grid::CoordinateToPosition(Coordinate coordinate, int index, int occupants) const {
  // Three occupants stand at 1/4, 1/2 and 3/4 of the height, and a single one in the middle, so
  // none is on a tile's edge.
  double fraction = (index + 1.0) / (occupants + 1.0);
  return origin +
         Vector(coordinate.Column * tileSize.X + tileSize.X * 0.5, fraction * tileSize.Y + coordinate.Row * tileSize.Y);
}

bool Grid::IsValidCoordinate(Coordinate c) const {
  return c.Column >= 0 && c.Column < columns && c.Row >= 0 && c.Row < rows;
}

std::vector<Coordinate> Grid::GetValidNeighbors(Coordinate coord) const {
  std::vector<Coordinate> result;
  for (Coordinate n : coord.Neighbors())
    if (IsValidCoordinate(n)) result.push_back(n);
  return result;
}

std::vector<Coordinate> Grid::GetAllCoordinatesInRange(Coordinate target, int radius) const {
  std::vector<Coordinate> result;
  for (Coordinate c : validCoordinates)
    if (std::abs(c.Column - target.Column) <= radius && std::abs(c.Row - target.Row) <= radius) result.push_back(c);
  return result;
}

// The inner max keeps the upper bound from falling below 0 on an empty grid, where std::clamp
// would be undefined.
Coordinate Grid::ClampCoordinate(Coordinate c) const {
  return {std::clamp(c.Column, 0, std::max(columns - 1, 0)), std::clamp(c.Row, 0, std::max(rows - 1, 0))};
}

}  // namespace Orrindel::Common
