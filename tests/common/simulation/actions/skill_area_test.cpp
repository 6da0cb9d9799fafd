// Skill areas: who is inside, whom they endanger, how they are mirrored, and the stay skill's clock.
#include "common/simulation/skill_area.h"
#include "action_fixture.h"
#include "common/data/skill_area_definition.h"
#include "common/simulation/skill_area_actions.h"
#include "common/simulation/skill_area_behavior.h"

namespace Orrindel::Common {
namespace {

// The tests share one area definition, taken from the current tuning, and differ in where its
// areas live: built alone for the geometry checks, mirrored through the bridge, or owned by this
// dungeon and driven by a behavior.
class SkillAreaTest : public ActionTest {
 protected:
  // This is the tuning's own shared object, so a test that wants to change it has to copy it
  // first.
  std::shared_ptr<SkillAreaDefinition> Pool() const {
    return Tuning::GetDefById(Tuning::Current()->SkillAreas, "fire_pool");
  }
};

TEST_F(SkillAreaTest, TheVerticalOffsetCountsDouble) {
  auto area = std::make_shared<SkillArea>(50, dungeon, Pool(), Vector(10, 5), kDefenders, 1);
  auto c = Add("goblin", kAttackers, {10, 6.5});
  // The limit is the sum of both footprints. Straight below, an offset of reach / 2 + 0.01 counts
  // as reach + 0.02 and is outside; sideways, reach - 0.01 counts once and is inside.
  const double reach = area->Footprint() + c->Footprint();
  c->Position = {10, 5 + reach / 2 + 0.01};
  EXPECT_FALSE(area->ContainsCharacter(*c));
  c->Position = {10 + reach - 0.01, 5};
  EXPECT_TRUE(area->ContainsCharacter(*c));
  EXPECT_DOUBLE_EQ(area->Footprint(), 2);
}

TEST_F(SkillAreaTest, OnlyAnEnemyAreaTargetingExactlyEnemiesIsDangerous) {
  auto c = Add("goblin", kAttackers, {10, 5});
  // A copy, because the target type is changed below and the tuning's definition is used by other
  // tests.
  auto def = std::make_shared<SkillAreaDefinition>(*Pool());
  EXPECT_TRUE(SkillArea(50, dungeon, def, {10, 5}, kDefenders, 1).IsDangerous(*c));
  EXPECT_FALSE(SkillArea(51, dungeon, def, {10, 5}, kAttackers, 1).IsDangerous(*c));
  // The combined value still contains the enemy flag but is no longer equal to it, so the area
  // does not count as dangerous.
  def->TargetType = static_cast<TargetType>(static_cast<int>(TargetType::Enemy) | static_cast<int>(TargetType::AOE));
  EXPECT_FALSE(SkillArea(52, dungeon, def, {10, 5}, kDefenders, 1).IsDangerous(*c));
}

TEST_F(SkillAreaTest, AReceivedAreaIsAddedOnceWaitedForAndRemoved) {
  auto source = std::make_shared<Dungeon>("battle");
  auto area = source->InstantiateSkillArea(Pool(), {10, 5}, 3, kDefenders, 2.5);
  OperationData despawn = SkillAreaDespawn(area).Serialize();
  // The despawn arrives before its spawn and has to wait, while the repeated spawn is dropped. One
  // operation is therefore left after the first run.
  bridge->HandleOperation(120, despawn);
  bridge->HandleOperation(119, SkillAreaSpawn(area).Serialize());
  bridge->HandleOperation(119, SkillAreaSpawn(area).Serialize());
  bridge->ExecutePendingOperations();
  auto mirrored = dungeon->SkillAreas.Get(area->Id);
  ASSERT_NE(mirrored, nullptr);
  EXPECT_EQ(mirrored->OwnerId, 3);
  EXPECT_EQ(mirrored->Power, 2.5);
  EXPECT_EQ(bridge->IncomingCount(), 1u) << "the despawn waited; the second spawn was dismissed";
  for (int i = 0; i < 10; ++i) dungeon->Update(1);
  EXPECT_TRUE(dungeon->SkillAreas.ContainsId(area->Id)) << "a received area never ends by itself";
  // The waiting despawn is tried again and now finds its area.
  bridge->ExecutePendingOperations();
  EXPECT_FALSE(dungeon->SkillAreas.ContainsId(area->Id));
  // The same payload as at the start, but this time the area has already existed and gone, so the
  // operation must not wait again.
  bridge->HandleOperation(120, despawn);
  bridge->ExecutePendingOperations();
  EXPECT_EQ(bridge->IncomingCount(), 0u) << "a despawn of a removed area is dismissed";
}

TEST_F(SkillAreaTest, TheStaySkillClockRunsOncePerUpdateAndCarriesTheRest) {
  auto area = dungeon->InstantiateSkillArea(Pool(), {30, 5}, -1, kDefenders, 1);
  dungeon->ExecuteAction(std::make_shared<SkillAreaSpawn>(area));
  // A lifetime of 100 seconds keeps the area from ending while its clock is watched.
  auto behavior = std::make_shared<SkillAreaBehavior>(area, 100);
  dungeon->AttachBehavior(area, behavior);
  std::vector<double> gathered;
  for (int i = 0; i < 8; ++i) {
    dungeon->Update(0.75);
    gathered.push_back(behavior->StaySkillTime());
  }
  // The skill's period is 1: 0.75 + 0.75 = 1.5 leaves 0.5, then 1.25 leaves 0.25, then 1.0 leaves
  // 0. These fractions are exact in binary, so comparing for equality works.
  EXPECT_EQ(gathered, (std::vector<double>{0.75, 0.5, 0.25, 0, 0.75, 0.5, 0.25, 0}));

  auto longFrame = std::make_shared<SkillAreaBehavior>(area, 100);
  // Three periods fit into this update, but only one is taken off, which leaves 2.
  longFrame->Update(3);
  EXPECT_EQ(longFrame->StaySkillTime(), 2);
}

TEST_F(SkillAreaTest, AnAreaWithRulesDespawnsItselfWhenItsTimeIsUp) {
  auto area = dungeon->InstantiateSkillArea(Pool(), {30, 5}, -1, kDefenders, 1);
  dungeon->ExecuteAction(std::make_shared<SkillAreaSpawn>(area));
  dungeon->AttachBehavior(area, std::make_shared<SkillAreaBehavior>(area, 1.0));
  // 0.6 is below the lifetime of 1.0; the second update brings the total to 1.2 and ends the area.
  dungeon->Update(0.6);
  EXPECT_TRUE(dungeon->SkillAreas.ContainsId(area->Id));
  dungeon->Update(0.6);
  EXPECT_FALSE(dungeon->SkillAreas.ContainsId(area->Id));
  EXPECT_EQ(dungeon->GetBehavior(*area), nullptr);
  // The spawn and the despawn that the behavior caused are both sent, in that order, so the peers
  // need no timer of their own.
  auto sent = Sent(*bridge);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].opId, 119);
  EXPECT_EQ(sent[1].opId, 120);
}

}  // namespace
}  // namespace Orrindel::Common
