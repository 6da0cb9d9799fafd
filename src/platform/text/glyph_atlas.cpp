/*
 * Packs bitmaps into fixed-size pages along horizontal shelves. Add tries the pages in order
 * through TryPlace, opens another page when none has room, then copies the rows in and records the
 * change. The shelves list runs parallel to the pages, so both must grow together. Space is never
 * freed or moved, so a returned Place keeps pointing at its bitmap.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "base/error.h"

namespace Orrindel::Platform {

std::optional<GlyphAtlas::Place> GlyphAtlas::TryPlace(int pageIndex, int width, int height) {
  auto& pageShelves = shelves[static_cast<size_t>(pageIndex)];
  int w = width + kPadding, h = height + kPadding;
  // A shelf more than twice the padded height is passed over, so low bitmaps don't use up tall
  // shelves: a padded height of 11 fits shelves 11 to 22 high.
  for (auto& shelf : pageShelves)
    if (h <= shelf.Height && shelf.X + w <= kPageSize && shelf.Height <= h * 2) {
      Place place{pageIndex, shelf.X, shelf.Y};
      shelf.X += w;
      return place;
    }
  int top = pageShelves.empty() ? 0 : pageShelves.back().Y + pageShelves.back().Height;
  if (top + h > kPageSize || w > kPageSize) return std::nullopt;
  pageShelves.push_back(Shelf{top, h, w});
  return Place{pageIndex, 0, top};
}

GlyphAtlas::Place GlyphAtlas::Add(const uint8_t* pixels, int width, int height, int pitch) {
  // With a side of at most 1023 plus padding, an empty page has room, so the placement after
  // opening one succeeds.
  if (width + kPadding > kPageSize || height + kPadding > kPageSize)
    throw ArgumentOutOfRangeError("width", "a glyph larger than an atlas page");
  std::optional<Place> place;
  for (int i = 0; i < static_cast<int>(pages.size()) && !place; ++i) place = TryPlace(i, width, height);
  if (!place) {
    pages.emplace_back();
    shelves.emplace_back();
    place = TryPlace(static_cast<int>(pages.size()) - 1, width, height);
  }
  Page& page = pages[static_cast<size_t>(place->Page)];
  for (int row = 0; row < height; ++row)
    std::memcpy(&page.Pixels[static_cast<size_t>(place->Y + row) * kPageSize + static_cast<size_t>(place->X)],
                pixels + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(width));
  ++page.Revision;
  page.Changes.emplace_back(place->Y, height);
  return *place;
}

}  // namespace Orrindel::Platform
