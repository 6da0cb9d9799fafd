/*
 * Builds one tuning document from a folder by listing its .json files, sorting the paths and
 * parsing each in turn under a sheet name derived from its stem. The first file that fails to
 * parse ends the assembly, so no partial document is returned.
 */
#include "common/data/tuning_folder.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "base/file_io.h"

namespace Orrindel::Common {
std::string TuningFolder::SheetName(std::string_view fileStem) {
  if (fileStem == "iap") return "IAP";
  std::string name;
  bool wordStart = true;
  for (char c : fileStem) {
    if (c == '_') {
      name += ' ';
      wordStart = true;
      continue;
    }
    // Only a to z are raised, but any character other than an underscore ends the word start:
    // "tier_2nd" becomes "Tier 2nd".
    name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return name;
}

Json TuningFolder::Assemble(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) throw FormatError("Cannot list the tuning folder " + folder.string() + ": " + error.message());
  // Directory listing order is unspecified, so sorting keeps the sheet order repeatable.
  std::sort(files.begin(), files.end());

  Json::Object sheets;
  for (const auto& file : files) {
    try {
      sheets.emplace_back(SheetName(file.stem().string()), Json::Parse(ReadFile(file, "tuning file")));
    } catch (const JsonError& bad) {
      throw FormatError(file.filename().string() + ": " + bad.what());
    }
  }
  return Json(std::move(sheets));
}

}  // namespace Orrindel::Common
