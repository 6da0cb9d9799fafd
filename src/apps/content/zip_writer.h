// Writes a bundle's zip archive in memory, the same bytes for the same files: entries in path order, each
// stamped with one fixed date, so that an unchanged bundle packs to an unchanged archive.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orrindel::ContentTool {

// (path inside the archive, bytes). Throws std::runtime_error naming `bundle` when libzip fails.
std::string WriteZip(const std::string& bundle, std::vector<std::pair<std::string, std::string>> files);

// A 128-bit hash of the files (paths and bytes, in path order), as 32 lower-case hexadecimal digits.
std::string ContentHash(std::vector<std::pair<std::string, std::string>> files);

}  // namespace Orrindel::ContentTool
