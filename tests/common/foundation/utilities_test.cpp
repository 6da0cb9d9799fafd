/*
 * Checks the small shared helpers: random numbers and shuffles, float tolerance, Unix time,
 * null-tolerant collections, the update loop and an enum hasher. The random tests seed the shared
 * generator first, so their draws repeat from run to run. The update test changes the manager's
 * list from inside a tick, which works because a tick walks a copy of the list.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/foundation/collection_extensions.h"
#include "common/foundation/date_time_utils.h"
#include "common/foundation/fast_enum_comparer.h"
#include "common/foundation/math_utils.h"
#include "common/foundation/random_utils.h"
#include "common/foundation/update_manager.h"
#include "common/simulation/bounding_box.h"

namespace Orrindel::Common {
namespace {

TEST(RandomUtils, IntegerRangesExcludeTheirMaximum) {
  RandomUtils::Seed(7);
  // Equal bounds return that value although the maximum is otherwise excluded. Integer bounds in
  // the wrong order throw, while the reversed floating-point bounds below are accepted.
  EXPECT_EQ(RandomUtils::Range(5, 5), 5);
  EXPECT_THROW(RandomUtils::Range(3, 2), ArgumentOutOfRangeError);
  EXPECT_EQ(RandomUtils::Range(2.0, 2.0), 2.0);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(RandomUtils::Range(0, 1), 0);
    int r = RandomUtils::Range(-2, 2);
    EXPECT_TRUE(r >= -2 && r < 2) << r;
    seen.insert(r);
    double d = RandomUtils::Range(1.0, 3.0);
    EXPECT_TRUE(d >= 1.0 && d < 3.0) << d;
    double reversed = RandomUtils::Range(3.0, 1.0);
    // With reversed bounds the first argument can still be reached and the second cannot, so the
    // interval is open at 1 and closed at 3.
    EXPECT_TRUE(reversed > 1.0 && reversed <= 3.0) << reversed;
    EXPECT_LT(RandomUtils::GetInt(), 2147483647);
    EXPECT_GE(RandomUtils::GetInt(), 0);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

TEST(RandomUtils, RandomItemAndShuffleCoverEveryPositionAndKeepTheInput) {
  RandomUtils::Seed(11);
  EXPECT_EQ(RandomUtils::RandomItem(std::vector<std::shared_ptr<int>>{}), nullptr);
  // An empty list gives the type's zero value. For integers that cannot be told from a real item
  // of 0, so callers who care check the size first.
  EXPECT_EQ(RandomUtils::RandomItem(std::vector<int>{}), 0);
  EXPECT_EQ(RandomUtils::RandomItem(std::vector<int>{9}), 9);

  const std::vector<int> items{1, 2, 3};
  std::set<std::pair<size_t, int>> placed;  // (position, item)
  for (int i = 0; i < 300; ++i) {
    std::vector<int> shuffled = RandomUtils::Shuffle(items);
    // Comparing as multisets shows that the shuffle neither loses nor repeats an item, whatever
    // the order.
    ASSERT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), std::multiset<int>(items.begin(), items.end()));
    for (size_t p = 0; p < shuffled.size(); ++p) placed.insert({p, shuffled[p]});
  }
  EXPECT_EQ(placed.size(), 9u);  // every item reached every position, the last included
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(RandomUtils::Shuffle(std::vector<int>{}).empty());
}

TEST(RandomUtils, PointsNearACentreWrapOnlyPastTheMaximum) {
  RandomUtils::Seed(3);
  BoundingBox box(0, 0, 10, 4);
  for (int i = 0; i < 100; ++i) {
    Vector p = RandomUtils::RandomPointInBounds(box);
    EXPECT_TRUE(p.X >= 0 && p.X < 10 && p.Y >= 0 && p.Y < 4);
    // The centre is first clamped to (10, 4); a point past the maximum comes back by the box's size, and the
    // distance 1 never takes it below the minimum.
    Vector q = RandomUtils::RandomPointInBounds(box, Vector(50, 50), 1.0);
    // For example, an X of 10.6 comes back as 0.6.
    EXPECT_TRUE(q.X <= 10 && q.X >= 0 && q.Y <= 4 && q.Y >= -1) << q.X << "," << q.Y;
    // Near the minimum corner nothing wraps: a point below the minimum stays there.
    Vector r = RandomUtils::RandomPointInBounds(box, Vector(-5, -5), 1.0);
    // The centre is clamped to (0, 0), so the length of the vector is its distance from the
    // centre. It is exactly 1: points lie on the circle and not inside it.
    EXPECT_NEAR(std::hypot(r.X, r.Y), 1.0, 1e-9);
  }
}

TEST(MathUtils, ToleranceIsTheSinglePrecisionTenThousandth) {
  EXPECT_FALSE(MathUtils::Approximately(1.0, 1.0001));
  EXPECT_TRUE(MathUtils::Approximately(1.0, 1.00009));
  EXPECT_TRUE(MathUtils::Approximately(1.0f, 1.00009f));
  // The single-precision 0.0001 is slightly smaller than the double 0.0001, about 0.0000999999975,
  // so a difference of 0.0001 is already too large.
  EXPECT_FALSE(MathUtils::Approximately(0.0, 0.0001));
}

TEST(DateTimeUtils, UnixSecondsTruncateTowardZero) {
  const DateTime epoch = DateTime::FromParts(1970, 1, 1);
  EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(epoch), 0);
  EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(epoch - TimeSpan::FromSeconds(0.5)), 0);
  // Rounding down would give -2 here and -1 for the half second above; truncation gives -1 and 0.
  EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(epoch - TimeSpan::FromSeconds(1.5)), -1);
  // The result is in local time, so it is converted to UTC before the ticks are compared.
  // Otherwise the test would depend on the time zone of the machine.
  EXPECT_EQ(DateTimeUtils::FromUnixTimestamp(0).ToUniversalTime().Ticks(), epoch.Ticks());
  EXPECT_EQ(DateTimeUtils::FromUnixTimestamp(0).GetKind(), DateTime::Kind::Local);
}

TEST(CollectionExtensions, AreNullTolerant) {
  std::vector<std::shared_ptr<int>> list;
  ListExtensions::AddUnlessNull(list, std::shared_ptr<int>());
  ListExtensions::AddUnlessNull(list, std::make_shared<int>(1));
  ListExtensions::AddRangeUnlessNull(list, std::optional<std::vector<std::shared_ptr<int>>>());
  ListExtensions::AddRangeUnlessNull(list, std::optional<std::vector<std::shared_ptr<int>>>({nullptr}));
  ASSERT_EQ(list.size(), 2u);  // the null element inside a sequence is kept
  EXPECT_EQ(list[1], nullptr);

  OrderedMap<std::string, std::shared_ptr<int>> sheet;
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(sheet, "absent"), nullptr);
  // Looking up an absent key must not add it, as operator[] on a std::map would.
  EXPECT_FALSE(sheet.Contains("absent"));
  std::map<int, int> byNumber{{1, 5}};
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(byNumber, 1), 5);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(byNumber, 2), 0);

  EXPECT_THROW(ReferenceExtensions::ThrowIfNull(std::shared_ptr<int>(), "card"), ArgumentNullError);
  EXPECT_NO_THROW(ReferenceExtensions::ThrowIfNull(std::make_shared<int>(1)));
}

// Logs its name on each update and then runs the optional hook, through which a test can change
// the manager in the middle of a tick. It holds the log by reference, so the vector has to outlive
// it.
class Ticker : public IUpdateable {
 public:
  Ticker(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  std::function<void()> onUpdate;
  void Update(double) override {
    log.push_back(name);
    if (onUpdate) onUpdate();
  }
  UpdatePriority GetPriority() const override { return UpdatePriority::Normal; }

 private:
  std::vector<std::string>& log;
  std::string name;
};

TEST(UpdateManager, ATickWalksTheListAsItWasWhenTheTickBegan) {
  std::vector<std::string> log;
  UpdateManager manager;
  auto a = std::make_shared<Ticker>(log, "a");
  auto b = std::make_shared<Ticker>(log, "b");
  auto c = std::make_shared<Ticker>(log, "c");
  manager.AddUpdateable(a);
  manager.AddUpdateable(b);
  manager.AddUpdateable(a);  // twice: updated twice
  a->onUpdate = [&] {
    manager.RemoveUpdateable(b.get());
    b.reset();  // the snapshot keeps it alive for this tick
    manager.AddUpdateable(c);
    // The ticker is in the list twice and runs twice in this tick. Clearing the hook makes the
    // change happen once; otherwise c would be added a second time.
    a->onUpdate = nullptr;
  };
  manager.ExecuteUpdate(0.1);
  // b was removed during the tick but still runs, and c, added during it, waits for the next tick.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
  log.clear();
  manager.ExecuteUpdate(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "c"}));
  manager.RemoveUpdateable(c.get());
  manager.RemoveUpdateable(c.get());  // absent: nothing happens
  // The two entries of a are what remains, as duplicates count separately.
  EXPECT_EQ(manager.Count(), 2u);
}

// 200 does not fit a signed byte, where it would become -56, so this value reveals a conversion
// that extends the sign.
enum class Slot : uint8_t { None = 0, Head = 200 };

TEST(FastEnumIntEqualityComparer, UsesTheZeroExtendedInteger) {
  using Comparer = FastEnumIntEqualityComparer<Slot>;
  EXPECT_EQ(Comparer::ToInt(Slot::Head), 200);
  EXPECT_EQ(Comparer::GetHashCode(Slot::Head), 200);
  EXPECT_TRUE(Comparer::Equals(Slot::Head, static_cast<Slot>(200)));
  // The comparer is passed twice because it serves as both the hash function and the equality test
  // of the map.
  std::unordered_map<Slot, int, Comparer, Comparer> map{{Slot::Head, 1}};
  EXPECT_EQ(map.at(Slot::Head), 1);
}

}  // namespace
}  // namespace Orrindel::Common
