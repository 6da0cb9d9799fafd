// Where the content build puts each file of content/: the built-in resources folder, one of the bundles, or
// nowhere; and the references between content files that the build checks. Read from content/packing.json:
//   { "exclude":    ["sound/*.json"],
//     "resources":  ["templates/ui/*", "themes/*"],
//     "bundles":    { "characters": ["rigs/*", "templates/characters/*"] },
//     "references": [ { "files": "tuning/*.json", "key": "Icon", "to": "asset" },
//                     { "files": "tuning/items.json", "key": "Skill", "to": "sheet", "sheet": "tuning/skills.json" } ]
//                     }
// Patterns are globs over paths relative to content/ ('*' also crosses '/'). The first match decides.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace Orrindel::ContentTool {

// One kind of reference: every member named `Key` (a text, or a list of texts) anywhere in a file matching
// `Files` must name an asset of the asset manifest, or a row of the sheet file `Sheet`.
struct ReferenceRule {
  std::string Files;
  std::string Key;
  std::string To;  // "asset" or "sheet"
  std::string Sheet;
};

struct PackLayout {
  std::vector<std::string> Exclude;
  std::vector<std::string> Resources;
  OrderedMap<std::string, std::vector<std::string>> Bundles;
  std::vector<ReferenceRule> References;

  // Throws std::runtime_error naming the file and the key for a malformed layout.
  static PackLayout Read(const std::filesystem::path& file);

  // "" for the built-in resources, a bundle's name, or nothing when the file is not packed.
  std::optional<std::string> Place(const std::string& path) const;
};

bool GlobMatches(const std::string& pattern, const std::string& path);

}  // namespace Orrindel::ContentTool
