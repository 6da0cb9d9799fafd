// Descriptions of skills and perks are written by hand in the tuning and often end in a stray full stop or
// blank; the screens add their own punctuation, so both are dropped when the text is stored.
#pragma once

#include <string>
#include <string_view>

namespace Orrindel::Common {

// `text` without every trailing "." and " ", in any mix and number; leading and inner characters stay.
inline std::string TrimDescription(std::string_view text) {
  size_t end = text.find_last_not_of(". ");
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace Orrindel::Common
