#include "base/file_io.h"

#include <fstream>
#include <sstream>

#include "base/error.h"

namespace Orrindel {

std::optional<std::string> TryReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::string ReadFile(const std::filesystem::path& file, std::string_view what) {
  std::optional<std::string> bytes = TryReadFile(file);
  if (!bytes) throw FormatError("Cannot read the " + std::string(what) + " " + file.string());
  return std::move(*bytes);
}

std::string StemBeforeFirstDot(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace Orrindel
