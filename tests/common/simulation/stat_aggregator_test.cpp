/*
 * Checks how modifiers become a stat's value: fixed amounts are summed, multipliers are summed
 * apart and scale that sum, and a rule in the tuning supplies defaults and limits. The fixture
 * installs a small tuning with rules for two stats before each test and takes it away afterwards,
 * so a stat without a rule can be tried beside them.
 */
#include <gtest/gtest.h>

#include "common/data/tuning.h"
#include "common/simulation/stat_aggregator.h"
#include "common/simulation/stat_range.h"

namespace Orrindel::Common {
namespace {

class StatAggregatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tuning::SetCurrentTuning(Tuning::Parse(R"({
      "Curves": {"linear": {"Values": [0, 0.5, 1]}},
      "Stat Rules": {
        "Damage": {"DefaultValue": 10, "DefaultMultiplier": 1, "MultiplierLimit": {"Min": 0.5, "Max": 2}},
        "BlockChance": {"DefaultValue": 1}
      }
    })"));
  }
  void TearDown() override { Tuning::SetCurrentTuning(nullptr); }

  // Wraps a single modifier of kind M in a vector, since Add and Remove take lists.
  template <class M>
  static std::vector<std::shared_ptr<M>> One(Stat stat, double value) {
    return {std::make_shared<M>(stat, value)};
  }
};

TEST_F(StatAggregatorTest, WithoutRuleFixedAmountsAddAndMultipliersScale) {
  StatAggregator stats;
  EXPECT_EQ(stats.Get(Stat::Health), 0);
  stats.Add(One<StatFixed>(Stat::Health, 100));
  stats.Add(One<StatMultiplier>(Stat::Health, 0.5));
  // Without a rule the multiplier starts from 1: 100 x (1 + 0.5).
  EXPECT_EQ(stats.Get(Stat::Health), 150);
}

TEST_F(StatAggregatorTest, RuleGivesDefaultsAndClampsTheSummedMultiplier) {
  StatAggregator stats;
  EXPECT_EQ(stats.Get(Stat::Damage), 10);
  stats.Add(One<StatFixed>(Stat::Damage, 5));
  stats.Add(One<StatMultiplier>(Stat::Damage, 3));
  EXPECT_EQ(stats.Get(Stat::Damage), 30);  // (10 + 5) x clamp(1 + 3 to 2)
  // A rule without DefaultMultiplier zeroes the stat until multipliers lift it.
  EXPECT_EQ(stats.Get(Stat::BlockChance), 0);
  stats.Add(One<StatMultiplier>(Stat::BlockChance, 0.25));
  EXPECT_EQ(stats.Get(Stat::BlockChance), 0.25);
}

TEST_F(StatAggregatorTest, ModifiersAreCountedPerAdditionAndRemovedByValue) {
  StatAggregator stats;
  auto same = One<StatFixed>(Stat::Health, 40);
  stats.Add(same);
  // Adding the same object again counts again, so 40 becomes 80.
  stats.Add(same);
  EXPECT_EQ(stats.Get(Stat::Health), 80);
  stats.Remove(One<StatFixed>(Stat::Health, 40));  // another object, equal by value
  EXPECT_EQ(stats.Get(Stat::Health), 40);
  stats.Remove(One<StatMultiplier>(Stat::Health, 40));  // another kind: nothing
  EXPECT_EQ(stats.Get(Stat::Health), 40);
  EXPECT_EQ(stats.GetStatModifiers().size(), 1u);
}

TEST_F(StatAggregatorTest, AttackRateAndRating) {
  StatAggregator stats;
  // With no attack speed both results are 0, although the rating divides by the rate.
  EXPECT_EQ(stats.AttackRate(), 0);
  EXPECT_EQ(stats.AttackRating(), 0);
  stats.Add(One<StatFixed>(Stat::AttackSpeed, 200));
  stats.Add(One<StatFixed>(Stat::CriticalHitChance, 50));
  EXPECT_EQ(stats.AttackRate(), 0.5);
  // Here 10 is the default Damage from the rule and 1.5 is 1 + 50 / 100 from the critical chance;
  // dividing by the rate gives 30.
  EXPECT_EQ(stats.AttackRating(), 10 * 1.5 / 0.5);
}

TEST_F(StatAggregatorTest, StatRangeGivesAFixedModifierAtALevel) {
  auto range = FromJsonText<StatRange>(R"({"Stat": "Health", "Min": 10, "Max": 20, "curve": "linear"})");
  // Levels count from 1, so level 2 reads the curve's second value, 0.5: 10 + 0.5 x (20 - 10) =
  // 15.
  auto modifier = range.ModifierForLevel(2);
  EXPECT_EQ(modifier->Stat(), Stat::Health);
  EXPECT_EQ(modifier->Value(), 15);
  EXPECT_TRUE(modifier->IsFixed());
}

}  // namespace
}  // namespace Orrindel::Common
