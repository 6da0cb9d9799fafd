/*
 * Reads a colour from a name or from "#" and hexadecimal digits into the platform's float colour.
 * Text without "#" is looked up in a fixed table; otherwise the digits are decoded one by one and
 * their number decides the form. Failure gives an empty result.
 */
#include "platform/text/text_color.h"

#include <array>
#include <cstdint>

#include "base/text.h"

namespace Orrindel::Platform {
namespace {

struct NamedColor {
  std::string_view Name;
  uint32_t Rgb;
};

// The web's colour names, which the system's texts use ("lime" and "green" differ).
constexpr std::array kNamedColors{
    NamedColor{"black", 0x000000},  NamedColor{"white", 0xFFFFFF},   NamedColor{"red", 0xFF0000},
    NamedColor{"green", 0x008000},  NamedColor{"lime", 0x00FF00},    NamedColor{"blue", 0x0000FF},
    NamedColor{"yellow", 0xFFFF00}, NamedColor{"orange", 0xFFA500},  NamedColor{"purple", 0x800080},
    NamedColor{"brown", 0xA52A2A},  NamedColor{"grey", 0x808080},    NamedColor{"gray", 0x808080},
    NamedColor{"cyan", 0x00FFFF},   NamedColor{"magenta", 0xFF00FF}, NamedColor{"pink", 0xFFC0CB},
    NamedColor{"gold", 0xFFD700},   NamedColor{"silver", 0xC0C0C0},  NamedColor{"navy", 0x000080},
    NamedColor{"maroon", 0x800000}, NamedColor{"olive", 0x808000},   NamedColor{"teal", 0x008080},
    NamedColor{"aqua", 0x00FFFF},   NamedColor{"fuchsia", 0xFF00FF},
};

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit, which ParseColorText takes as
// failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseColorText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& named : kNamedColors)
      if (EqualsIgnoreAsciiCase(named.Name, text))
        return ColorFromBytes(static_cast<int>(named.Rgb >> 16), static_cast<int>((named.Rgb >> 8) & 0xFF),
                              static_cast<int>(named.Rgb & 0xFF));
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  std::array<int, 8> values{};
  // Must come before the loop, which writes one array slot per digit and has eight.
  if (digits.size() > values.size()) return std::nullopt;
  for (size_t i = 0; i < digits.size(); ++i)
    if ((values[i] = HexDigit(digits[i])) < 0) return std::nullopt;
  switch (digits.size()) {
    case 3:
    case 4: {
      // Times 17 repeats the digit, so 0 to F spans 0 to 255: in "#F008" the 8 becomes 0x88, an
      // alpha of 136.
      int a = digits.size() == 4 ? values[3] * 17 : 255;
      return ColorFromBytes(values[0] * 17, values[1] * 17, values[2] * 17, a);
    }
    case 6:
    case 8: {
      // Two digits make a byte, as "CC" gives 12 * 16 + 12 = 204. Without an alpha pair the colour
      // is opaque.
      int a = digits.size() == 8 ? values[6] * 16 + values[7] : 255;
      return ColorFromBytes(values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5], a);
    }
    default: return std::nullopt;
  }
}

}  // namespace Orrindel::Platform
