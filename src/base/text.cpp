/*
 * Two groups of stateless text helpers. The ASCII ones work byte by byte and leave bytes from 0x80
 * up alone, so UTF-8 sequences pass through them whole. The code point ones rely on utf8proc to
 * measure and decode sequences, and step over an ill-formed byte one at a time, so every loop
 * moves forward on any input. Those that decode and encode again, such as the Unicode trim, turn
 * ill-formed bytes into U+FFFD, while those that cut the original bytes keep them.
 */
#include "base/text.h"

#include <utf8proc.h>

#include <algorithm>

namespace Orrindel {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Length of the well-formed sequence at text[i], or 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t i) {
  utf8proc_int32_t codePoint;
  auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                 static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
  // utf8proc reports an ill-formed sequence as a negative length, which must not reach the
  // unsigned result.
  return length > 0 ? static_cast<size_t>(length) : 0;
}

}  // namespace

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a holds.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
  return out;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
// The size test guards the unsigned subtraction, which would wrap round for a text shorter than
// the suffix. StartsWith needs none, since substr shortens its count to fit.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Gives one part more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    // For the last part end is npos, so the count is larger than what remains and substr stops at
    // the end of the text.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position without moving start, so the loop would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  while (true) {
    size_t found = text.find(from, start);
    out += text.substr(start, found - start);
    if (found == std::string_view::npos) return out;
    out += to;
    // The search goes on behind the match in the source text, so matches do not overlap: replacing
    // "aa" by "b" in "aaa" gives "ba".
    start = found + from.size();
  }
}

size_t FirstInvalidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // A byte below 0x80 is a whole code point by itself, which spares plain ASCII the library
    // call.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t length = SequenceLength(text, i);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) { return FirstInvalidUtf8(text) == std::string_view::npos; }

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  // Each code point takes at least one byte, so the byte count is an upper bound and the vector
  // never grows in the loop.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    utf8proc_int32_t codePoint;
    auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                   static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
    if (length <= 0) {
      out.push_back(U'\uFFFD');
      // Only one byte is skipped, so decoding picks up at the next well-formed sequence. A
      // three-byte sequence cut off after two bytes gives two U+FFFD.
      ++i;
    } else {
      out.push_back(static_cast<char32_t>(codePoint));
      i += static_cast<size_t>(length);
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  utf8proc_uint8_t buffer[4];
  // Four bytes hold the longest encoding. For a value above 0x10FFFF the length is 0 and nothing
  // is appended.
  auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

std::string EncodeUtf8(const std::vector<char32_t>& codePoints) {
  std::string out;
  for (char32_t c : codePoints) AppendUtf8(out, c);
  return out;
}

// Counts an ill-formed byte as one, just as Utf8Prefix does, so the two agree on where a text of a
// given length ends.
size_t CountCodePoints(std::string_view text) { return DecodeUtf8(text).size(); }

std::string Utf8Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  // An ill-formed byte counts as one and is kept as it is. A count beyond the end gives the whole
  // text.
  for (size_t n = 0; n < count && i < text.size(); ++n) i += std::max<size_t>(1, SequenceLength(text, i));
  return std::string(text.substr(0, std::min(i, text.size())));
}

UnicodeCategory CategoryOf(char32_t codePoint) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(codePoint))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return UnicodeCategory::Letter;
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME: return UnicodeCategory::Mark;
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO: return UnicodeCategory::Number;
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO: return UnicodeCategory::Punctuation;
    case UTF8PROC_CATEGORY_SM:
    case UTF8PROC_CATEGORY_SC:
    case UTF8PROC_CATEGORY_SK:
    case UTF8PROC_CATEGORY_SO: return UnicodeCategory::Symbol;
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return UnicodeCategory::Separator;
    // Control, format, surrogate, private use and unassigned code points end up here.
    default: return UnicodeCategory::Other;
  }
}

bool IsUnicodeWhiteSpace(char32_t c) {
  // Tab to carriage return and U+0085 are control characters to Unicode, so CategoryOf gives Other
  // for them and they are tested by value.
  return (c >= 0x09 && c <= 0x0D) || c == 0x85 || CategoryOf(c) == UnicodeCategory::Separator;
}

std::string TrimUnicode(std::string_view text) {
  std::vector<char32_t> codePoints = DecodeUtf8(text);
  auto first = std::find_if_not(codePoints.begin(), codePoints.end(), IsUnicodeWhiteSpace);
  // base() turns the reverse iterator into one just past the last code point to keep. If all is
  // white space, first is the end and last the beginning, which the next test catches.
  auto last = std::find_if_not(codePoints.rbegin(), codePoints.rend(), IsUnicodeWhiteSpace).base();
  if (first >= last) return {};
  return EncodeUtf8(std::vector<char32_t>(first, last));
}

std::string TrimAscii(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The second search cannot fail, since the first found a character to keep. For "  a b " the
  // positions are 2 and 4, so the length is 3.
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

}  // namespace Orrindel
