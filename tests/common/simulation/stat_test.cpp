/*
 * Checks that stat modifiers can be read with the stat given by number or by name, that equality
 * covers the kind as well as stat and value, and that writing uses the number.
 */
#include <gtest/gtest.h>

#include "common/simulation/character_enums.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {
namespace {

TEST(StatModifierTest, ReadsStatByNumberOrNameAndComparesByValue) {
  auto fixed = FromJsonText<std::vector<std::shared_ptr<StatFixed>>>(R"([{"stat": 3, "value": 100},
                                                                          {"stat": "Damage", "value": 2.5}])");
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed[0]->Stat(), Stat::Health);
  EXPECT_EQ(fixed[1]->Stat(), Stat::Damage);
  EXPECT_TRUE(fixed[0]->IsFixed());
  // Dereferenced on purpose: comparing shared pointers would compare addresses, not values.
  EXPECT_TRUE(*fixed[0] == StatFixed(Stat::Health, 100));
  EXPECT_FALSE(StatFixed(Stat::Health, 100) == StatMultiplier(Stat::Health, 100));
  EXPECT_EQ(ToJson(StatMultiplier(Stat::HealthRegen, 0.5)).Dump(), R"({"stat":16,"value":0.5})");
  EXPECT_EQ(EnumFromText<ThreatPriority>("Highest"), ThreatPriority::Highest);
}

}  // namespace
}  // namespace Orrindel::Common
