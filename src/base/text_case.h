// Comparing texts without regard to letter case by Unicode's rules (full case folding), for what players
// type, such as names, and capitals for showing. Keys of protocols and files compare with
// EqualsIgnoreAsciiCase in text.h instead.
#pragma once

#include <string>
#include <string_view>

namespace Orrindel {

// Ill-formed bytes read as U+FFFD.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The capital of one code point by Unicode's simple mapping, one for one, so that a text keeps its length.
char32_t ToUpperCase(char32_t codePoint);

}  // namespace Orrindel
