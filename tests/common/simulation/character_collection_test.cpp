/*
 * Checks how a dungeon's character registry turns a requestor, a selector and a filter into one
 * target, and a skill step into a list of targets. Characters are put at chosen points, so that
 * distance, side, condition or the number of attackers decides the answer. The order of the Add
 * calls is part of the setup, because ties go to the one added first. A null filter stands for the
 * default one, and a null result means that nobody qualifies.
 */
#include "common/data/skill_action_definition.h"
#include "common/data/status_condition.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using CollectionTest = SimulationTest;

TEST_F(CollectionTest, NearestAllyIsAnotherOneUnlessTheRequestorIsAlone) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  auto filter = &CharacterCollection::FriendlyFilter;
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Nearest, 0, filter, nullptr), self);
  // The far ally is added before the near one, so the nearest pick follows from distance (2
  // against 8) and not from the order. Now that others exist, the requestor at distance 0 no
  // longer counts.
  auto far = Add("goblin", kAttackers, Vector(18, 5));
  auto near = Add("goblin", kAttackers, Vector(12, 5));
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Nearest, 0, filter, nullptr), near);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Furthest, 0, filter, nullptr), far);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, static_cast<CharacterTargeting>(9), 0, filter, nullptr), nullptr);
}

TEST_F(CollectionTest, DefaultFilterSkipsFriendsAndFaintedConfusedOrHiddenFoes) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  Add("goblin", kAttackers, Vector(11, 5));
  // These three stand 2 units away and the friend 1, all nearer than the healthy foe added later
  // at 9. A missing filter rule would therefore show as a wrong pick.
  for (auto condition : {StatusCondition::Faint, StatusCondition::Confuse, StatusCondition::Hidden})
    Add("goblin", kDefenders, Vector(12, 5))->AddStatusCondition(condition);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Nearest, 0, nullptr, nullptr), nullptr);
  auto foe = Add("goblin", kDefenders, Vector(19, 5));
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Nearest, 0, nullptr, nullptr), foe);
  // Outside the battle area nobody is a candidate.
  foe->SetInitialPosition(Vector(25, 5));
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Nearest, 0, nullptr, nullptr), nullptr);
}

TEST_F(CollectionTest, AConfusedRequestorSeesSidesReversed) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  auto ally = Add("goblin", kAttackers, Vector(11, 5));
  auto foe = Add("goblin", kDefenders, Vector(12, 5));
  self->AddStatusCondition(StatusCondition::Confuse);
  EXPECT_TRUE(CharacterCollection::AnyOpponentFilter(*self, *ally));
  EXPECT_FALSE(CharacterCollection::AnyOpponentFilter(*self, *foe));
  // The requestor comes first in the filter. With the roles turned round, the foe is not confused
  // itself, yet it does not see the confused goblin as an opponent.
  EXPECT_FALSE(CharacterCollection::AnyOpponentFilter(*foe, *self));
}

TEST_F(CollectionTest, SelectorsBreakTiesByRegistryOrder) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  auto first = Add("goblin", kDefenders, Vector(15, 5));
  auto second = Add("goblin", kDefenders, Vector(12, 5));
  // The two foes are alike, so neither is weaker or stronger. The first added wins although it is
  // 5 units away and the second 2.
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Weakest, 0, nullptr, nullptr), first);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Strongest, 0, nullptr, nullptr), first);
  first->Health = 50;   // 0.5
  second->Health = 75;  // 0.75
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::MostHurt, 0, nullptr, nullptr), first);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::LeastHurt, 0, nullptr, nullptr), second);
}

TEST_F(CollectionTest, UntargetedCountsOnlyMeleeAttackers) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  auto a = Add("goblin", kDefenders, Vector(12, 5));
  auto b = Add("goblin", kDefenders, Vector(14, 5));
  // The goblin's melee attack on `a` counts and the archer's on `b` does not, so `b` has no
  // attackers and wins although `a` is nearer.
  Add("goblin", kAttackers, Vector(11, 5))->SetTarget(a);
  Add("archer", kAttackers, Vector(11, 6))->SetTarget(b);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Untargeted, 0, nullptr, nullptr), b);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::LeastTargeted, 0, nullptr, nullptr), b);
  // Now both foes have one melee attacker. Untargeted demands zero and finds nobody, while
  // LeastTargeted accepts the lowest count and settles the tie for `a`.
  Add("goblin", kAttackers, Vector(13, 5))->SetTarget(b);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::Untargeted, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(dungeon->Characters.GetTarget(*self, CharacterTargeting::LeastTargeted, 0, nullptr, nullptr), a);
}

TEST_F(CollectionTest, RangePredicatesMeasureTheGroundDistance) {
  auto c = Add("goblin", kAttackers, Vector(1.4, 0));  // footprint 0.5
  // The footprint widens the radius: 1.4 lies within 1 + 0.5. Below, 1.6 lies beyond it although y
  // is just 0.8, since a distance in y counts double on the ground.
  EXPECT_TRUE(CharacterCollection::RadialPredicate(Vector(0, 0), 1)(*c));
  c->SetInitialPosition(Vector(0, 0.8));  // ground distance 1.6
  EXPECT_FALSE(CharacterCollection::RadialPredicate(Vector(0, 0), 1)(*c));
  EXPECT_TRUE(CharacterCollection::LinePredicate(Vector(30, 0), 100, 1.2)(*c));
}

TEST_F(CollectionTest, AreaStepsLeaveOutTheCurrentTargetAndFriendlyOnesReachOutside) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  auto held = Add("goblin", kDefenders, Vector(11, 5));
  auto other = Add("goblin", kDefenders, Vector(10.5, 5.5));
  auto outsider = Add("goblin", kAttackers, Vector(30, 5));

  SkillActionDefinition area;
  area.TargetType = TargetType::Enemy | TargetType::AOE;
  area.AOECenter = AOECenterType::Caster;
  area.AOERange = 3;
  // Both foes are within 3 units of the caster: `held` at 1, `other` at about 1.12 with y counted
  // double. `held` is missing because it is passed as the current target.
  auto targets = dungeon->Characters.GetTargetsForSkillAction(*self, held, area, Vector::InvalidVector(), 0);
  EXPECT_EQ(targets, (CharacterCollection::CharacterList{other}));

  area.AOECenter = AOECenterType::Target;
  EXPECT_TRUE(dungeon->Characters.GetTargetsForSkillAction(*self, held, area, Vector::InvalidVector(), 0).empty());

  SkillActionDefinition everyone;
  // A step for all friends takes in the caster and has no regard for the battle area, so the
  // goblin at 30 is included.
  everyone.TargetType = TargetType::Friendly | TargetType::All;
  auto friends = dungeon->Characters.GetTargetsForSkillAction(*self, nullptr, everyone, Vector::InvalidVector(), 0);
  EXPECT_EQ(friends, (CharacterCollection::CharacterList{self, outsider}));

  SkillActionDefinition single;
  single.TargetType = TargetType::Enemy;
  single.RangeType = RangeType::Melee;  // footprint + 0.5
  // With no current target given, the step has to find one itself and returns it as a list of one.
  auto hit = dungeon->Characters.GetTargetsForSkillAction(*self, nullptr, single, Vector::InvalidVector(), 0);
  EXPECT_EQ(hit, (CharacterCollection::CharacterList{other}));
}

}  // namespace
}  // namespace Orrindel::Common
