/*
 * Converts doubles, floats and integers to text and back. The default form takes the shortest
 * digits that round-trip and places the point or exponent itself, while the standard and custom
 * formats cut a long decimal expansion at the wanted place and round it digit by digit.
 * FormatNumber picks the route, and its integer overload passes formats it does not handle itself
 * on to the double one. The format route works on magnitudes and adds the sign last, once it is
 * known whether any digit other than zero is left.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "base/error.h"

namespace Orrindel {
namespace {

constexpr int kMaxFixedDigits = 15;  // the default text switches to an exponent at 1E+15

// Shortest round-trip digits and decimal exponent: value = 0.d1d2d3... x 10^(exponent + 1).
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

// A template, so that a float is shortened as a float: 0.1f gives the single digit 1 with exponent
// -1, while the same value widened to double would need 0.10000000149011612.
template <class F>
ShortestDigits Shortest(F value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  ShortestDigits out;
  auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') out.digits += c;
  out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

template <class F>
std::string ShortestText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero is told apart by its sign bit, since value < 0 is false for it.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::string sign = value < 0 ? "-" : "";
  ShortestDigits s = Shortest(std::abs(value));
  int digitCount = static_cast<int>(s.digits.size());
  // Exponents -4 to 14 are written in full: 0.0001 stays as it is and 0.00001 becomes 1E-05.
  if (s.exponent < -4 || s.exponent >= kMaxFixedDigits) {
    std::string text = sign + s.digits.substr(0, 1);
    if (digitCount > 1) text += "." + s.digits.substr(1);
    return text + fmt::format("E{}{:02}", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
  }
  // 0.00012 has digits 12 and exponent -4, so three zeros go between the point and the digits.
  if (s.exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-s.exponent - 1), '0') + s.digits;
  // All digits lie before the point: 1200 has digits 12 and exponent 3, so two zeros are appended.
  if (digitCount <= s.exponent + 1)
    return sign + s.digits + std::string(static_cast<size_t>(s.exponent + 1 - digitCount), '0');
  size_t integerDigits = static_cast<size_t>(s.exponent) + 1;  // the exponent is not negative here
  return sign + s.digits.substr(0, integerDigits) + "." + s.digits.substr(integerDigits);
}

// Fixed digits of |value| with `decimals` places, halves rounded away from zero as the game's texts do.
// Returns the integer digits and the fraction digits.
std::pair<std::string, std::string> FixedDigits(double magnitude, int decimals) {
  // The extra places show what really follows the cut, so the first dropped digit decides
  // correctly: 1.005 is stored slightly below its written value and gives 1.00 at two places,
  // while 0.125 is exact and gives 0.13. They also ensure that the text has a point even when no
  // decimals are wanted.
  constexpr int kGuardDigits = 40;
  std::string text = fmt::format("{:.{}f}", magnitude, decimals + kGuardDigits);
  auto point = text.find('.');
  std::string integer = text.substr(0, point);
  std::string fraction = text.substr(point + 1, static_cast<size_t>(decimals));
  bool roundUp = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
  if (roundUp) {
    // The carry runs through both parts as one string. For 9.99 at one place, 99 turns into 00,
    // the loop runs off the front and a 1 is inserted, giving 100. Splitting from the right then
    // yields 10 and 0, although the integer part has grown.
    std::string all = integer + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[static_cast<size_t>(i)] == '9') {
        all[static_cast<size_t>(i)] = '0';
      } else {
        ++all[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) all.insert(all.begin(), '1');
    integer = all.substr(0, all.size() - static_cast<size_t>(decimals));
    fraction = all.substr(all.size() - static_cast<size_t>(decimals));
  }
  return {integer, fraction};
}

// Expects bare digits without a sign, and counts from the right: 1234567 becomes 1,234,567.
std::string Group(std::string_view integer) {
  std::string out;
  int count = 0;
  for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return out;
}

// Keeps a minus sign off a value that was rounded away: -0.001 at two places is 0.00. Empty parts
// count as zero too.
bool IsZeroText(std::string_view integer, std::string_view fraction) {
  return integer.find_first_not_of('0') == std::string_view::npos &&
         fraction.find_first_not_of('0') == std::string_view::npos;
}

std::string Fixed(double value, int decimals, bool grouped, std::string_view suffix = {}) {
  auto [integer, fraction] = FixedDigits(std::abs(value), decimals);
  std::string text = grouped ? Group(integer) : integer;
  if (decimals > 0) text += "." + fraction;
  bool negative = std::signbit(value) && !IsZeroText(integer, fraction);
  return (negative ? "-" : "") + text + std::string(suffix);
}

// Custom patterns: optional literal prefix, placeholders, optional literal suffix.
std::string Custom(double value, std::string_view format) {
  auto first = format.find_first_of("0#");
  if (first == std::string_view::npos) throw FormatError(fmt::format("Format '{}' is not supported.", format));
  auto last = format.find_last_of("0#");
  std::string_view prefix = format.substr(0, first);
  std::string_view body = format.substr(first, last - first + 1);
  std::string_view suffix = format.substr(last + 1);
  // A percent sign in the literal text scales the value and is still printed: 0.25 with "0%" gives
  // 25%. This must precede the rounding below.
  if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos) value *= 100;

  auto point = body.find('.');
  std::string_view integerPart = body.substr(0, point);
  std::string_view fractionPart = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  // Only the presence of a comma matters, not its position: groups are of three digits.
  bool grouped = integerPart.find(',') != std::string_view::npos;
  // Each '0' demands a digit and each '#' permits one. Thus "0.##" rounds 1.5 to 1.50 and then
  // drops the optional zero, and "00" pads 7 to 07.
  int minInteger = static_cast<int>(std::count(integerPart.begin(), integerPart.end(), '0'));
  int minFraction = static_cast<int>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
  int maxFraction = minFraction + static_cast<int>(std::count(fractionPart.begin(), fractionPart.end(), '#'));

  auto [integer, fraction] = FixedDigits(std::abs(value), maxFraction);
  while (static_cast<int>(fraction.size()) > minFraction && !fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  // For an all-zero integer part the search returns npos, which min clamps to the length, so
  // everything is erased. With "#,#" a value of 0 therefore prints as empty text.
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  while (static_cast<int>(integer.size()) < minInteger) integer.insert(integer.begin(), '0');

  std::string text = grouped ? Group(integer) : integer;
  if (!fraction.empty()) text += "." + fraction;
  bool negative = std::signbit(value) && !IsZeroText(integer, fraction);
  return std::string(prefix) + (negative ? "-" : "") + text + std::string(suffix);
}

}  // namespace

std::string DoubleToText(double value) { return ShortestText(value); }
std::string FloatToText(float value) { return ShortestText(value); }

std::string FormatNumber(double value, std::string_view format) {
  if (format.empty() || format == "G" || format == "R") return DoubleToText(value);
  char kind = format[0];
  std::string_view precisionText = format.substr(1);
  // Standard means one of these letters followed by nothing but digits. "00" also has a numeric
  // tail, but its first character is no such letter, so it is a custom pattern.
  bool standard = precisionText.find_first_not_of("0123456789") == std::string_view::npos &&
                  std::string_view("NnFfPpDd").find(kind) != std::string_view::npos;
  if (!standard) return Custom(value, format);
  // -1 marks a missing precision, which the cases below turn into two places; an explicit 0, as in
  // "N0", stays 0.
  int precision = precisionText.empty() ? -1 : std::atoi(std::string(precisionText).c_str());
  // These must return before Fixed, whose digit code relies on finding a decimal point in the
  // text.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  switch (kind) {
    case 'N':
    case 'n': return Fixed(value, precision < 0 ? 2 : precision, true);
    case 'F':
    case 'f': return Fixed(value, precision < 0 ? 2 : precision, false);
    case 'P':
    case 'p': return Fixed(value * 100, precision < 0 ? 2 : precision, true, "%");
    default: throw FormatError(fmt::format("Format '{}' needs an integer value.", format));
  }
}

std::string FormatNumber(long long value, std::string_view format) {
  if (!format.empty() && (format[0] == 'D' || format[0] == 'd')) {
    int width = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str()) : 0;
    // Negating as unsigned keeps the lowest long long from overflowing. The width counts digits
    // only, so -5 with "D3" gives -005.
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : value);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
    return (value < 0 ? "-" : "") + digits;
  }
  if (format.empty() || format == "G") return std::to_string(value);
  // From here the value is a double, which holds every whole number exactly only up to 2^53.
  return FormatNumber(static_cast<double>(value), format);
}

// from_chars takes a leading minus but no plus, hence the strip. The end pointer check rejects
// trailing text, yet "12a" has by then stored 12, so callers must not rely on `value` after false.
bool TryParseInt(std::string_view text, long long& value) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty();
}

bool TryParseDouble(std::string_view text, double& value) {
  // The three names that DoubleToText writes for values that are not finite are matched exactly,
  // so its output reads back.
  if (text == "NaN") return value = std::numeric_limits<double>::quiet_NaN(), true;
  if (text == "Infinity") return value = std::numeric_limits<double>::infinity(), true;
  if (text == "-Infinity") return value = -std::numeric_limits<double>::infinity(), true;
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty();
}

}  // namespace Orrindel
