#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text/text_material.h"

namespace Orrindel::Platform {
namespace {

// Every character is half as wide as the size, lines are as tall as the size: breaks and fits can be counted.
class FixedGlyphs : public GlyphSource {
 public:
  LineMetrics Metrics(const std::string&, int px) override {
    return {0.8f * static_cast<float>(px), 0.2f * static_cast<float>(px), static_cast<float>(px)};
  }
  GlyphInfo Glyph(const GlyphRequest& r) override {
    requests.push_back(r);
    GlyphInfo g;
    g.Advance = 0.5f * static_cast<float>(r.PixelSize);
    if (r.CodePoint > ' ') {
      g.Width = r.PixelSize / 2 + 2 * r.Outline;
      g.Height = r.PixelSize / 2 + 2 * r.Outline;
      g.Top = static_cast<float>(g.Height);
      g.Page = 0;
    }
    return g;
  }
  float Kerning(const std::string&, int, char32_t, char32_t) override { return 0; }
  std::vector<GlyphRequest> requests;
};

struct LayoutFixture : ::testing::Test {
  TextLayout Run(std::string_view markup) { return LayOutText(Markup::Parse(markup), settings, glyphs, looks, aspect); }

  static std::string LineTexts(const TextLayout& layout, std::string_view plain) {
    // Rebuilds the lines from the quads' baselines, to show where the breaks fell.
    std::string out;
    float lastY = 1e9f;
    for (const TextQuad& q : layout.Quads) {
      if (q.Type == TextQuad::Kind::Outline) continue;
      if (q.Y < lastY - 0.5f && !out.empty()) out += '|';
      lastY = q.Y;
      out += plain[static_cast<size_t>(q.Character)];
    }
    return out;
  }

