// Lays out a marked-up text in a rectangle: resolves each character's font, size and look, breaks lines at
// blanks (or inside a word too long for a line), aligns them, shrinks the text to fit when asked, and yields
// positioned quads of glyphs, outlines and inline sprites for a renderer. It knows nothing of the scene; the
// Label component owns one result and draws it.
#pragma once

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/glyph_source.h"
#include "platform/text/markup.h"
#include "platform/text/text_color.h"

namespace Orrindel::Platform {

class TextMaterials;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
  float Width = 100, Height = 100;  // the rectangle, in the label's units
  float FontSize = 24;              // the label's size, in its units
  bool Wrap = true;
  bool BestFit = false;  // shrink (never grow) until the text fits, down to MinFontSize
  float MinFontSize = 10;
  float LineSpacing = 1;  // multiplies the fonts' line heights
  TextAlign Align = TextAlign::Left;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
  int VisibleCharacters = INT_MAX;  // characters and sprites shown, counted from the start; the rest lay out unseen
  std::string Font;                 // the label's font; empty for the default
  std::string Material;             // the label's look; empty for none
  TextColor Color = TextColor::White();
  // The label's outline colour: it replaces its look's outline colour, or outlines a text whose look has none
  // (at OutlineWidth). Spans with a look of their own keep that look's outline.
  std::optional<TextColor> Outline;
  float OutlineWidth = 0.12f;  // fraction of the font size
  float PixelScale = 1;        // screen pixels per label unit, so glyphs are rasterised at their drawn size
  bool operator==(const TextLayoutSettings&) const = default;
};

// One quad in the rectangle's space: origin at its lower left, y up. Glyph quads take coverage from an atlas
// page; sprite quads name a sprite to draw in full.
struct TextQuad {
  enum class Kind { Glyph, Outline, Sprite } Type = Kind::Glyph;
  float X = 0, Y = 0, Width = 0, Height = 0;
  int Page = -1;
  int AtlasX = 0, AtlasY = 0, AtlasWidth = 0, AtlasHeight = 0;  // pixels of the page
  std::string Sprite;
  TextColor Color;
  int Character = 0;  // index of the character or sprite it shows
};

struct TextLayout {
  std::vector<TextQuad> Quads;  // outlines first, then glyphs and sprites, in reading order
  int CharacterCount = 0;       // characters and sprites in the text
  int LineCount = 0;
  float FontSize = 0;  // the size used, after fitting
  float ContentWidth = 0, ContentHeight = 0;
  bool Overflows = false;  // the text does not fit even at the size used
};

// The width over height of a named sprite, or nothing when there is no such sprite.
using SpriteAspect = std::function<std::optional<float>(const std::string& name)>;

TextLayout LayOutText(const MarkupText& text, const TextLayoutSettings& settings, GlyphSource& glyphs,
                      const TextMaterials& materials, const SpriteAspect& sprites = {});

}  // namespace Orrindel::Platform
