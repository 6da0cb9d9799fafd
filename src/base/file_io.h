// Reading a whole file into memory: the loaders of rigs, animators, tuning, sounds and bundles all start here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orrindel {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

// The file's bytes; a file that cannot be opened throws FormatError "Cannot read the <what> <file>".
std::string ReadFile(const std::filesystem::path& file, std::string_view what);

// The file name without any extension: "hero.rig.json" is "hero".
std::string StemBeforeFirstDot(const std::filesystem::path& file);

}  // namespace Orrindel
