/*
 * Checks a range that includes both ends, with its clamping, nesting, NaN order and JSON keys, and
 * then the weighted random pick. The pick is tested by seeding the shared generator and comparing
 * the counts of many draws with the weights.
 */
#include "common/foundation/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "common/foundation/weighted_list.h"

namespace Orrindel::Common {
namespace {

TEST(Range, IsClosedAndClampsMinFirst) {
  Range<int> r(1, 3);
  for (int v : {1, 2, 3}) EXPECT_TRUE(r.ContainsValue(v)) << v;
  for (int v : {0, 4}) EXPECT_FALSE(r.ContainsValue(v)) << v;
  EXPECT_EQ(r.Clamp(5), 3);
  EXPECT_EQ(r.Clamp(-1), 1);
  EXPECT_TRUE(Range<int>(2, 2).ContainsValue(2));
  EXPECT_EQ(r.ToString(), "[1 - 3]");
  EXPECT_EQ(Range<double>(0.5, 2).ToString(), "[0.5 - 2]");

  Range<int> inverted(5, 1);  // not valid: below Min gives Min, everything else Max
  EXPECT_FALSE(inverted.IsValid());
  // Clamp tests Min first: 3 is below 5 and gives 5, while 6 is not below 5 but is above 1 and
  // gives 1.
  EXPECT_EQ(inverted.Clamp(3), 5);
  EXPECT_EQ(inverted.Clamp(6), 1);
  EXPECT_FALSE(inverted.ContainsValue(3));
}

TEST(Range, OrdersNaNBelowEveryNumber) {
  Range<double> unit(0, 1);
  EXPECT_EQ(unit.Clamp(NAN), 0);
  EXPECT_FALSE(unit.ContainsValue(NAN));
  // NaN as Min sorts below 0.5, so the value is inside. With the built-in operators any comparison
  // with NaN is false and this would fail.
  EXPECT_TRUE(Range<double>(NAN, 1).ContainsValue(0.5));
}

TEST(Range, NestingNeedsBothRangesValid) {
  Range<int> outer(0, 10), inner(2, 5), invalid(6, 4);
  EXPECT_TRUE(inner.IsInsideRange(outer));
  EXPECT_TRUE(outer.ContainsRange(inner));
  EXPECT_FALSE(outer.ContainsRange(invalid));  // its ends would fit
  EXPECT_FALSE(invalid.IsInsideRange(outer));
  EXPECT_FALSE(inner.ContainsRange(outer));
}

TEST(Range, ReadsItsKeysAndTheQuestRangeItsLowerCaseOnes) {
  auto r = FromJsonText<Range<double>>(R"({"Min": 1.5, "Max": 2})");
  EXPECT_EQ(r.Min, 1.5);
  EXPECT_EQ(r.Max, 2);
  EXPECT_EQ(ToJson(FromJsonText<IntRange>(R"({"min": 1, "max": 9})")).Dump(), R"({"min":1,"max":9})");
}

TEST(WeightedList, DrawsInProportionToWeight) {
  RandomUtils::Seed(5);
  struct Case {
    const char* json;
    std::map<std::optional<std::string>, int> expected;  // outcome -> possible draws out of the total
  };
  const Case cases[] = {
      {R"([{"Id": "a", "Weight": 1}, {"Id": "b", "Weight": 3}])", {{"a", 1}, {"b", 3}}},
      {R"([{"Id": "a", "Weight": 0}, {"Id": "b", "Weight": 5}])", {{"b", 5}}},
      {R"([{"Id": "a", "Weight": 0}, {"Id": "b", "Weight": 0}])", {{std::nullopt, 1}}},
      {R"([])", {{std::nullopt, 1}}},
  };
  for (const Case& c : cases) {
    auto list = FromJsonText<WeightedList<std::string>>(c.json);
    std::map<std::optional<std::string>, int> counts;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++counts[list.GetRandomValue()];
    int total = 0;
    for (const auto& [id, weight] : c.expected) total += weight;
    // Equal sizes mean that no unexpected outcome was drawn, such as an item of weight 0. An
    // outcome of nullopt stands for a draw that found nothing.
    ASSERT_EQ(counts.size(), c.expected.size()) << c.json;
    // With weights 1 and 3 the 4000 draws should split into about 1000 and 3000, and each count
    // may be off by 200.
    for (const auto& [id, weight] : c.expected)
      EXPECT_NEAR(counts[id], double(kDraws) * weight / total, kDraws / 20.0) << c.json << " " << id.value_or("null");
  }
  // A negative weight is accepted while reading and fails at the first draw.
  auto negative = FromJsonText<WeightedList<std::string>>(R"([{"Id": "a", "Weight": -2}])");
  EXPECT_THROW(negative.GetRandomValue(), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Orrindel::Common
