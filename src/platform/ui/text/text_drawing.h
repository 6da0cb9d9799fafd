// Draws a laid-out text into a draw list: glyph and outline quads through the glyph textures, inline sprites
// through the sprite atlas. Shared by labels and screen text.
//
// Outlines lie under the letters and overlap their neighbours' outlines, so an outlined text drawn quad by
// quad at half alpha would show every outline through the letters and darken where outlines meet. A faded
// outlined text is therefore first composed opaque into a picture of its own, which then draws faded as one
// quad: it looks like the opaque text made transparent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/picture.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/texture.h"
#include "platform/text/text_layout.h"

namespace Orrindel::Platform {

using SpriteFinderFunction = std::function<std::shared_ptr<const Sprite>(const std::string&)>;

// Where one text composes itself while it fades; the text's owner keeps it between frames so that the
// render texture is made once, and only grows.
class TextPicture {
 public:
  TextPicture() = default;
  ~TextPicture();
  TextPicture(const TextPicture&) = delete;
  TextPicture& operator=(const TextPicture&) = delete;

  // A render texture of at least `width` × `height` pixels on the current display.
  RenderTexture& Target(int width, int height);

 private:
  std::unique_ptr<RenderTexture> pixels;
  uint64_t display = 0;  // the display whose context made the texture
};

// `rect` is where the layout's rectangle lies in the space that `toSpace` maps from; `tint` multiplies every
// colour (a fade). With a picture, a faded outlined text is composed in it first.
void DrawTextLayout(DrawList& list, const TextLayout& layout, const Mat4& toSpace, const Rect& rect, const Color& tint,
                    const SpriteFinderFunction& sprites, TextPicture* picture = nullptr);

}  // namespace Orrindel::Platform
