// Reading of the inline markup of labels. A text is a sequence of characters and inline sprites, each with the
// style that the tags around it give: colour, size, bold, font and material. Markup that does not parse (an
// unknown tag, a bad value, a closing tag with no opening one, a "<" that never closes) is kept as the literal
// characters it was written with, so a broken text shows as it is and never fails. Text from outside (a
// player's name, a chat line) goes through Escape before it is put into markup, so it always reads literally.
//
// Tags: <color=orange> <color="#FFCC00"> <color=#F008>, <size=30> <size=+4> <size=-4> <size=80%>, <b>,
// <font="Name"> with an optional material="Name", <material=Name With Blanks>, <sprite name="gem">, each closed
// by </color>, </size>, </b>, </font>, </material>. The entities &lt; &gt; and &amp; stand for < > and &.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_color.h"

namespace Orrindel::Platform {

// A size as the markup gives it, relative to the label's own size s: Scale × s + Offset.
struct MarkupSize {
  float Scale = 1;
  float Offset = 0;
  float Resolve(float baseSize) const { return Scale * baseSize + Offset; }
  bool operator==(const MarkupSize&) const = default;
};

struct MarkupStyle {
  std::optional<TextColor> Color;  // absent: the label's colour
  MarkupSize Size;
  bool Bold = false;
  std::string Font;      // empty: the label's font
  std::string Material;  // empty: the label's material
  bool operator==(const MarkupStyle&) const = default;
};

struct MarkupItem {
  char32_t CodePoint = 0;  // 0 for an inline sprite
  std::string Sprite;      // the sprite's name, for an inline sprite
  int Style = 0;           // index into MarkupText::Styles
  bool IsSprite() const { return CodePoint == 0; }
};

struct MarkupText {
  std::vector<MarkupStyle> Styles;  // Styles[0] is the label's own style
  std::vector<MarkupItem> Items;

  // The shown characters and sprites without their markup, sprites as U+FFFC.
  std::string PlainText() const;
};

namespace Markup {

MarkupText Parse(std::string_view text);
// Text that Parse reads back as exactly `text`, with no tag taking effect.
std::string Escape(std::string_view text);

}  // namespace Markup

}  // namespace Orrindel::Platform
