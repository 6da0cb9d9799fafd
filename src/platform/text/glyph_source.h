// What text layout needs of fonts: line metrics and glyphs at a pixel size. The font library is the real
// source; tests give layout a source of fixed metrics so that breaks and fits are exact.
#pragma once

#include <string>

namespace Orrindel::Platform {

struct LineMetrics {
  float Ascent = 0;      // pixels above the baseline
  float Descent = 0;     // pixels below it, positive
  float LineHeight = 0;  // baseline to baseline
};

// A glyph's box and where its picture lies in the glyph atlas. Pixel sizes; Left and Top place the bitmap's
// upper left corner relative to the pen position on the baseline (y up).
struct GlyphInfo {
  float Advance = 0;
  float Left = 0, Top = 0;
  int Width = 0, Height = 0;  // bitmap size; 0 for a blank
  int Page = -1;              // atlas page, or -1 when there is nothing to draw
  int AtlasX = 0, AtlasY = 0;
};

struct GlyphRequest {
  std::string Font;  // a font name the source knows; empty or unknown: its default
  char32_t CodePoint = 0;
  int PixelSize = 16;
  bool Bold = false;
  int Outline = 0;  // pixels of outline around the glyph; 0 for the glyph itself
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual LineMetrics Metrics(const std::string& font, int pixelSize) = 0;
  virtual GlyphInfo Glyph(const GlyphRequest& request) = 0;
  // Extra advance between two characters of the same font and size, usually negative.
  virtual float Kerning(const std::string& font, int pixelSize, char32_t left, char32_t right) = 0;
};

}  // namespace Orrindel::Platform
