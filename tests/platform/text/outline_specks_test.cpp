/*
 * Checks the closing of small holes in coverage bitmaps, first on a hand-drawn one and then on a
 * glyph from the font library. Bitmap turns rows of text into padded pixels and back, so expected
 * results can be read as pictures. The call under test changes the pixels in place.
 */
#include "platform/text/outline_specks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/font_library.h"
#include "platform/text/glyph_atlas.h"

namespace Orrindel::Platform {
namespace {

// A bitmap drawn as text: '#' full coverage, '+' partial, '.' none. Each row has three bytes of padding.
struct Bitmap {
  int Width = 0, Height = 0, Pitch = 0;
  std::vector<uint8_t> Pixels;
  // Pixels is sized from Pitch, so the members must keep their order. The rows must not be empty,
  // and none may be shorter than the first. The fill of 7 marks the padding.
  explicit Bitmap(const std::vector<std::string>& rows)
      : Width(int(rows[0].size())), Height(int(rows.size())), Pitch(Width + 3), Pixels(size_t(Pitch) * rows.size(), 7) {
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        char c = rows[size_t(y)][size_t(x)];
        Pixels[size_t(y) * size_t(Pitch) + size_t(x)] = c == '#' ? 255 : c == '+' ? 140 : 0;
      }
  }
  std::string Row(int y) const {
    std::string row;
    for (int x = 0; x < Width; ++x) {
      uint8_t v = Pixels[size_t(y) * size_t(Pitch) + size_t(x)];
      row += v == 255 ? '#' : v == 0 ? '.' : '+';
    }
    return row;
  }
};

TEST(OutlineSpecksTest, OnlySmallEnclosedHolesAreClosed) {
  Bitmap b({"..........",  //
            ".########.",  //
            ".#+.####..",  //
            ".#..###...",  //
            ".########.",  //
            ".#.....##.",  //
            ".#.....##.",  //
            ".########.",  //
            ".........."});
  // With a limit of 4, the hole in columns 2 and 3 of rows 2 and 3 is just small enough. The one
  // in rows 5 and 6 has 5 x 2 = 10 pixels.
  CloseOutlineSpecks(b.Pixels.data(), b.Width, b.Height, b.Pitch, 4);
  EXPECT_EQ(b.Row(2), ".#######..") << "a speck of four pixels, its faint edge with it, is closed";
  EXPECT_EQ(b.Row(3), ".######...") << "a hole that reaches the edge of the bitmap stays open";
  EXPECT_EQ(b.Row(5), ".#.....##.") << "a hole of ten pixels stays open";
  EXPECT_EQ(b.Row(0), "..........");
  // The pitch is 10 + 3 = 13, so this is column 11 of row 2, inside the padding.
  EXPECT_EQ(b.Pixels[size_t(2 * b.Pitch + 11)], 7) << "bytes past the width are left alone";
}

TEST(OutlineSpecksTest, AThickOutlineLeavesNoSpeckInTheCountersOfADisplayB) {
  // The size and outline of a long screen title that best fit has shrunk.
  FontLibrary& fonts = FontLibrary::Default();
  GlyphInfo b = fonts.Glyph({"Display", U'B', 40, false, 6});
  ASSERT_GE(b.Page, 0);
  const auto& page = fonts.Atlas().Pages()[size_t(b.Page)].Pixels;
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height; ++y) {
    std::string row;
    for (int x = 0; x < b.Width; ++x) {
      uint8_t v = page[size_t(b.AtlasY + y) * GlyphAtlas::kPageSize + size_t(b.AtlasX + x)];
      row += v == 255 ? '#' : v < 128 ? '.' : '+';
    }
    rows.push_back(row);
  }
  // Any pixel short of full coverage that the edge cannot reach is a speck.
  Bitmap copy(rows);
  Bitmap closed = copy;
  // With the whole area as the limit, a hole of whatever size would be filled, so unchanged pixels
  // mean the glyph had none.
  CloseOutlineSpecks(closed.Pixels.data(), closed.Width, closed.Height, closed.Pitch, closed.Width * closed.Height);
  EXPECT_EQ(closed.Pixels, copy.Pixels) << "an enclosed hole is left in the outline";
}

}  // namespace
}  // namespace Orrindel::Platform
