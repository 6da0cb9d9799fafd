/*
 * Pins down the arithmetic that the simulation builds on: vector equality and JSON form, the
 * limits of bounding boxes, and the mapping between points and grid tiles. The expected values sit
 * on or just beside a boundary, so a changed comparison, rounding or tile order shows up here. No
 * tuning or battle room is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/json.h"
#include "common/simulation/bounding_box.h"
#include "common/simulation/grid.h"

namespace Orrindel::Common {
namespace {

TEST(VectorTest, EqualityIsExactButNaNEqualsNaNAndSignedZerosAgree) {
  EXPECT_EQ(Vector(1, 2), Vector(1, 2));
  // A difference of one ten-millionth already makes vectors unequal; there is no tolerance.
  EXPECT_NE(Vector(1, 2), Vector(1, 2.0000001));
  EXPECT_EQ(Vector(0, 0), Vector(-0.0, 0));
  double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Vector(nan, 1), Vector(nan, 1));
  // Since 0 and -0.0 compare equal, they must hash equal too, or hashed containers would hold the
  // same point twice.
  EXPECT_EQ(Vector(0, 0).Hash(), Vector(-0.0, 0).Hash());
  EXPECT_EQ(Vector::InvalidVector(), Vector::InvalidVector());
  EXPECT_NE(Vector::InvalidVector(), Vector(0, 0));
}

TEST(VectorTest, NormalizingZeroGivesNaN) {
  Vector n = Vector(0, 0).Normalize();
  EXPECT_TRUE(std::isnan(n.X) && std::isnan(n.Y));
  // The length is 5, so the parts are 3/5 and 4/5.
  EXPECT_EQ(Vector(3, 4).Normalize(), Vector(0.6, 0.8));
}

TEST(VectorTest, JsonRoundTripsTheLowestDoubleAndNullReadsAsInvalid) {
  Vector invalid = Vector::InvalidVector();
  Json written = ToJson(invalid);
  EXPECT_EQ(FromJsonText<Vector>(written.Dump()), invalid);
  EXPECT_EQ(FromJsonText<Vector>("null"), invalid);
  EXPECT_EQ(FromJsonText<Vector>(R"({"X": 1.5, "Y": -2})"), Vector(1.5, -2));
  // A missing coordinate is an error and is not read as 0.
  EXPECT_THROW(FromJsonText<Vector>(R"({"X": 1.5})"), JsonError);
  EXPECT_EQ(Vector(1, 2).ToString(), "Orrindel.Common.Vector(1,2)");
}

TEST(BoundingBoxTest, RefusesAnInsideOutBoxButAllowsZeroWidth) {
  EXPECT_NO_THROW(BoundingBox(Vector(0, 0), Vector(0, 5)));
  try {
    BoundingBox(Vector(1, 0), Vector(0, 5));
    FAIL() << "an inside-out box was accepted";
  } catch (const ArgumentOutOfRangeError& error) {
    EXPECT_NE(std::string(error.what()).find("min vector has values greater than max vector"), std::string::npos);
  }
  // Shrinking by 1 on both sides moves X to 1 and 0.5, which crosses over. With a width of 2 both
  // sides meet at 1, and that is still allowed.
  EXPECT_THROW(BoundingBox(0, 0, 1.5, 5).Shrink(1, 0), ArgumentOutOfRangeError);
  EXPECT_EQ(BoundingBox(0, 0, 2, 5).Shrink(1, 0), BoundingBox(1, 0, 1, 5));
  EXPECT_EQ(BoundingBox(0, 0, 2, 4).Center(), Vector(1, 2));
}

TEST(BoundingBoxTest, ContainsForgivesOneThousandthAndClampLimitsEachAxis) {
  BoundingBox box(0, 0, 10, 5);
  // This point lies 0.0005 past the edge, within the tolerance of 0.001; the next one is 0.002
  // past it.
  EXPECT_TRUE(box.Contains(Vector(10.0005, 2)));
  EXPECT_FALSE(box.Contains(Vector(10.002, 2)));
  EXPECT_TRUE(box.Contains(Vector(5, -0.001)));
  EXPECT_FALSE(box.Contains(Vector(5, 5.01)));
  EXPECT_EQ(box.Clamp(Vector(12, -3)), Vector(10, 0));
  // Both corners are clamped axis by axis: X from -5..20 to 0..10, while Y 1..3 already fits.
  EXPECT_EQ(box.Clamp(BoundingBox(-5, 1, 20, 3)), BoundingBox(0, 1, 10, 3));
}

TEST(GridTest, MapsPointsAndTiles) {
  // Neighbours differ in the first component alone, the higher one first. Coordinates themselves
  // know no grid limits.
  EXPECT_EQ(Coordinate(3, 4).Neighbors(), (std::vector<Coordinate>{{4, 4}, {2, 4}}));
  // The distance is the sum of the steps on both axes, 2 + 3; Distances keeps them apart and drops
  // the sign.
  EXPECT_EQ(Coordinate(0, 0).Distance(Coordinate(2, -3)), 5);
  EXPECT_EQ(Coordinate(0, 0).Distances(Coordinate(2, -3)), Coordinate(2, 3));

  Grid grid(BoundingBox(0, 0, 8, 4), 4, 2);
  EXPECT_EQ(grid.TileSize(), Vector(2, 2));
  // With tiles of 2 by 2, 3.9 / 2 and 2.1 / 2 both round down to 1.
  EXPECT_EQ(grid.PositionToCoordinate(Vector(3.9, 2.1)), Coordinate(1, 1));
  EXPECT_EQ(grid.PositionToCoordinate(Vector(-0.5, 1)), Coordinate(0, 0));
  // Tile (1, 0) covers X 2 to 4 and Y 0 to 2, so the result is its centre.
  EXPECT_EQ(grid.CoordinateToPosition(Coordinate(1, 0), 0, 1), Vector(3, 1));
  ASSERT_GE(grid.ValidCoordinates().size(), 3u);
  // The second component runs fastest in the list, so index 1 is (0, 1) and not (1, 0).
  EXPECT_EQ(grid.ValidCoordinates()[1], Coordinate(0, 1));
  EXPECT_EQ(grid.ValidCoordinates()[2], Coordinate(1, 0));
  EXPECT_EQ(grid.GetValidNeighbors(Coordinate(0, 0)), (std::vector<Coordinate>{{1, 0}}));
  // Range here includes diagonals: the corner, its two direct neighbours and (1, 1). Tiles off the
  // grid are left out.
  EXPECT_EQ(grid.GetAllCoordinatesInRange(Coordinate(0, 0), 1).size(), 4u);
  EXPECT_EQ(grid.ClampCoordinate(Coordinate(9, -1)), Coordinate(3, 0));
}

}  // namespace
}  // namespace Orrindel::Common
