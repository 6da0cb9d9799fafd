// The glyph atlas's pages as GPU textures of coverage, which draws as white with that alpha, uploaded again
// whenever a page has gained glyphs since. Labels draw through it; it belongs to the font library's lifetime.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/text/glyph_atlas.h"

namespace Orrindel::Platform {

class GlyphTextures {
 public:
  // The texture of `page`, current with the atlas.
  const Texture& Page(const GlyphAtlas& atlas, int page);
  static GlyphTextures& Default();

 private:
  struct Entry {
    std::unique_ptr<Texture> Pixels;
    uint64_t Revision = 0;
  };
  std::vector<Entry> pages;
  uint64_t display = 0;                         // the display whose context made the textures
  std::vector<std::unique_ptr<Texture>> stale;  // textures of contexts that have gone
};

}  // namespace Orrindel::Platform
