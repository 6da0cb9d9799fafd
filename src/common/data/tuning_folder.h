// The tuning document as authored: a folder with one JSON file a sheet, named after the sheet in lower snake
// case ("Item Definitions" is item_definitions.json, "IAP" is iap.json), each holding the sheet's object or
// list. Assembling the folder gives the one document that Tuning reads and the server serves. Used by the
// content build and by the content's tests; the client never reads the folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/json.h"

namespace Orrindel::Common {

class TuningFolder {
 public:
  // The sheet name a file stands for: its stem with underscores as blanks and each word capitalised; "iap" is
  // "IAP". Sheet names are matched ignoring letter case, so only the canonical spelling depends on this.
  static std::string SheetName(std::string_view fileStem);

  // Reads every *.json file of the folder, in file-name order, into one document of named sheets. Throws
  // FormatError naming the file when one is not JSON, and when the folder is missing or unreadable.
  static Json Assemble(const std::filesystem::path& folder);
};

}  // namespace Orrindel::Common
