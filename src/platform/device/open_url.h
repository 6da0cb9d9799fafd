// Opens a web link in the desktop's browser. The link goes to the desktop's opener as one argument of a new
// process, never through a shell, so no character in it can run a command.
#pragma once

#include <string_view>

namespace Orrindel::Platform {

// True when `url` is an http, https or mailto link that the opener may be given: a known scheme, and no
// control characters or blanks.
bool IsOpenableUrl(std::string_view url);

// Starts the opener for `url` and returns at once; false when the link is refused or the opener cannot start.
bool OpenUrl(std::string_view url);

}  // namespace Orrindel::Platform
