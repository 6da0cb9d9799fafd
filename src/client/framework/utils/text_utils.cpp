/*
 * Turns numbers, names and times into the texts that labels show, many of them with size or colour
 * tags. Whole-number texts go through one FormatNumber pattern, and player and guild names through
 * FormattedName, which escapes them before it adds any tags. The relative dates split the work:
 * ElapsedSince picks the unit and the remainder, and the two public methods only word its result,
 * so both change unit at the same moment. No state is kept between calls, but the countdown and
 * the relative dates read the UTC clock, so the same argument gives another text later.
 */
#include "client/framework/utils/text_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

std::string NumberExtensions::ToUIString(long long value) { return FormatNumber(value, "N0"); }
std::string NumberExtensions::ToUIString(double value) { return FormatNumber(value, "N0"); }

bool StringExtensions::IsNullOrWhiteSpace(const std::string* text) { return !text || IsNullOrWhiteSpace(*text); }
bool StringExtensions::IsNullOrWhiteSpace(std::string_view text) { return TrimUnicode(text).empty(); }

std::string UIUtils::FormattedTextColor3States(std::string_view text, int value, int other) {
  // Green above `other`, red below it and untagged when equal: 5 against 3 is green, 3 against 3
  // stays plain.
  const char* format = value > other   ? IncreasedOrActiveTextFormat
                       : value < other ? DecreasedOrDisabledTextFormat
                                       : NormalTextFormat;
  return fmt::format(fmt::runtime(format), text);
}

std::string UIUtils::FormattedTextColor2States(std::string_view text, int value, int other) {
  // Equal counts as increased here: 3 against 3 is green, where the three-state version leaves it
  // plain.
  return fmt::format(fmt::runtime(value < other ? DecreasedOrDisabledTextFormat : IncreasedOrActiveTextFormat), text);
}

std::string UIUtils::FormattedTimeSpan(DateTime start, DateTime end) {
  if (start > end) return "0:00:00";
  TimeSpan span = end - start;
  // The two largest units are shown and the rest is cut off, not rounded: 1 day, 5 hours and 59
  // minutes reads "1d 5h", and 2 hours, 5 minutes and 50 seconds reads "2h 05m".
  if (span.Days() >= 1) return fmt::format("{0}<size=-4>d</size> {1}<size=-4>h</size>", span.Days(), span.Hours());
  if (span.Hours() >= 1)
    return fmt::format("{0}<size=-4>h</size> {1:02}<size=-4>m</size>", span.Hours(), span.Minutes());
  return fmt::format("{0:02}<size=-4>m</size> {1:02}<size=-4>s</size>", span.Minutes(), span.Seconds());
}

// Only exactly 1 takes the singular; 0 and negative numbers take the plural.
std::string UIUtils::Pluralize(int num, std::string_view singular, std::string_view plural) {
  return fmt::format("{0} {1}", NumberExtensions::ToUIString(static_cast<long long>(num)),
                     num == 1 ? singular : plural);
}

std::string UIUtils::FormattedName(std::string_view name, bool isBot) {
  // Names are chosen by other players: shown as written, never read as markup.
  std::string literal = Platform::Markup::Escape(name);
  // The tags are added after the escaping, which would otherwise turn them into visible text too.
  return isBot ? BotNameTagOpen + literal + BotNameTagClose : literal;
}

std::string UIUtils::GetFormattedPlayerName(const Common::Player& player) {
  return FormattedName(player.Name(), player.Platform == Common::Player::PlatformType::Bot);
}

std::string UIUtils::GetFormattedGuildName(const Common::Guild& guild) {
  return FormattedName(guild.Name, guild.IsSpecialBotGuild);
}

// Only the two placeholders change; other markup in the text stays active, unlike in a name that
// went through FormattedName. Null gives an empty text.
std::string UIUtils::GetFormattedVarnString(const std::string* text) {
  if (!text) return "";
  std::string out = *text;
  auto replaceAll = [&out](std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is never scanned again and the
    // loop ends whatever `to` contains.
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
      out.replace(at, from.size(), to);
  };
  replaceAll("<botname>", BotNameTagOpen);
  replaceAll("</botname>", BotNameTagClose);
  return out;
}

std::string TimeUtils::FormattedCountdown(DateTime date, int postfixPercent) {
  DateTime now = DateTime::UtcNow();
  auto format = fmt::runtime(CountdownStringFormat);
  // A date that has passed stays at zero instead of counting on below it.
  if (now > date) return fmt::format(format, 0, 0, 0, postfixPercent);
  TimeSpan left = date - now;
  // Taken from the ticks because Hours() starts again at 0 with each day: with 1 day, 2 hours and
  // 5 minutes left this gives 26, and the text reads 26H 5M.
  long long hours = left.Ticks() / TimeSpan::kTicksPerHour;
  return fmt::format(format, hours, left.Minutes(), left.Seconds(), postfixPercent);
}

