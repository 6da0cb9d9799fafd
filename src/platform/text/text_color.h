// Colours as texts give them: a name the markup knows ("orange", "lime") or "#RGB", "#RGBA", "#RRGGBB" and
// "#RRGGBBAA". Text uses the platform's one colour type.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/math.h"

namespace Orrindel::Platform {

using TextColor = Color;

constexpr Color ColorFromBytes(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
          static_cast<float>(a) / 255};
}

// A name or a hexadecimal form, case-insensitive; nothing for anything else.
std::optional<Color> ParseColorText(std::string_view text);

}  // namespace Orrindel::Platform
