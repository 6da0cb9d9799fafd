// A grid of equal tiles laid over a box, mapping between points and tiles. Tiles are counted in columns from the
// left and rows from the bottom; neighbours are horizontal only.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "common/simulation/bounding_box.h"

namespace Orrindel::Common {

struct Coordinate {
  int Column = 0;
  int Row = 0;

  constexpr Coordinate() = default;
  constexpr Coordinate(int column, int row) : Column(column), Row(row) {}
  static constexpr Coordinate InvalidCoordinate() { return {-1, -1}; }

  // The right neighbour, then the left one.
  std::vector<Coordinate> Neighbors() const { return {{Column + 1, Row}, {Column - 1, Row}}; }
  Coordinate Distances(Coordinate other) const { return {std::abs(Column - other.Column), std::abs(Row - other.Row)}; }
  int Distance(Coordinate other) const { return std::abs(Column - other.Column) + std::abs(Row - other.Row); }

  friend constexpr bool operator==(Coordinate, Coordinate) = default;
  size_t Hash() const { return static_cast<size_t>(Column ^ Row); }
  std::string ToString() const;
};

class Grid {
 public:
  Grid(const BoundingBox& region, int columns, int rows);

  Vector TileSize() const { return tileSize; }
  // Every tile, all rows of column 0 first.
  const std::vector<Coordinate>& ValidCoordinates() const { return validCoordinates; }

  // Truncates toward zero, so points just left of or below the origin fall into tile 0.
  Coordinate PositionToCoordinate(Vector pos) const;
  // Centred across the tile; the occupants of one tile are spaced evenly up its height.
  Vector CoordinateToPosition(Coordinate coordinate, int index, int occupants) const;
  bool IsValidCoordinate(Coordinate c) const;
  std::vector<Coordinate> GetValidNeighbors(Coordinate coord) const;
  // The tiles of a square of the given radius around the target, in the order of ValidCoordinates.
  std::vector<Coordinate> GetAllCoordinatesInRange(Coordinate target, int radius) const;
  Coordinate ClampCoordinate(Coordinate c) const;

 private:
  Vector origin;
  int columns;
  int rows;
  Vector tileSize;
  std::vector<Coordinate> validCoordinates;
};

}  // namespace Orrindel::Common
