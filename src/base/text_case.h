// Comparing texts without regard to letter case by Unicode's rules (full case folding), for what players
// type, such as names. Keys of protocols and files compare with EqualsIgnoreAsciiCase in text.h instead.
#pragma once

#include <string>
#include <string_view>

namespace Orrindel {

// Ill-formed bytes read as U+FFFD.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Orrindel
