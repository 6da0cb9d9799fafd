/*
 * Reads the UI theme from JSON into named colours, fonts and frames, and converts colours to and
 * from hex text. Parse walks the top-level sections, hands each colour text to ParseHexColour, and
 * reports a bad value through one AssetError that carries the file and the place in it.
 */
#include "platform/assets/theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_error.h"

namespace Orrindel::Platform {

std::optional<Color> ParseHexColour(std::string_view text) {
  // The length is settled here, so at most eight digits follow the # and they fit the 32 bits of
  // value.
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  for (char c : text.substr(1)) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + uint32_t(digit);
  }
  // Six digits carry no alpha, so an opaque one is appended: #F4E4C1 becomes 0xF4E4C1FF.
  if (text.size() == 7) value = value << 8 | 0xFF;
  return Color::FromHex(value);
}

std::string ColourToHex(const Color& c) {
  // Clamping first keeps the result within 0 to 255, hence two digits; 0.5 gives 127.5, rounds to
  // 128 and prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.R), byte(c.G), byte(c.B), byte(c.A));
}

Theme Theme::Parse(const Json& json, const std::string& file) {
  Theme theme;
  theme.file = file;
  // It throws every time, so the code after a failed check may rely on what was checked.
  auto fail = [&](const std::string& where, const std::string& why) {
    throw AssetError(fmt::format("{}: {}: {}", file, where, why));
  };
  try {
    for (const auto& [key, value] : json.AsObject()) {
      if (key == "colours") {
        for (const auto& [name, text] : value.AsObject()) {
          auto colour = ParseHexColour(text.AsString());
          if (!colour) fail("colours." + name, text.Dump() + " is not a #RRGGBB or #RRGGBBAA colour");
          theme.colours.Set(name, *colour);
        }
      } else if (key == "fonts") {
        for (const auto& [name, path] : value.AsObject()) theme.fonts.Set(name, path.AsString());
      } else if (key == "frames") {
        for (const auto& [name, frame] : value.AsObject()) {
          ThemeFrame f;
          f.Sprite = frame["sprite"].AsString();
          if (const Json* border = frame.Find("border")) {
            // Checked before the loop indexes the list; a frame without a border keeps four zeros.
            if (border->Size() != 4) fail("frames." + name + ".border", "expected [left, bottom, right, top]");
            for (size_t i = 0; i < 4; ++i) f.Border[i] = (*border)[i].AsDouble();
          }
          theme.frames.Set(name, f);
        }
      } else {
        // An unknown section is an error, so a misspelt one is not silently dropped.
        fail(key, "a theme holds only colours, fonts and frames");
      }
    }
  } catch (const JsonError& e) {
    fail(e.Path().empty() ? "theme" : e.Path(), e.Reason());
  }
  return theme;
}

}  // namespace Orrindel::Platform
