#include "platform/ui/text/glyph_textures.h"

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
  // which the new context may have given to textures of its own.
  if (Display::Generation() != display) {
    for (Entry& entry : pages) (void)entry.Pixels.release();
    pages.clear();
    display = Display::Generation();
  }
  const auto& source = atlas.Pages().at(static_cast<size_t>(page));
  if (pages.size() <= static_cast<size_t>(page)) pages.resize(static_cast<size_t>(page) + 1);
  Entry& entry = pages[static_cast<size_t>(page)];
  if (!entry.Pixels || entry.Revision != source.Revision) {
    constexpr int size = GlyphAtlas::kPageSize;
    scratch.resize(static_cast<size_t>(size) * size * 4);
    // Premultiplied white: every channel carries the coverage.
    for (size_t i = 0; i < source.Pixels.size(); ++i) {
      uint8_t a = source.Pixels[i];
      scratch[i * 4] = scratch[i * 4 + 1] = scratch[i * 4 + 2] = scratch[i * 4 + 3] = a;
    }
    if (!entry.Pixels)
      entry.Pixels = std::make_unique<Texture>(size, size, scratch.data());
    else
      entry.Pixels->Update(0, 0, size, size, scratch.data());
    entry.Revision = source.Revision;
  }
  return *entry.Pixels;
}

}  // namespace Orrindel::Platform
