/*
 * Parses markup strings and checks the flat result: a list of items, one for each character or
 * sprite, which point by index into a table of styles. Tags vanish from the plain text when they
 * are understood and stay in it as literal characters when they are not. That is why many tests
 * compare the plain text first and only then look at a style.
 */
#include "platform/text/markup.h"

#include <gtest/gtest.h>

namespace Orrindel::Platform {
namespace {

// The item index is checked and throws when out of range; the style index is trusted to the
// parser. The result refers into the text passed in, so that text must outlive it.
const MarkupStyle& StyleAt(const MarkupText& text, size_t index) {
  return text.Styles[static_cast<size_t>(text.Items.at(index).Style)];
}

TEST(MarkupTest, TagsStyleTheCharactersTheyEnclose) {
  MarkupText text = Markup::Parse("a<color=orange><b>b</b></color>c");
  EXPECT_EQ(text.PlainText(), "abc");
  EXPECT_FALSE(StyleAt(text, 0).Color);
  EXPECT_EQ(StyleAt(text, 1).Color, ColorFromBytes(255, 165, 0));
  EXPECT_TRUE(StyleAt(text, 1).Bold);
  EXPECT_FALSE(StyleAt(text, 2).Bold);
  EXPECT_FALSE(StyleAt(text, 2).Color);
}

TEST(MarkupTest, ReadsColourForms) {
  struct Case {
    const char* Markup;
    TextColor Expected;
  };
  // In the short form each digit is doubled, so #F008 reads as FF, 00, 00, 88, and 0x88 is an
  // alpha of 136. Names ignore case, and the closing tag may be left out.
  for (const Case& c :
       {Case{"<color=#FFCC00>x", ColorFromBytes(255, 204, 0)}, Case{"<color=\"orange\">x", ColorFromBytes(255, 165, 0)},
        Case{"<color=#F008>x", ColorFromBytes(255, 0, 0, 136)},
        Case{"<color=#11223344>x", ColorFromBytes(0x11, 0x22, 0x33, 0x44)},
        Case{"<color=LIME>x", ColorFromBytes(0, 255, 0)}, Case{"<color=green>x", ColorFromBytes(0, 128, 0)}}) {
    MarkupText text = Markup::Parse(c.Markup);
    ASSERT_EQ(text.PlainText(), "x") << c.Markup;
    EXPECT_EQ(StyleAt(text, 0).Color, c.Expected) << c.Markup;
  }
}

TEST(MarkupTest, SizesAreAbsoluteRelativeOrPercent) {
  // Against a base of 20, "-4" gives 16, and the nested "+2" builds on that 16 to give 18, not 22.
  // After both close, 50% is taken of the base again and gives 10.
  MarkupText text = Markup::Parse("<size=30>a</size><size=-4>b<size=+2>c</size></size><size=50%>d</size>");
  ASSERT_EQ(text.PlainText(), "abcd");
  EXPECT_FLOAT_EQ(StyleAt(text, 0).Size.Resolve(20), 30);
  EXPECT_FLOAT_EQ(StyleAt(text, 1).Size.Resolve(20), 16);
  EXPECT_FLOAT_EQ(StyleAt(text, 2).Size.Resolve(20), 18);
  EXPECT_FLOAT_EQ(StyleAt(text, 3).Size.Resolve(20), 10);
}

TEST(MarkupTest, FontAndMaterialNamesMayHaveBlanksWithOrWithoutQuotes) {
  MarkupText text = Markup::Parse(
      "<font=\"Mixed Breed Bold SDF\" material=\"Mixed Breed Bold SDF - Brown Outline\">a</font>"
      "<material=Mixed Breed Bold SDF - Purple Outline>b</material>c");
  ASSERT_EQ(text.PlainText(), "abc");
  EXPECT_EQ(StyleAt(text, 0).Font, "Mixed Breed Bold SDF");
  EXPECT_EQ(StyleAt(text, 0).Material, "Mixed Breed Bold SDF - Brown Outline");
  EXPECT_EQ(StyleAt(text, 1).Font, "");
  EXPECT_EQ(StyleAt(text, 1).Material, "Mixed Breed Bold SDF - Purple Outline");
  // Closing the font tag also ended the material given in it, so nothing is left once the second
  // material closes.
  EXPECT_EQ(StyleAt(text, 2).Material, "");
  // Unquoted, a name runs to the '>' or to the next "key=".
  text = Markup::Parse("<font=Mixed Breed Bold SDF material=Mixed Breed Bold SDF - Button Red>x</font>");
  ASSERT_EQ(text.PlainText(), "x");
  EXPECT_EQ(StyleAt(text, 0).Font, "Mixed Breed Bold SDF");
  EXPECT_EQ(StyleAt(text, 0).Material, "Mixed Breed Bold SDF - Button Red");
}

TEST(MarkupTest, SpritesAreItemsOfTheirOwn) {
  MarkupText text = Markup::Parse("<sprite name=\"gem\"> 25 <sprite=gold>");
  // The six items are the gem, a blank, "2", "5", a blank and the gold. A sprite appears in the
  // plain text as one U+FFFC, which keeps character positions in step with the items.
  ASSERT_EQ(text.Items.size(), 6u);
  EXPECT_TRUE(text.Items[0].IsSprite());
  EXPECT_EQ(text.Items[0].Sprite, "gem");
  EXPECT_EQ(text.Items[5].Sprite, "gold");
  EXPECT_EQ(text.PlainText(), "\uFFFC 25 \uFFFC");
}

TEST(MarkupTest, BrokenMarkupStaysLiteral) {
  // Failures of several kinds: unknown names, bad or missing values, tags never finished, and
  // closing tags with nothing open.
  for (const char* broken : {"a < b", "<color=nocolour>x", "x</color>", "<size=big>x", "<unknown>x", "<b", "<color=>x",
                             "<font=\"Unclosed>x", "</b>", "<sprite>", "<b=1>x", "<size=0>x", "< b>x", "1 <<b>2"}) {
    MarkupText text = Markup::Parse(broken);
    std::string expected = broken;
    if (expected == "1 <<b>2") expected = "1 <2";  // the first '<' is literal, the second opens a tag
    EXPECT_EQ(text.PlainText(), expected) << broken;
  }
}

TEST(MarkupTest, UnclosedTagsLastToTheEnd) {
  MarkupText text = Markup::Parse("<color=red>ab");
  EXPECT_EQ(text.PlainText(), "ab");
  EXPECT_TRUE(StyleAt(text, 1).Color);
}

TEST(MarkupTest, EscapedTextReadsBackExactly) {
  for (const char* outside :
       {"<color=red>Mallory</color>", "a&lt;b", "Tom & Jerry", "<sprite name=\"gem\">", "plain", "<<>>&&;", "</b>"}) {
    // The escaped text sits inside a real bold tag. If its "</b>" got through as a tag, the
    // characters after it would lose their bold, which the loop below would catch.
    std::string markup = "<b>" + Markup::Escape(outside) + "</b>";
    MarkupText text = Markup::Parse(markup);
    EXPECT_EQ(text.PlainText(), outside) << markup;
    for (size_t i = 0; i < text.Items.size(); ++i) {
      EXPECT_FALSE(text.Items[i].IsSprite()) << outside;
      EXPECT_TRUE(StyleAt(text, i).Bold) << outside;
      EXPECT_FALSE(StyleAt(text, i).Color) << outside;
    }
  }
}

TEST(MarkupTest, DecodesUtf8AndKeepsUnknownEntities) {
  // An entity the parser does not know stays as typed.
  MarkupText text = Markup::Parse("Åsa – ñ 勇者 &nbsp;");
  EXPECT_EQ(text.PlainText(), "Åsa – ñ 勇者 &nbsp;");
  // This letter takes two bytes in UTF-8 but makes one item.
  EXPECT_EQ(text.Items[0].CodePoint, U'Å');
}

}  // namespace
}  // namespace Orrindel::Platform
