/*
 * Turns marked-up text into positioned quads in three stages: Shape resolves and measures each
 * item, Break cuts the items into lines, and Emit aligns the lines and places what is visible. The
 * stages share the shaped items and the lines, which refer to items by index, so each Shape must
 * be followed by a Break before Fits or Emit reads them. With best fit on, the first two stages
 * repeat at other sizes until one is chosen. Measuring is done in whole pixels and divided back
 * into label units, so that places match the rasterised glyphs.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/log.h"
#include "base/text.h"
#include "platform/text/text_material.h"

namespace Orrindel::Platform {
namespace {

constexpr float kFitSlack = 0.01f;    // units a line may overhang before it counts as not fitting
constexpr float kSpriteGap = 0.08f;   // blank after an inline sprite, as a fraction of its size
constexpr float kSpriteDrop = 0.12f;  // how far an inline sprite sits below the baseline, likewise

// One character or sprite with everything needed to place and draw it, in the label's units.
struct Shaped {
  char32_t CodePoint = 0;
  // Points into the marked-up text's own item, so it holds only while that text is alive and
  // unchanged.
  const std::string* Sprite = nullptr;
  std::string Font;
  int Pixels = 1;
  bool Bold = false;
  float Size = 0, Advance = 0;
  LineMetrics Line;
  TextColor Color;
  std::optional<TextColor> Outline;
  int OutlinePixels = 0;
  bool Blank() const { return !Sprite && (CodePoint == ' ' || CodePoint == '\t' || CodePoint == 0x3000); }
  bool Newline() const { return !Sprite && CodePoint == '\n'; }
};

struct Line {
  size_t Begin = 0, End = 0;  // items [Begin, End); End excludes the breaking newline
  float Width = 0, Ascent = 0, Descent = 0, Height = 0;
};

class Layout {
 public:
  Layout(const MarkupText& text, const TextLayoutSettings& settings, GlyphSource& glyphs,
         const TextMaterials& materials, const SpriteAspect& sprites)
      : text(text), settings(settings), glyphs(glyphs), materials(materials), sprites(sprites) {}

  TextLayout Run() {
    float size = settings.FontSize;
    Shape(size);
    Break();
    if (settings.BestFit && !Fits() && settings.MinFontSize < settings.FontSize) {
      // The largest whole size that fits; the smallest allowed when none does.
      int low = static_cast<int>(std::ceil(std::max(1.0f, settings.MinFontSize)));
      // The full size has just failed, so a whole one is left out: 24 starts the search at 23,
      // while 24.5 starts it at 24.
      int high = static_cast<int>(std::floor(settings.FontSize)) - (std::floor(settings.FontSize) == settings.FontSize);
      int best = low;
      while (low <= high) {
        // Between 10 and 23, if 18 is the largest that fits, the search tries 16, 20, 18 and 19
        // and ends with 18 as the best.
        int mid = (low + high) / 2;
        Shape(static_cast<float>(mid));
        Break();
        if (Fits()) {
          best = mid;
          low = mid + 1;
        } else {
          high = mid - 1;
        }
      }
      size = static_cast<float>(best);
      // The last size tried need not be the best one (19 in a search that settles on 18), so the
      // items and lines are rebuilt for the size reported.
      Shape(size);
      Break();
    }
    return Emit(size);
  }

 private:
  float Scale() const { return settings.PixelScale > 0 ? settings.PixelScale : 1; }

  void Shape(float baseSize) {
    // Span sizes resolve against the full label size and are then scaled, so the whole text
    // shrinks in proportion: fitting 24 down to 18 gives 0.75, and a span that resolves to 40
    // becomes 30.
    float factor = baseSize / settings.FontSize;
    shaped.clear();
    shaped.reserve(text.Items.size());
    const TextMaterial* labelLook = settings.Material.empty() ? nullptr : materials.Find(settings.Material);
    // Kept for lines that have no height of their own, such as the empty one between two newlines.
    baseLine = LineMetricsAt(labelLook && !labelLook->Font.empty() ? labelLook->Font : settings.Font, baseSize);
    for (size_t i = 0; i < text.Items.size(); ++i) {
      const MarkupItem& item = text.Items[i];
      const MarkupStyle& style = text.Styles[static_cast<size_t>(item.Style)];
      Shaped s;
      s.Size = std::max(1.0f, style.Size.Resolve(settings.FontSize) * factor);
      // The size at which glyphs are rasterised: 18 units at a pixel scale of 1.5 is 27 pixels,
      // and an advance of 15 pixels then counts as 10 units.
      s.Pixels = std::max(1, static_cast<int>(std::lround(s.Size * Scale())));
      s.Bold = style.Bold;
      const TextMaterial* look = labelLook;
      bool ownLook = true;  // the label's own look, whose outline colour the label may override
      if (!style.Material.empty()) {
        const TextMaterial* named = materials.Find(style.Material);
        // An unknown look is only warned about; the span goes on with the label's own look.
        if (!named) WarnOnce("No text look is called \"" + style.Material + "\"");
        if (named) {
          look = named;
          ownLook = false;
        }
      }
      // The span's own font wins, then the font of its look, then the label's.
      s.Font = !style.Font.empty() ? style.Font : look && !look->Font.empty() ? look->Font : settings.Font;
      if (look && look->Outline) {
        s.Outline = ownLook && settings.Outline ? settings.Outline : look->Outline;
        s.OutlinePixels = OutlinePixels(s.Size, look->OutlineWidth);
      } else if (settings.Outline && (ownLook || !look)) {
        s.Outline = settings.Outline;
        s.OutlinePixels = OutlinePixels(s.Size, settings.OutlineWidth);
      }
      if (style.Color) {
        s.Color = *style.Color;
        // Fading the label fades coloured spans too: half-transparent text in a label at alpha 0.5
        // ends at 0.25.
        s.Color.A *= settings.Color.A;
      } else {
        s.Color = settings.Color;
      }
      s.Line = LineMetricsAt(s.Font, s.Size);
      if (item.IsSprite()) {
        s.Sprite = &item.Sprite;
        std::optional<float> aspect = sprites ? sprites(item.Sprite) : std::nullopt;
        if (!aspect) WarnOnce("No sprite is called \"" + item.Sprite + "\" for a text");
        // The advance includes the gap, which Place takes off again: size 20 and aspect 1.5
        // advance 31.6 units and draw 30 wide. An unknown sprite advances by zero, which Place
        // reads as nothing to draw.
        s.Advance = aspect ? s.Size * (*aspect + kSpriteGap) : 0;
      } else if (item.CodePoint == '\n' || item.CodePoint == '\r') {
        // Neither character asks for a glyph or takes any width. Only the newline ends a line; a
        // carriage return stays in its line and is not drawn.
        s.CodePoint = item.CodePoint;
      } else {
        s.CodePoint = item.CodePoint == '\t' ? U' ' : item.CodePoint;
        GlyphInfo glyph = glyphs.Glyph({s.Font, s.CodePoint, s.Pixels, s.Bold, 0});
        // A tab is measured as a space and takes four times its advance.
        s.Advance = static_cast<float>(glyph.Advance) / Scale() * (item.CodePoint == '\t' ? 4.0f : 1.0f);
        if (i > 0 && !shaped.empty()) {
          const Shaped& previous = shaped.back();
          // Kerning belongs to a pair, so it is added to the earlier item's advance, before the
          // current one is pushed. It needs both glyphs in one font at one pixel size, and does
          // not apply after a space or a newline.
          if (!previous.Sprite && previous.Font == s.Font && previous.Pixels == s.Pixels && previous.CodePoint > ' ')
            shaped.back().Advance += glyphs.Kerning(s.Font, s.Pixels, previous.CodePoint, s.CodePoint) / Scale();
        }
      }
      // Each item of the text yields exactly one shaped item, so an index here is also the
      // character index that the quads and VisibleCharacters use.
      shaped.push_back(std::move(s));
    }
  }

  int OutlinePixels(float size, float fraction) const {
    // A wanted outline never rounds away: size 24 at 0.12 gives 3 pixels, and size 4 gives 0.48,
    // which is raised to 1.
    return fraction <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(size * fraction * Scale())));
  }

  LineMetrics LineMetricsAt(const std::string& font, float size) {
    int pixels = std::max(1, static_cast<int>(std::lround(size * Scale())));
    LineMetrics m = glyphs.Metrics(font, pixels);
    return {m.Ascent / Scale(), m.Descent / Scale(), m.LineHeight / Scale()};
  }

  // Fills lines greedily. A newline always ends a line; otherwise a break is considered only at a
  // visible item that would pass the right edge.
  void Break() {
    lines.clear();
    size_t begin = 0;
    size_t i = 0;
    float x = 0;
    constexpr size_t kNone = SIZE_MAX;
    size_t lastBlank = kNone;  // the blank after which the line can break
    while (i < shaped.size()) {
      const Shaped& s = shaped[i];
      if (s.Newline()) {
        Close(begin, i);
        begin = ++i;
        x = 0;
        lastBlank = kNone;
        continue;
      }
      if (s.Blank()) {
        // Blanks may run past the edge without causing a break, since Close leaves trailing blanks
        // out of the width.
        lastBlank = i;
        x += s.Advance;
        ++i;
        continue;
      }
      // The first item of a line is accepted however wide it is; otherwise an item wider than the
      // rectangle would be moved to a new line forever.
      if (settings.Wrap && i > begin && x + s.Advance > settings.Width + kFitSlack) {
        // With advances of 10 and a width of 75, "the cat sat" overflows at the second "s": the
        // cut falls on the blank at 7, the line keeps items 0 to 6, and the next one begins at 8.
        // A word with no blank before it on the line is cut at the overflowing character.
        size_t cut = lastBlank != kNone && lastBlank >= begin ? lastBlank : i;
        size_t end = cut;
        while (end > begin && shaped[end - 1].Blank()) --end;
        if (end == begin && cut != i) end = cut;  // only blanks before the break
        Close(begin, end);
        begin = cut;
        while (begin < shaped.size() && shaped[begin].Blank()) ++begin;
        // Goes back to the start of the carried-over word, whose width must be counted again from
        // zero on the new line.
        i = begin;
        x = 0;
        lastBlank = kNone;
        continue;
      }
      x += s.Advance;
      ++i;
    }
    // Closes the last line even when it is empty, so an empty text has one line and "abc" followed
    // by a newline has two.
    Close(begin, shaped.size());
  }

  void Close(size_t begin, size_t end) {
    Line line{begin, end};
    // Trailing blanks count towards the line's height but not its width; otherwise they would push
    // centred and right-aligned text to the left.
    size_t visibleEnd = end;
    while (visibleEnd > begin && shaped[visibleEnd - 1].Blank()) --visibleEnd;
    for (size_t i = begin; i < end; ++i) {
      if (i < visibleEnd) line.Width += shaped[i].Advance;
      line.Ascent = std::max(line.Ascent, shaped[i].Line.Ascent);
      line.Descent = std::max(line.Descent, shaped[i].Line.Descent);
      line.Height = std::max(line.Height, shaped[i].Line.LineHeight);
    }
    if (line.Height == 0) line = Line{begin, end, 0, baseLine.Ascent, baseLine.Descent, baseLine.LineHeight};
    // Spacing scales only the height; ascent and descent stay as measured, and Emit allows for
    // that when it finds the baseline.
    line.Height *= settings.LineSpacing;
    lines.push_back(line);
  }

  float ContentHeight() const {
    float height = 0;
    for (const Line& line : lines) height += line.Height;
    return height;
  }

  float ContentWidth() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.Width);
    return width;
  }

  bool Fits() const {
    // With wrapping on, a line is too wide only when its first item alone is, so height usually
    // decides; without wrapping, both matter.
    return ContentHeight() <= settings.Height + kFitSlack && ContentWidth() <= settings.Width + kFitSlack;
  }

  TextLayout Emit(float size) {
    TextLayout result;
    result.CharacterCount = static_cast<int>(text.Items.size());
    result.LineCount = static_cast<int>(lines.size());
    result.FontSize = size;
    result.ContentWidth = ContentWidth();
    result.ContentHeight = ContentHeight();
    result.Overflows = !Fits();
    // The top edge of the first line, with y pointing up. For a height of 100 and content of 60,
    // Top gives 100, Middle 80 and Bottom 60; content taller than the rectangle spills evenly at
    // both ends when centred.
    float top = settings.Height;
    if (settings.VerticalAlign == TextVerticalAlign::Middle) top = (settings.Height + result.ContentHeight) / 2;
    if (settings.VerticalAlign == TextVerticalAlign::Bottom) top = result.ContentHeight;
    std::vector<TextQuad> outlines, fills;
    for (const Line& line : lines) {
      float gap = line.Height - (line.Ascent + line.Descent) * settings.LineSpacing;
      // Half of the spare height goes above the ascent: with line height 30, ascent 20, descent 6
      // and spacing 1, the gap is 4 and the baseline lies 22 below the top. Tight spacing makes
      // the gap negative, and it then counts as zero.
      float baseline = top - line.Ascent - std::max(0.0f, gap) / 2;
      float x = 0;
      if (settings.Align == TextAlign::Center) x = (settings.Width - line.Width) / 2;
      if (settings.Align == TextAlign::Right) x = settings.Width - line.Width;
      for (size_t i = line.Begin; i < line.End; ++i) {
        const Shaped& s = shaped[i];
        if (static_cast<int>(i) < settings.VisibleCharacters)
          Place(s, static_cast<int>(i), x, baseline, outlines, fills);
        // Hidden characters still advance, so text revealed bit by bit does not shift.
        x += s.Advance;
      }
      top -= line.Height;
    }
    // Outlines precede all fills, so that in list order no outline covers a neighbouring glyph.
    result.Quads = std::move(outlines);
    result.Quads.insert(result.Quads.end(), std::make_move_iterator(fills.begin()),
                        std::make_move_iterator(fills.end()));
    return result;
  }

  void Place(const Shaped& s, int index, float x, float baseline, std::vector<TextQuad>& outlines,
             std::vector<TextQuad>& fills) {
    if (s.Sprite) {
      if (s.Advance <= 0) return;
      TextQuad quad;
      quad.Type = TextQuad::Kind::Sprite;
      quad.Sprite = *s.Sprite;
      quad.Width = s.Advance - s.Size * kSpriteGap;
      quad.Height = s.Size;
      quad.X = x;
      quad.Y = baseline - s.Size * kSpriteDrop;
      // White keeps the sprite's own colours; only the text's alpha carries over.
      quad.Color = TextColor{1, 1, 1, s.Color.A};
      quad.Character = index;
      fills.push_back(std::move(quad));
      return;
    }
    if (s.CodePoint <= ' ' || s.Blank()) return;
    auto quadOf = [&](const GlyphInfo& glyph, TextQuad::Kind kind, const TextColor& color) {
      TextQuad quad;
      quad.Type = kind;
      quad.X = x + glyph.Left / Scale();
      // A quad's origin is its lower edge: a glyph with Top 18 and Height 22 starts 4 pixels below
      // the baseline.
      quad.Y = baseline + (glyph.Top - static_cast<float>(glyph.Height)) / Scale();
      quad.Width = static_cast<float>(glyph.Width) / Scale();
      quad.Height = static_cast<float>(glyph.Height) / Scale();
      quad.Page = glyph.Page;
      quad.AtlasX = glyph.AtlasX;
      quad.AtlasY = glyph.AtlasY;
      quad.AtlasWidth = glyph.Width;
      quad.AtlasHeight = glyph.Height;
      quad.Color = color;
      quad.Character = index;
      return quad;
    };
    if (s.Outline && s.OutlinePixels > 0) {
      GlyphInfo outline = glyphs.Glyph({s.Font, s.CodePoint, s.Pixels, s.Bold, s.OutlinePixels});
      TextColor color = *s.Outline;
      color.A *= s.Color.A;
      // A negative page means that there is no picture in the atlas, so no quad is made.
      if (outline.Page >= 0) outlines.push_back(quadOf(outline, TextQuad::Kind::Outline, color));
    }
    GlyphInfo glyph = glyphs.Glyph({s.Font, s.CodePoint, s.Pixels, s.Bold, 0});
    if (glyph.Page >= 0) fills.push_back(quadOf(glyph, TextQuad::Kind::Glyph, s.Color));
  }

  void WarnOnce(const std::string& message) {
    // Shared by all layouts, since one text may be shaped many times while fitting and again
    // whenever it is laid out.
    static std::vector<std::string> warned;
    if (std::find(warned.begin(), warned.end(), message) != warned.end()) return;
    warned.push_back(message);
    Log::Warning("{}", message);
  }

  const MarkupText& text;
  const TextLayoutSettings& settings;
  GlyphSource& glyphs;
  const TextMaterials& materials;
  const SpriteAspect& sprites;
  std::vector<Shaped> shaped;
  std::vector<Line> lines;
  LineMetrics baseLine;
};

}  // namespace

TextLayout LayOutText(const MarkupText& text, const TextLayoutSettings& settings, GlyphSource& glyphs,
                      const TextMaterials& materials, const SpriteAspect& sprites) {
  return Layout(text, settings, glyphs, materials, sprites).Run();
}

}  // namespace Orrindel::Platform
