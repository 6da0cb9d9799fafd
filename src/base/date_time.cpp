/*
 * Converts between tick counts and calendar dates, local time and ISO 8601 text, and supplies the
 * current time. Calendar fields are recomputed from the ticks on each call, using the proleptic
 * Gregorian calendar. Parsing goes through FromParts, which does the range checks, while
 * formatting goes through CivilFromTicks. The only shared state is the replaceable clock source,
 * which is read and written under one mutex.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "base/error.h"

namespace Orrindel {
namespace {

// Entry m - 1 holds the days before month m, so neighbouring entries differ by a month's length.
// The thirteenth entry makes that work for December.
constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Day 0 is 0001-01-01. For 2024-03-01, 2023 full years give 738395 + 505 - 20 + 5 = 738885 days,
// and 60 more for January and February make 738945. The month must already be valid, as it indexes
// the table.
int64_t DaysFromYearOne(int year, int month, int day) {
  const int* daysToMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + daysToMonth[month - 1] + day - 1;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromTicks(int64_t ticks) {
  // Walk 400-, 100-, 4- and 1-year cycles from year 1.
  int64_t n = ticks / TimeSpan::kTicksPerDay;
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  // The last day of a 400-year cycle, n = 146096, divides to 4 centuries; the cap keeps it in the
  // fourth century, as 31 December of year 400, not in a fifth.
  int64_t y100 = std::min<int64_t>(n / 36524, 3);
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  // The same cap for the leap day that ends a 4-year cycle: 1460 / 365 is 4, yet the day belongs
  // to the fourth year.
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* daysToMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // With n = 59 in a leap year the loop stops at month 2, since 59 < 60, and the day is 59 - 31 +
  // 1 = 29 February.
  int month = 1;
  while (n >= daysToMonth[month]) ++month;
  return {year, month, static_cast<int>(n - daysToMonth[month - 1] + 1)};
}

std::mutex& ClockMutex() {
  static std::mutex mutex;
  return mutex;
}
// Touch this only while holding ClockMutex.
Clock::Source& ClockSource() {
  static Clock::Source source;
  return source;
}

// Expects UTC ticks, because the offset depends on the instant: daylight saving can change it
// within a day.
int64_t LocalOffsetTicks(int64_t utcTicks) {
  std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return TimeSpan(static_cast<int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond))));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             Kind kind) {
  // The month is checked before it indexes the table that limits the day. Second 60 is refused, so
  // leap seconds cannot be represented.
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw ArgumentOutOfRangeError("year or month");
  const int* daysToMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > daysToMonth[month] - daysToMonth[month - 1]) throw ArgumentOutOfRangeError("day");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw ArgumentOutOfRangeError("time");
  int64_t ticks = DaysFromYearOne(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                  minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                  millisecond * TimeSpan::kTicksPerMillisecond;
  return DateTime(ticks, kind);
}

int DateTime::Year() const { return CivilFromTicks(ticks).year; }
int DateTime::Month() const { return CivilFromTicks(ticks).month; }
int DateTime::Day() const { return CivilFromTicks(ticks).day; }

DateTime Clock::SystemUtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
  return DateTime(DateTime::kUnixEpochTicks + ticks, DateTime::Kind::Utc);
}

void Clock::SetSource(Source source) {
  std::lock_guard lock(ClockMutex());
  ClockSource() = std::move(source);
}

// The source is copied under the lock but called after its release, so a source may itself call
// SetSource or UtcNow without deadlocking.
DateTime DateTime::UtcNow() {
  Clock::Source source;
  {
    std::lock_guard lock(ClockMutex());
    source = ClockSource();
  }
  return source ? source() : Clock::SystemUtcNow();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// An unspecified time is taken as UTC here, but as local in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
  if (kind == Kind::Local) return *this;
  return DateTime(ticks + LocalOffsetTicks(ticks), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == Kind::Utc) return *this;
  // The offset lookup needs UTC, which is not known yet, so a first guess is refined. Where clocks
  // go from +1 to +2 at 01:00 UTC, local 01:30 that day first finds +2, giving 23:30 the day
  // before; the lookup there finds +1, and the result is 00:30 UTC.
  return DateTime(ticks - LocalOffsetTicks(ticks - LocalOffsetTicks(ticks)), Kind::Utc);
}

std::string DateTime::ToIso8601() const {
  Civil c = CivilFromTicks(ticks);
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
  int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
  if (fraction != 0) {
    // Padding to seven digits keeps leading zeros: 500,000 ticks become "0500000", then ".05".
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  if (kind == Kind::Utc) {
    text += 'Z';
  } else if (kind == Kind::Local) {
    int64_t offsetMinutes = LocalOffsetTicks(ToUniversalTime().ticks) / TimeSpan::kTicksPerMinute;
    // The sign is written apart from the magnitude, so -210 minutes print as -03:30 and -30 keeps
    // its minus as -00:30.
    text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                        std::abs(offsetMinutes) % 60);
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  size_t pos = 0;
  auto number = [&](int digits, int& out) {
    if (pos + static_cast<size_t>(digits) > text.size()) return false;
    out = 0;
    for (int i = 0; i < digits; ++i) {
      char c = text[pos++];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  // Moves on only when the character matches, which lets the same helper test for optional parts.
  auto expect = [&](char c) { return pos < text.size() && text[pos] == c ? (++pos, true) : false; };

  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!number(4, year) || !expect('-') || !number(2, month) || !expect('-') || !number(2, day)) return std::nullopt;
  int64_t fractionTicks = 0;
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
    ++pos;
    if (!number(2, hour) || !expect(':') || !number(2, minute)) return std::nullopt;
    if (expect(':') && !number(2, second)) return std::nullopt;
    if (expect('.')) {
      // Each digit is worth a tenth of the one before: ".25" adds 2 × 1,000,000 and 5 × 100,000,
      // or 2,500,000 ticks.
      int64_t scale = TimeSpan::kTicksPerSecond;
      size_t start = pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        scale /= 10;
        fractionTicks += (text[pos] - '0') * scale;  // digits past the seventh add nothing
        ++pos;
      }
      if (pos == start) return std::nullopt;
    }
  }
  Kind kind = Kind::Unspecified;
  int64_t offsetTicks = 0;
  if (expect('Z')) {
    kind = Kind::Utc;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    int sign = text[pos++] == '-' ? -1 : 1;
    int offsetHours, offsetMinutes = 0;
    if (!number(2, offsetHours)) return std::nullopt;
    // The colon is optional and so are the minutes: +02, +0200 and +02:00 all read the same.
    expect(':');
    if (pos < text.size() && !number(2, offsetMinutes)) return std::nullopt;
    offsetTicks = sign * (offsetHours * TimeSpan::kTicksPerHour + offsetMinutes * TimeSpan::kTicksPerMinute);
    kind = Kind::Utc;
  }
  if (pos != text.size()) return std::nullopt;
  try {
    DateTime parsed = FromParts(year, month, day, hour, minute, second, 0, kind);
    // FromParts takes whole milliseconds, so finer fractions are added afterwards. Subtracting the
    // offset yields UTC: 12:00+02:00 becomes 10:00. A date such as 2023-02-29 throws above and
    // ends as no value.
    return DateTime(parsed.ticks + fractionTicks - offsetTicks, kind);
  } catch (const ArgumentOutOfRangeError&) {
    return std::nullopt;
  }
}

}  // namespace Orrindel
