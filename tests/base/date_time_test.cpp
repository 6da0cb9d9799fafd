/*
 * Checks calendar parts, tick counts, Unix seconds and ISO 8601 text against each other, then
 * swaps the process-wide clock source and puts it back.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace Orrindel {
namespace {

TEST(DateTime, TicksCountFromYearOne) {
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  DateTime d = DateTime::FromParts(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  // A tick is 100 nanoseconds, so a millisecond holds 10000 of them and 9999 more reach the last
  // representable tick.
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::kMaxTicks);
  EXPECT_THROW(DateTime::FromParts(2023, 2, 29), ArgumentOutOfRangeError);
}

TEST(DateTime, UnixSecondsTruncateTowardZero) {
  DateTime epoch = DateTime::FromUnixSeconds(0);
  EXPECT_EQ(epoch.ToUnixSeconds(), 0);
  EXPECT_EQ((epoch - TimeSpan::FromSeconds(0.5)).ToUnixSeconds(), 0);
  // Rounding down would give -2 here, and -1 for the half second above.
  EXPECT_EQ((epoch - TimeSpan::FromSeconds(1.5)).ToUnixSeconds(), -1);
}

TEST(DateTime, Iso8601RoundTrips) {
  // An offset is converted to UTC, so 10:30+02:00 is written as 08:30Z. Text without a zone stays
  // without one, and trailing zeros of a fraction are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-29T08:30:00Z", "2026-12-29T08:30:00Z"},
      {"2026-12-29T08:30:00.1234567Z", "2026-12-29T08:30:00.1234567Z"},
      {"2026-12-29T08:30:00.500Z", "2026-12-29T08:30:00.5Z"},
      {"2026-12-29T10:30:00+02:00", "2026-12-29T08:30:00Z"},
      {"2026-12-29T08:30:00", "2026-12-29T08:30:00"},
      {"2026-12-29", "2026-12-29T00:00:00"},
  };
  for (auto [text, written] : cases) {
    auto parsed = DateTime::ParseIso8601(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->ToIso8601(), written);
  }
  for (const char* bad : {"", "2026-13-01", "2026-02-30T00:00:00Z", "yesterday", "2026-12-29T08:30:00Zx"})
    EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
}

TEST(DateTime, ClockCanBeSetByTests) {
  DateTime fixed = DateTime::FromParts(2030, 1, 2);
  Clock::SetSource([fixed] { return fixed; });
  EXPECT_EQ(DateTime::UtcNow(), fixed);
  // Restores the real clock; without this, later tests in the same process would still see 2030.
  Clock::SetSource(nullptr);
  EXPECT_NE(DateTime::UtcNow(), fixed);
}

}  // namespace
}  // namespace Orrindel
