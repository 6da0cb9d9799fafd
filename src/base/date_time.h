// Dates and durations as 64-bit counts of 100 ns ticks, dates counted from 0001-01-01. Zero ticks means "not
// set". Server times are UTC; a local time appears only where a text is shown to the player. The clock behind
// UtcNow() can be replaced by tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orrindel {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  // The whole components of the span, as a clock shows them.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }

 private:
  int64_t ticks = 0;
};

class DateTime {
 public:
  enum class Kind : uint8_t { Unspecified, Utc, Local };

  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Utc) : ticks(ticks), kind(kind) {}
  // Throws ArgumentOutOfRangeError for a date that does not exist.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0, Kind kind = Kind::Utc);

  static DateTime UtcNow();
  static DateTime Now();  // local time

  constexpr int64_t Ticks() const { return ticks; }
  constexpr Kind GetKind() const { return kind; }
  constexpr bool IsSet() const { return ticks != 0; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks / TimeSpan::kTicksPerSecond % 60); }
  int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }  // 0 is Sunday
  DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::kTicksPerDay, kind); }

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Seconds since 1970-01-01, truncated toward zero; the time is taken as it is.
  int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
  static DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, Kind::Utc);
  }

  // ISO 8601 with up to seven fraction digits and trailing zeros dropped: "2026-12-29T08:30:00.25Z". A UTC time
  // ends in "Z", a local one in its offset, an unspecified one in nothing.
  std::string ToIso8601() const;
  // Reads ISO 8601 dates with or without time, fraction and zone. A zone gives a UTC time; none gives an
  // unspecified one. Returns nothing for text that is not such a date.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  // Comparisons look at the ticks alone, as the server's records do.
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
  DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks(), kind); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }

 private:
  int64_t ticks = 0;
  Kind kind = Kind::Utc;
};

// Where UtcNow() comes from. Tests install a fixed or stepped clock; the default reads the system clock.
namespace Clock {
using Source = std::function<DateTime()>;
void SetSource(Source source);  // an empty source restores the system clock
DateTime SystemUtcNow();
}  // namespace Clock

}  // namespace Orrindel
