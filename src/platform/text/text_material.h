// Named looks of text: which font, and which outline around the glyphs. Labels name one as their own, and
// markup switches to another with <material=...>; the names that the system's texts use are aliases of ours.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/text/text_color.h"

namespace Orrindel::Platform {

struct TextMaterial {
  std::string Font;                  // empty: keep the current font
  std::optional<TextColor> Outline;  // absent: no outline
  float OutlineWidth = 0;            // as a fraction of the font size
};

class TextMaterials {
 public:
  // The program's looks and the system's names for them.
  static TextMaterials& Default();

  void Add(const std::string& name, TextMaterial material) { materials[name] = std::move(material); }
  void AddAlias(const std::string& alias, const std::string& name) { aliases[alias] = name; }
  // The look of a name or alias; nothing for a name that no look has.
  const TextMaterial* Find(const std::string& name) const;

 private:
  std::unordered_map<std::string, TextMaterial> materials;
  std::unordered_map<std::string, std::string> aliases;
};

}  // namespace Orrindel::Platform
