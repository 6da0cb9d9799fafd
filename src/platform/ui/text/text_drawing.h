// Draws a laid-out text into a draw list: glyph and outline quads through the glyph textures, inline sprites
// through the sprite atlas. Shared by labels and screen text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/picture.h"
#include "platform/graphics/draw_list.h"
#include "platform/text/text_layout.h"

namespace Orrindel::Platform {

using SpriteFinderFunction = std::function<std::shared_ptr<const Sprite>(const std::string&)>;

// `rect` is where the layout's rectangle lies in the space that `toSpace` maps from; `tint` multiplies every
// colour (a fade).
void DrawTextLayout(DrawList& list, const TextLayout& layout, const Mat4& toSpace, const Rect& rect, const Color& tint,
                    const SpriteFinderFunction& sprites);

}  // namespace Orrindel::Platform
