// The pages of one-channel coverage that hold every rasterised glyph, packed in shelves. The font library owns
// it; the label renderer uploads a page as a texture whenever its Revision has moved on.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Orrindel::Platform {

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  struct Page {
    std::vector<uint8_t> Pixels = std::vector<uint8_t>(size_t{kPageSize} * kPageSize);  // row 0 at the top
    uint64_t Revision = 0;                                                              // grows with every change
    // The rows each change wrote, by revision (Changes[r - 1] for revision r): {first row, row count}.
    std::vector<std::pair<int, int>> Changes;
  };
  struct Place {
    int Page = 0, X = 0, Y = 0;
  };

  // Copies a bitmap of `width` × `height` coverage bytes (rows `pitch` apart) into a free spot.
  Place Add(const uint8_t* pixels, int width, int height, int pitch);
  const std::vector<Page>& Pages() const { return pages; }

 private:
  static constexpr int kPadding = 1;  // keeps neighbours from bleeding into each other under filtering
  struct Shelf {
    int Y = 0, Height = 0, X = 0;
  };
  std::optional<Place> TryPlace(int pageIndex, int width, int height);

  std::vector<Page> pages;
  std::vector<std::vector<Shelf>> shelves;
};

}  // namespace Orrindel::Platform
