#include "platform/ui/text/glyph_textures.h"

#include <algorithm>

#include "platform/graphics/display.h"

namespace Orrindel::Platform {

GlyphTextures& GlyphTextures::Default() {
  // Lives as long as the GL context that the program keeps to its end.
  static GlyphTextures* textures = new GlyphTextures();
  return *textures;
}

const Texture& GlyphTextures::Page(const GlyphAtlas& atlas, int page) {
  // Textures belong to the GL context of one display. When the program opens a new one (tests make an
  // application each), the old textures died with their context: forget them without deleting their names,
  // which the new context may have given to textures of its own (so they are kept, never destroyed).
  if (Display::Generation() != display) {
    for (Entry& entry : pages) stale.push_back(std::move(entry.Pixels));
    pages.clear();
    display = Display::Generation();
  }
  const auto& source = atlas.Pages().at(static_cast<size_t>(page));
  if (pages.size() <= static_cast<size_t>(page)) pages.resize(static_cast<size_t>(page) + 1);
  Entry& entry = pages[static_cast<size_t>(page)];
  if (!entry.Pixels || entry.Revision != source.Revision) {
    constexpr int size = GlyphAtlas::kPageSize;
    // A new texture takes the whole page; afterwards only the rows that glyphs were added to since.
    int top = 0, bottom = size;
    if (entry.Pixels) {
      top = size;
      bottom = 0;
      for (uint64_t r = entry.Revision; r < source.Revision; ++r) {
        auto [y, height] = source.Changes[static_cast<size_t>(r)];
        top = std::min(top, y);
        bottom = std::max(bottom, y + height);
      }
    }
    int rows = std::max(0, bottom - top);
    // The page's coverage goes up as it is: the texture keeps one byte a texel.
    if (!entry.Pixels)
      entry.Pixels = Texture::Coverage(size, size, source.Pixels.data());
    else if (rows > 0)
      entry.Pixels->Update(0, top, size, rows, source.Pixels.data() + static_cast<size_t>(top) * size);
    entry.Revision = source.Revision;
  }
  return *entry.Pixels;
}

}  // namespace Orrindel::Platform
