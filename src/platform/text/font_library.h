// The fonts of the program, found by family through the system's font configuration and rasterised with
// FreeType into one glyph atlas. Fonts have names of our own ("Display", "Body"); other names that texts and
// templates use are aliases of them. A character that a font lacks comes from the fallback font, so any
// UTF-8 text shows. Bold uses the family's bold face, or thickens the regular one where there is none.
// Fonts are read-only resources shared by every label: Default() is the process's library.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/text/glyph_atlas.h"
#include "platform/text/glyph_source.h"

namespace Orrindel::Platform {

class FontLibrary : public GlyphSource {
 public:
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The library with the program's fonts: "Display" for titles and buttons, "Body" for running text,
  // "Fallback" and then "Fallback CJK" for characters they lack, and the aliases that the system's texts use.
  static FontLibrary& Default();

  // Registers a font by family name ("Andika"); false when the system has no such family.
  bool AddFont(const std::string& name, const std::string& family, const std::string& boldStyle = "Bold");
  void AddAlias(const std::string& alias, const std::string& name);
  bool Has(const std::string& name) const;
  // The font's own name for a name or an alias; the default font for an unknown or empty name.
  std::string Resolve(const std::string& name) const;
  void SetDefaultFont(const std::string& name) { defaultFont = name; }

  LineMetrics Metrics(const std::string& font, int pixelSize) override;
  GlyphInfo Glyph(const GlyphRequest& request) override;
  float Kerning(const std::string& font, int pixelSize, char32_t left, char32_t right) override;

  const GlyphAtlas& Atlas() const { return atlas; }

 private:
  struct Face;
  struct Font {
    std::unique_ptr<Face> Regular;
    std::unique_ptr<Face> Bold;  // absent: the regular face thickened
  };
  using GlyphKey = std::tuple<std::string, char32_t, int, bool, int>;

  Font* FindFont(const std::string& name);
  // The face to draw `c` with: the font's own, or the fallback's when the font lacks it.
  Face* FaceFor(Font& font, bool bold, char32_t c, bool& synthetic);

  void* library = nullptr;  // the FreeType library
  std::map<std::string, Font> fonts;
  std::unordered_map<std::string, std::string> aliases;
  std::map<GlyphKey, GlyphInfo> glyphs;
  std::string defaultFont;
  GlyphAtlas atlas;
};

}  // namespace Orrindel::Platform
