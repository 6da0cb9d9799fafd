// The one theme of the UI: named colours, fonts and frames (sliced panel and button pictures with their
// borders). Templates refer to them as "@name", so a palette or a frame changes in one file.
//
//   { "colours": {"parchment": "#F4E4C1"}, "fonts": {"display": "fonts/display.ttf"},
//     "frames": {"panel": {"sprite": "ui/frames/panel", "border": [24, 24, 24, 24]}} }
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/ordered_map.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

// "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
std::optional<Color> ParseHexColour(std::string_view text);
std::string ColourToHex(const Color& colour);

struct ThemeFrame {
  std::string Sprite;              // picture path
  std::array<double, 4> Border{};  // left, bottom, right, top
};

class Theme {
 public:
  Theme() = default;
  // Throws AssetError naming `file` and the member at fault.
  static Theme Parse(const Json& json, const std::string& file);

  const std::string& File() const { return file; }
  const Color* FindColour(std::string_view name) const { return colours.Find(std::string(name)); }
  const std::string* FindFont(std::string_view name) const { return fonts.Find(std::string(name)); }
  const ThemeFrame* FindFrame(std::string_view name) const { return frames.Find(std::string(name)); }

 private:
  std::string file;
  OrderedMap<std::string, Color> colours;
  OrderedMap<std::string, std::string> fonts;
  OrderedMap<std::string, ThemeFrame> frames;
};

}  // namespace Orrindel::Platform
