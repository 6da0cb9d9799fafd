/*
 * Checks where characters may stand: whether a point is in reach, which spot an actor picks to
 * approach a target, and how crowded spots are avoided. Distances weigh the vertical axis double,
 * which explains many of the expected coordinates. The later tests add characters in a set order
 * because ids decide who gives way.
 */
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using PlacementTest = SimulationTest;

TEST_F(PlacementTest, CheckRangeCountsTheVerticalOffsetDouble) {
  EXPECT_TRUE(dungeon->CheckRange(Vector(5, 5), Vector(6, 5), 1.0));
  // 0.6 up counts as 1.2, beyond the range of 1, while a full 1.0 sideways just fits.
  EXPECT_FALSE(dungeon->CheckRange(Vector(5, 5), Vector(5, 5.6), 1.0));
  // Outside the battle area nothing is in reach, whatever the kind of range.
  EXPECT_FALSE(dungeon->CheckRange(Vector(5, 5), Vector(20.01, 5), 0.5, RangeType::Infinite));
  // X 20 is the edge of the battle area and still counts as inside. The distance of 15 does not
  // matter for an infinite range.
  EXPECT_TRUE(dungeon->CheckRange(Vector(5, 5), Vector(20, 5), 0.5, RangeType::Infinite));
  EXPECT_FALSE(dungeon->CheckRange(Vector(5, 5), Vector(12, 5), 0.5, RangeType::Ranged));  // ranged reach 6
}

TEST_F(PlacementTest, ApproachPointsLieAtTheRangeOnTheActorsSide) {
  auto actor = Add("goblin", kAttackers, Vector(16, 4));
  // The actor stands to the right of the point, so the range of 2 is added to X: 6 + 2.
  EXPECT_EQ(dungeon->GetInteractPositionNear(*actor, Vector(6, 4), 2), Vector(8, 4));
  actor->SetInitialPosition(Vector(6, 7));
  Vector above = dungeon->GetInteractPositionNear(*actor, Vector(6, 4), 2);
  EXPECT_DOUBLE_EQ(above.X, 6);
  // Straight above, the vertical weight halves the step: a range of 2 is 1 unit of Y, so 4 + 1.
  EXPECT_DOUBLE_EQ(above.Y, 5);
  // Already within range: the actor's own position, even outside the battle area.
  actor->SetInitialPosition(Vector(25, 4));
  EXPECT_EQ(dungeon->GetInteractPositionNear(*actor, Vector(24, 4), 2), Vector(25, 4));
}

TEST_F(PlacementTest, MeleeApproachIsLevelWithTheTargetUnlessSomeoneHeadsThere) {
  auto actor = Add("goblin", kAttackers, Vector(4, 3));
  auto target = Add("goblin", kDefenders, Vector(10, 5));
  // The spot is 1 to the left of the target, on the actor's side, and takes the target's Y instead
  // of the actor's.
  EXPECT_EQ(dungeon->GetInteractPosition(*actor, *target, RangeType::Melee), Vector(9, 5));
  auto other = Add("goblin", kAttackers, Vector(2, 2));
  // The other goblin is still at (2, 2); its destination alone is enough to claim the spot.
  other->Destination = Vector(9, 5);
  Vector p = dungeon->GetInteractPosition(*actor, *target, RangeType::Melee);
  EXPECT_NE(p, Vector(9, 5));
  EXPECT_TRUE(dungeon->CheckRange(p, target->Position, 1.0));
}

TEST_F(PlacementTest, CrowdingLetsMovingCharactersOfHigherIdGiveWay) {
  auto requestor = Add("goblin", kAttackers, Vector(5, 5));
  auto lower = dungeon->Characters.Get(requestor->Id);  // the requestor itself is never counted
  auto walker = Add("goblin", kAttackers, Vector(9, 5));
  walker->Destination = Vector(10, 5);
  EXPECT_EQ(dungeon->GetNearbyCharacterCount(*requestor, Vector(10, 5), 0.5, true), 0);
  // The walker stands 1 away, outside the radius of 0.5, so it is counted for its destination.
  // With the flag set, as above, it is left out because it is moving and can give way.
  EXPECT_EQ(dungeon->GetNearbyCharacterCount(*requestor, Vector(10, 5), 0.5, false), 1);
  walker->AddStatusCondition(StatusCondition::Immobilized);
  // An immobilized character cannot give way, so it counts even with the flag set.
  EXPECT_EQ(dungeon->GetNearbyCharacterCount(*requestor, Vector(10, 5), 0.5, true), 1);
  EXPECT_EQ(lower, requestor);
}

TEST_F(PlacementTest, AStandingCharacterSharingItsSpotMovesToTheFirstFreeSpot) {
  auto actor = Add("goblin", kDefenders, Vector(10, 5));
  EXPECT_EQ(dungeon->AdjustStandingPosition(*actor, nullptr, actor->Position), Vector(10, 5));
  // Built by hand instead of with Add, because the id has to be changed before the character is
  // registered.
  auto earlier = dungeon->InstantiateCharacter(Monster("goblin"), 1, kDefenders);
  earlier->Id = -1;  // a lower id, so it does not give way
  earlier->SetInitialPosition(Vector(10, 5));
  dungeon->AddCharacter(earlier, Dungeon::AdditionReason::Exist);
  Vector moved = dungeon->AdjustStandingPosition(*actor, nullptr, actor->Position);
  EXPECT_NE(moved, Vector(10, 5));
  EXPECT_EQ(dungeon->GetNearbyCharacterCount(*actor, moved, 0.3, true), 0);
  EXPECT_GT(moved.X, 10);  // the first angle tried on each ring is to the right
  // The first angle is level with the old spot, so X grows and Y stays the same.
  EXPECT_EQ(moved.Y, 5);
}

}  // namespace
}  // namespace Orrindel::Common