namespace {

// How long ago a UTC time was, in the one unit that both wordings name: the largest that is at least 1, with
// the remainder in the next smaller unit (days after weeks, hours after days, minutes after hours). One whole
// minute or less, and any time in the future, is "just now".
struct Elapsed {
  enum class Unit { JustNow, Years, Weeks, Days, Hours, Minutes };
  Unit In = Unit::JustNow;
  long long Count = 0;
  long long Remainder = 0;
};

Elapsed ElapsedSince(DateTime utcDate) {
  using Unit = Elapsed::Unit;
  TimeSpan span = DateTime::UtcNow() - utcDate;
  // Days, then hours and minutes as running totals rather than parts of the span: 2 days and 3
  // hours give h = 51. A time in the future makes m zero or negative, so the test for "just now"
  // catches it too.
  long long d = span.Days();
  long long h = d * 24 + span.Hours();
  long long m = h * 60 + span.Minutes();
  if (m <= 1) return {};
  // Units are tried from the largest down, and the first to reach 1 wins, so the order matters. A
  // year is a flat 365 days and drops its remainder: 400 days is 1 year, while 364 days is 52
  // weeks.
  auto years = static_cast<long long>(std::floor(span.TotalDays() / 365));
  if (years >= 1) return {Unit::Years, years, 0};
  auto weeks = static_cast<long long>(std::floor(span.TotalDays() / 7));
  // 17 days give 2 weeks and a remainder of 17 - 14 = 3 days.
  if (weeks >= 1) return {Unit::Weeks, weeks, d - 7 * weeks};
  if (d >= 1) return {Unit::Days, d, span.Hours()};
  if (h >= 1) return {Unit::Hours, h, span.Minutes()};
  return {Unit::Minutes, m, 0};
}

// "s" for two or more.
const char* PluralS(long long n) { return n >= 2 ? "s" : ""; }

}  // namespace

std::string TimeUtils::RelativeUTCDate(DateTime utcDate) {
  using Unit = Elapsed::Unit;
  if (IsUnknownTime(utcDate)) return "";
  Elapsed e = ElapsedSince(utcDate);
  // The leading space belongs to the remainder's text, so both vanish together: 17 days read "2 wk
  // 3 d ago", 14 days "2 wk ago".
  auto rest = [&e](const char* format) {
    return e.Remainder > 0 ? fmt::format(fmt::runtime(format), e.Remainder) : "";
  };
  switch (e.In) {
    case Unit::JustNow: return "Just Now";
    case Unit::Years: return fmt::format("{0} yr ago", e.Count);
    case Unit::Weeks: return fmt::format("{0} wk{1} ago", e.Count, rest(" {0} d"));
    case Unit::Days: return fmt::format("{0} d{1} ago", e.Count, rest(" {0} hr"));
    case Unit::Hours: return fmt::format("{0} hr{1} ago", e.Count, rest(" {0} min"));
    case Unit::Minutes: break;
  }
  return fmt::format("{0} min ago", e.Count);
}

std::string TimeUtils::OldRelativeUTCDate(DateTime utcDate) {
  using Unit = Elapsed::Unit;
  if (IsUnknownTime(utcDate)) return "";
  Elapsed e = ElapsedSince(utcDate);
  // The comma comes with the remainder, which has its own plural: 25 hours read "1 day, 1 hour
  // ago", 24 hours "1 day ago".
  auto rest = [&e](const char* unit) {
    return e.Remainder > 0 ? fmt::format(", {0} {1}{2}", e.Remainder, unit, PluralS(e.Remainder)) : "";
  };
  switch (e.In) {
    case Unit::JustNow: return "Just Now";
    case Unit::Years: return fmt::format("{0} year{1} ago", e.Count, PluralS(e.Count));
    case Unit::Weeks: return fmt::format("{0} week{1}{2} ago", e.Count, PluralS(e.Count), rest("day"));
    case Unit::Days: return fmt::format("{0} day{1}{2} ago", e.Count, PluralS(e.Count), rest("hour"));
    case Unit::Hours: return fmt::format("{0} hour{1}{2} ago", e.Count, PluralS(e.Count), rest("minute"));
    case Unit::Minutes: break;
  }
  // Needs no singular, as ElapsedSince reports minutes only from 2 up.
  return fmt::format("{0} minutes ago", e.Count);
}

}  // namespace Orrindel::Client