  FixedGlyphs glyphs;
  TextMaterials looks;
  SpriteAspect aspect = [](const std::string& name) -> std::optional<float> {
    if (name == "gem") return 1.0f;
    return std::nullopt;
  };
  TextLayoutSettings settings{.Width = 50, .Height = 100, .FontSize = 10};
};

TEST_F(LayoutFixture, WrapsAtBlanksAndInsideOverlongWords) {
  // Ten characters of size 10 fill a line of 50.
  EXPECT_EQ(LineTexts(Run("aaaa bbbb cc"), "aaaa bbbb cc"), "aaaabbbb|cc");
  EXPECT_EQ(LineTexts(Run("aaaaaaaaaaaaa"), "aaaaaaaaaaaaa"), "aaaaaaaaaa|aaa");
  EXPECT_EQ(LineTexts(Run("ab\ncd"), "ab\ncd"), "ab|cd");
  settings.Wrap = false;
  TextLayout layout = Run("aaaa bbbb cc");
  EXPECT_EQ(layout.LineCount, 1);
  EXPECT_TRUE(layout.Overflows);
}

TEST_F(LayoutFixture, LinesRunDownFromTheTopAndAlign) {
  settings.Align = TextAlign::Right;
  TextLayout layout = Run("ab\nabcd");
  ASSERT_EQ(layout.LineCount, 2);
  EXPECT_FLOAT_EQ(layout.ContentHeight, 20);
  // The first line's glyphs sit higher; right alignment ends both lines at the right edge.
  EXPECT_GT(layout.Quads[0].Y, layout.Quads[2].Y);
  EXPECT_FLOAT_EQ(layout.Quads[1].X + 5, 50);
  EXPECT_FLOAT_EQ(layout.Quads[5].X + 5, 50);
  settings.Align = TextAlign::Center;
  settings.VerticalAlign = TextVerticalAlign::Middle;
  layout = Run("abcd");
  EXPECT_FLOAT_EQ(layout.Quads[0].X, 15);
}

TEST_F(LayoutFixture, BestFitShrinksToTheLargestSizeThatFits) {
  settings.Height = 20;
  settings.BestFit = true;
  settings.MinFontSize = 4;
  // 40 characters: at size 10 that is 4 lines (40 high); at size 7, 7 a line at 3.5 wide, 6 lines of 7 = 42 high;
  // at size 6, 16 a line... the largest size whose lines fit in 20 units wins.
  TextLayout layout = Run(std::string(40, 'x'));
  EXPECT_FALSE(layout.Overflows);
  EXPECT_LT(layout.FontSize, 10);
  float next = layout.FontSize + 1;
  settings.BestFit = false;
  settings.FontSize = next;
  EXPECT_TRUE(Run(std::string(40, 'x')).Overflows) << "size " << next << " fits too";
}

TEST_F(LayoutFixture, BestFitNeverGrowsAndStopsAtTheMinimum) {
  settings.BestFit = true;
  EXPECT_FLOAT_EQ(Run("ab").FontSize, 10);
  settings.Height = 1;
  settings.MinFontSize = 6;
  TextLayout layout = Run(std::string(200, 'x'));
  EXPECT_FLOAT_EQ(layout.FontSize, 6);
  EXPECT_TRUE(layout.Overflows);
}

TEST_F(LayoutFixture, VisibleLimitHidesTheRestWithoutMovingIt) {
  std::string text = "aaaa bbbb cc";
  TextLayout full = Run(text);
  settings.VisibleCharacters = 6;
  TextLayout part = Run(text);
  EXPECT_EQ(part.CharacterCount, 12);
  EXPECT_EQ(LineTexts(part, text), "aaaab");
  ASSERT_EQ(part.Quads.size(), 5u);
  for (size_t i = 0; i < part.Quads.size(); ++i) {
    EXPECT_FLOAT_EQ(part.Quads[i].X, full.Quads[i].X);
    EXPECT_FLOAT_EQ(part.Quads[i].Y, full.Quads[i].Y);
  }
  settings.VisibleCharacters = 0;
  EXPECT_TRUE(Run(text).Quads.empty());
}

TEST_F(LayoutFixture, MarkupSizesColoursAndSpritesReachTheQuads) {
  settings.Color = TextColor{1, 1, 1, 0.5f};
  TextLayout layout = Run("a<size=20><color=red>b</color></size><sprite name=\"gem\"><sprite name=\"nothing\">");
  ASSERT_EQ(layout.Quads.size(), 3u);
  EXPECT_FLOAT_EQ(layout.Quads[0].Width, 5);
  EXPECT_FLOAT_EQ(layout.Quads[1].Width, 10);
  EXPECT_EQ(layout.Quads[1].Color, (TextColor{1, 0, 0, 0.5f}));
  EXPECT_EQ(layout.Quads[0].Color, settings.Color);
  EXPECT_EQ(layout.Quads[2].Type, TextQuad::Kind::Sprite);
  EXPECT_EQ(layout.Quads[2].Sprite, "gem");
  EXPECT_FLOAT_EQ(layout.Quads[2].Height, 10);
  // The sprite follows the 20-size "b" (advance 10) after "a" (advance 5).
  EXPECT_FLOAT_EQ(layout.Quads[2].X, 15);
}

TEST_F(LayoutFixture, LooksGiveFontAndOutlineAndOutlinesDrawFirst) {
  looks.Add("Brown", {"Display", ColorFromBytes(74, 40, 18), 0.2f});
  looks.AddAlias("Legacy Brown", "Brown");
  TextLayout layout = Run("a<material=Legacy Brown>b</material>c");
  ASSERT_EQ(layout.Quads.size(), 4u);
  EXPECT_EQ(layout.Quads[0].Type, TextQuad::Kind::Outline);
  EXPECT_EQ(layout.Quads[0].Character, 1);
  EXPECT_EQ(layout.Quads[0].Color, ColorFromBytes(74, 40, 18));
  std::set<std::string> fonts;
  for (const auto& r : glyphs.requests)
    if (r.CodePoint == 'b') fonts.insert(r.Font);
  EXPECT_EQ(fonts, std::set<std::string>{"Display"});
  // The label's own outline colour outlines where no look does, and recolours its own look's outline, but not
  // the outline of a span with a look of its own.
  settings.Outline = TextColor::Black();
  layout = Run("ab");
  EXPECT_EQ(layout.Quads.size(), 4u);
  EXPECT_EQ(layout.Quads[1].Type, TextQuad::Kind::Outline);
  settings.Material = "Brown";
  layout = Run("a<material=Other>b</material>");
  EXPECT_EQ(layout.Quads[0].Color, TextColor::Black());
  looks.Add("Other", {"", ColorFromBytes(0, 0, 255), 0.1f});
  layout = Run("a<material=Other>b</material>");
  EXPECT_EQ(layout.Quads[1].Color, ColorFromBytes(0, 0, 255));
}

TEST_F(LayoutFixture, PixelScaleRasterisesLargerButPlacesInLabelUnits) {
  settings.PixelScale = 2;
  TextLayout layout = Run("ab");
  EXPECT_EQ(glyphs.requests.back().PixelSize, 20);
  EXPECT_FLOAT_EQ(layout.Quads[1].X, 5);
  EXPECT_FLOAT_EQ(layout.Quads[1].Width, 5);
}

}  // namespace
}  // namespace Orrindel::Platform
