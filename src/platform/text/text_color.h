// Colours as texts give them: a name the markup knows ("orange", "lime") or "#RGB", "#RGBA", "#RRGGBB" and
// "#RRGGBBAA". Channels are 0 to 1, not premultiplied.
#pragma once

#include <optional>
#include <string_view>

namespace Orrindel::Platform {

struct TextColor {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr TextColor White() { return {1, 1, 1, 1}; }
  static constexpr TextColor Black() { return {0, 0, 0, 1}; }
  static constexpr TextColor FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // A name or a hexadecimal form, case-insensitive; nothing for anything else.
  static std::optional<TextColor> Parse(std::string_view text);

  TextColor operator*(const TextColor& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const TextColor&) const = default;
};

}  // namespace Orrindel::Platform
