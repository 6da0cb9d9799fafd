// Text is UTF-8 everywhere. These helpers count and cut by code point, compare keys without regard to ASCII
// letter case, trim and classify by Unicode's rules, and escape text for the places that give it meaning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orrindel {

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
// Replaces every occurrence of `from`; the replacement is never searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The byte offset of the first byte that is not well-formed UTF-8, or npos.
size_t FirstInvalidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Code points of well-formed text; an ill-formed byte reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(const std::vector<char32_t>& codePoints);
size_t CountCodePoints(std::string_view text);
// The first `count` code points.
std::string Utf8Prefix(std::string_view text, size_t count);

enum class UnicodeCategory { Letter, Mark, Number, Punctuation, Symbol, Separator, Other };
UnicodeCategory CategoryOf(char32_t codePoint);
bool IsUnicodeWhiteSpace(char32_t codePoint);
// Removes white space by Unicode's definition from both ends.
std::string TrimUnicode(std::string_view text);
std::string TrimAscii(std::string_view text);

}  // namespace Orrindel
