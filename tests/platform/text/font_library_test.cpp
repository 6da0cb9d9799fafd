#include "platform/text/font_library.h"

#include <gtest/gtest.h>

namespace Orrindel::Platform {
namespace {

TEST(FontLibraryTest, TheProgramsFontsAndTheSystemsNamesAreThere) {
  FontLibrary& fonts = FontLibrary::Default();
  EXPECT_EQ(fonts.Resolve("Display"), "Display");
  EXPECT_EQ(fonts.Resolve("Body"), "Body");
  EXPECT_EQ(fonts.Resolve("Mixed Breed Bold SDF"), "Display");
  EXPECT_EQ(fonts.Resolve("No Such Font"), "Body");
}

TEST(FontLibraryTest, RasterisesGlyphsIntoTheAtlasOnce) {
  FontLibrary& fonts = FontLibrary::Default();
  GlyphInfo a = fonts.Glyph({"Body", U'A', 32, false, 0});
  EXPECT_GT(a.Advance, 10);
  EXPECT_GT(a.Width, 10);
  ASSERT_GE(a.Page, 0);
  uint64_t revision = fonts.Atlas().Pages()[static_cast<size_t>(a.Page)].Revision;
  GlyphInfo again = fonts.Glyph({"Body", U'A', 32, false, 0});
  EXPECT_EQ(again.AtlasX, a.AtlasX);
  EXPECT_EQ(fonts.Atlas().Pages()[static_cast<size_t>(a.Page)].Revision, revision);
  // Some coverage was copied, not a blank box.
  const auto& pixels = fonts.Atlas().Pages()[static_cast<size_t>(a.Page)].Pixels;
  int covered = 0;
  for (int y = 0; y < a.Height; ++y)
    for (int x = 0; x < a.Width; ++x)
      covered += pixels[(static_cast<size_t>(a.AtlasY + y) * GlyphAtlas::kPageSize) + a.AtlasX + x] > 128;
  EXPECT_GT(covered, a.Width * a.Height / 8);
}

TEST(FontLibraryTest, OutlinesAndBoldAreWiderAndBlanksDrawNothing) {
  FontLibrary& fonts = FontLibrary::Default();
  for (const char* font : {"Display", "Body"}) {
    GlyphInfo plain = fonts.Glyph({font, U'H', 40, false, 0});
    GlyphInfo outline = fonts.Glyph({font, U'H', 40, false, 4});
    GlyphInfo bold = fonts.Glyph({font, U'H', 40, true, 0});
    EXPECT_GE(outline.Width, plain.Width + 6) << font;
    EXPECT_LE(outline.Left, plain.Left - 3) << font;
    EXPECT_GT(bold.Width, plain.Width) << font;
  }
  GlyphInfo blank = fonts.Glyph({"Body", U' ', 40, false, 0});
  EXPECT_GT(blank.Advance, 0);
  EXPECT_EQ(blank.Page, -1);
}

TEST(FontLibraryTest, CharactersAFontLacksComeFromTheFallback) {
  FontLibrary& fonts = FontLibrary::Default();
  // Cyrillic and arrows are not in every display face; whatever draws them, they are not empty boxes of zero.
  for (char32_t c : {U'Ж', U'→', U'€'}) {
    GlyphInfo glyph = fonts.Glyph({"Display", c, 32, false, 0});
    EXPECT_GT(glyph.Advance, 0) << static_cast<int>(c);
    EXPECT_GE(glyph.Page, 0) << static_cast<int>(c);
  }
  // Chinese, Japanese and Korean come from a second fallback: each differs from the box drawn for a character
  // that no font has (one of the private use area).
  GlyphInfo box = fonts.Glyph({"Body", U'\uE000', 32, false, 0});
  for (char32_t c : {U'漢', U'ひ', U'한'}) {
    GlyphInfo glyph = fonts.Glyph({"Body", c, 32, false, 0});
    EXPECT_GE(glyph.Page, 0) << static_cast<int>(c);
    EXPECT_TRUE(glyph.Width != box.Width || glyph.Height != box.Height || glyph.Advance != box.Advance)
        << static_cast<int>(c) << " is drawn as a box";
  }
}

}  // namespace
}  // namespace Orrindel::Platform
