/*
 * Turns font names and characters into line metrics, kerning and glyph images placed in an atlas.
 * AddFont finds files through Fontconfig and opens them with FreeType; later requests go through
 * Resolve, which follows aliases to a loaded font. Glyph then picks a face that has the character,
 * renders it and caches the result by resolved name, character, size, weight and outline. A face
 * keeps the last size set on it and is shared by all requests, so SetSize must come before any
 * metrics, glyph or kerning call.
 */
#include "platform/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/text/outline_specks.h"

namespace Orrindel::Platform {
namespace {

// The file of a family's face in the given style, through the system's font configuration; empty when the
// system has no face of that family and style (the configuration always offers something, so both are checked).
std::string FindFontFile(const std::string& family, const std::string& style) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  // Both substitutions must run before FcFontMatch: they apply the configured rules and fill in
  // the defaults that matching relies on.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  // A match can list several family and style names, for example in different languages, so each
  // is tried until the index runs out.
  auto hasValue = [match](const char* object, const std::string& wanted) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, object, i, &value) == FcResultMatch; ++i)
      if (EqualsIgnoreAsciiCase(reinterpret_cast<const char*>(value), wanted)) return true;
    return false;
  };
  std::string file;
  FcChar8* path = nullptr;
  if (hasValue(FC_FAMILY, family) && hasValue(FC_STYLE, style) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
    file = reinterpret_cast<const char*>(path);
  // The path belongs to the match, so it is copied into `file` before this.
  FcPatternDestroy(match);
  return file;
}

// The largest speck an outline closes, in squares of its width.
constexpr int kSpeckAreaPerOutlineSquare = 2;

// FreeType measures in 64ths of a pixel: 96 becomes 1.5.
constexpr float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

}  // namespace

// Owns one FreeType face and closes it on destruction, so it must not be copied. Size starts at -1
// so that the first SetSize reaches FreeType; later calls with the same size are skipped.
struct FontLibrary::Face {
  FT_Face Handle = nullptr;
  int Size = -1;
  ~Face() {
    if (Handle) FT_Done_Face(Handle);
  }
  void SetSize(int pixels) {
    if (pixels == Size) return;
    FT_Set_Pixel_Sizes(Handle, 0, static_cast<FT_UInt>(pixels));
    Size = pixels;
  }
  bool HasChar(char32_t c) const { return FT_Get_Char_Index(Handle, c) != 0; }
};

FontLibrary::FontLibrary() {
  FT_Library ft = nullptr;
  if (FT_Init_FreeType(&ft) != 0) throw InvalidOperationError("FreeType could not start");
  library = ft;
}

FontLibrary::~FontLibrary() {
  // The faces must go first: FT_Done_FreeType also destroys the faces of its library, and ~Face
  // would then release a dead handle.
  fonts.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library));
}

FontLibrary& FontLibrary::Default() {
  // Made on first use and never deleted, so the destructor does not run at exit and other static
  // objects can still use the library then.
  static FontLibrary* shared = [] {
    auto* fonts = new FontLibrary();
    // A bubbly, heavy face for titles, buttons and names; a face made for easy reading for running text.
    fonts->AddFont("Fallback", "DejaVu Sans");
    // DejaVu has no Chinese, Japanese or Korean; players' names often do.
    fonts->AddFont("Fallback CJK", "WenQuanYi Micro Hei");
    // The empty style skips the search for a bold face, so bold text in this font is thickened by
    // Glyph. If the family is missing, the name still works as an alias.
    if (!fonts->AddFont("Display", "Cherry Bomb", "")) fonts->AddAlias("Display", "Fallback");
    if (!fonts->AddFont("Body", "Andika")) fonts->AddAlias("Body", "Fallback");
    fonts->SetDefaultFont("Body");
    fonts->AddAlias("Mixed Breed Bold SDF", "Display");
    // The font files are open now; the configuration's caches are no longer needed.
    FcFini();
    return fonts;
  }();
  return *shared;
}

bool FontLibrary::AddFont(const std::string& name, const std::string& family, const std::string& boldStyle) {
  auto open = [this](const std::string& file) -> std::unique_ptr<Face> {
    if (file.empty()) return nullptr;
    auto face = std::make_unique<Face>();
    if (FT_New_Face(static_cast<FT_Library>(library), file.c_str(), 0, &face->Handle) != 0) {
      // Cleared so that ~Face does not try to close a face that never opened.
      face->Handle = nullptr;
      return nullptr;
    }
    return face;
  };
  Font font;
  font.Regular = open(FindFontFile(family, "Regular"));
  // Some families, DejaVu Sans among them, call their upright face "Book". A font needs this face;
  // a missing bold one is left null and imitated.
  if (!font.Regular) font.Regular = open(FindFontFile(family, "Book"));
  if (!font.Regular) {
    Log::Warning("The font family {} is not installed", family);
    return false;
  }
  if (!boldStyle.empty()) font.Bold = open(FindFontFile(family, boldStyle));
  fonts[name] = std::move(font);
  aliases.erase(name);
  if (defaultFont.empty()) defaultFont = name;
  return true;
}

void FontLibrary::AddAlias(const std::string& alias, const std::string& name) { aliases[alias] = name; }

bool FontLibrary::Has(const std::string& name) const { return fonts.contains(name) || aliases.contains(name); }

std::string FontLibrary::Resolve(const std::string& name) const {
  std::string current = name;
  // The limit ends a cycle of aliases: "A" to "B" to "A" stops after eight steps and gives the
  // default font, as an unknown name does.
  for (int depth = 0; depth < 8; ++depth) {
    if (fonts.contains(current)) return current;
    auto alias = aliases.find(current);
    if (alias == aliases.end()) break;
    current = alias->second;
  }
  return defaultFont;
}

FontLibrary::Font* FontLibrary::FindFont(const std::string& name) {
  auto found = fonts.find(Resolve(name));
  return found == fonts.end() ? nullptr : &found->second;
}

// Tries the font's own face, then the two fallback fonts in order. `synthetic` tells the caller to
// thicken the glyph because bold was asked for and the returned face is a regular one.
FontLibrary::Face* FontLibrary::FaceFor(Font& font, bool bold, char32_t c, bool& synthetic) {
  synthetic = bold && !font.Bold;
  Face* own = bold && font.Bold ? font.Bold.get() : font.Regular.get();
  // Control characters stay with the own face, whether or not it has a glyph for them.
  if (c < 0x20 || own->HasChar(c)) return own;
  for (const char* name : {"Fallback", "Fallback CJK"}) {
    auto fallback = fonts.find(name);
    if (fallback == fonts.end() || &fallback->second == &font) continue;
    Font& other = fallback->second;
    Face* face = bold && other.Bold ? other.Bold.get() : other.Regular.get();
    if (!face->HasChar(c)) continue;
    // Worked out again for the fallback: a font without a bold face may borrow from one that has
    // it, and thickening that too would make it doubly bold.
    synthetic = bold && !other.Bold;
    return face;
  }
  // No face has the character, so glyph index 0 of the own face, its missing-character sign, is
  // what gets drawn.
  return own;
}

LineMetrics FontLibrary::Metrics(const std::string& name, int pixelSize) {
  Font* font = FindFont(name);
  // Without a font the lines still get a usable height: size 20 gives 16 above the baseline, 4
  // below and 24 from line to line.
  if (!font)
    return {static_cast<float>(pixelSize) * 0.8f, static_cast<float>(pixelSize) * 0.2f,
            static_cast<float>(pixelSize) * 1.2f};
  Face& face = *font->Regular;
  face.SetSize(pixelSize);
  const auto& m = face.Handle->size->metrics;
  // FreeType counts the descender downwards as negative; the sign is turned so that callers get a
  // positive depth.
  return {FromFixed(m.ascender), -FromFixed(m.descender), FromFixed(m.height)};
}

GlyphInfo FontLibrary::Glyph(const GlyphRequest& request) {
  // Resolved before the key is built, so an alias and its target share cached glyphs.
  std::string fontName = Resolve(request.Font);
  GlyphKey key{fontName, request.CodePoint, request.PixelSize, request.Bold, request.Outline};
  if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  GlyphInfo info;
  Font* font = FindFont(fontName);
  // Failures are cached as well, so an empty result is not tried again at each request.
  if (!font) return glyphs[key] = info;
  bool synthetic = false;
  Face* face = FaceFor(*font, request.Bold, request.CodePoint, synthetic);
  face->SetSize(request.PixelSize);
  FT_Face ft = face->Handle;
  // Embedded bitmaps are passed over because thickening and stroking need an outline.
  if (FT_Load_Glyph(ft, FT_Get_Char_Index(ft, request.CodePoint), FT_LOAD_NO_BITMAP) != 0) return glyphs[key] = info;
  FT_GlyphSlot slot = ft->glyph;
  // A twentieth of the size, at least one pixel: size 40 gives 128, or 2 pixels; size 10 gives 32,
  // raised to 64. The advance grows by the same amount to make room for the wider letter.
  FT_Pos embolden = synthetic ? std::max<FT_Pos>(64, request.PixelSize * 64 / 20) : 0;
  if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_EmboldenXY(&slot->outline, embolden, embolden);
  info.Advance = FromFixed(slot->advance.x + embolden);

  FT_Glyph glyph = nullptr;
  // Copies the slot, so it must follow the thickening. From here the copy is ours and needs
  // FT_Done_Glyph.
  if (FT_Get_Glyph(slot, &glyph) != 0) return glyphs[key] = info;
  if (request.Outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(static_cast<FT_Library>(library), &stroker);
    // The radius is in 64ths too: an outline of 3 becomes 192 and reaches 3 pixels to either side
    // of the contour.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(request.Outline) * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The whole stroke, both sides of every contour: an outer border alone depends on the way each contour
    // runs, and faces whose inner contours run like the outer ones lost the outline around their counters.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }
  // On success this replaces `glyph` with a bitmap glyph and frees the former one, which makes the
  // cast below valid. On failure `glyph` is unchanged, so the single FT_Done_Glyph at the end fits
  // both cases.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    info.Left = static_cast<float>(bitmapGlyph->left);
    info.Top = static_cast<float>(bitmapGlyph->top);
    info.Width = static_cast<int>(bitmap.width);
    info.Height = static_cast<int>(bitmap.rows);
    // What an outline leaves of a counter, up to twice its width squared in pixels, reads as a speck.
    if (request.Outline > 0 && bitmap.pitch > 0)
      CloseOutlineSpecks(bitmap.buffer, info.Width, info.Height, bitmap.pitch,
                         kSpeckAreaPerOutlineSquare * request.Outline * request.Outline);
    // A space has an advance but no pixels, so it takes no room in the atlas.
    if (info.Width > 0 && info.Height > 0 && bitmap.pitch > 0) {
      auto place = atlas.Add(bitmap.buffer, info.Width, info.Height, bitmap.pitch);
      info.Page = place.Page;
      info.AtlasX = place.X;
      info.AtlasY = place.Y;
    }
  }
  FT_Done_Glyph(glyph);
  return glyphs[key] = info;
}

float FontLibrary::Kerning(const std::string& name, int pixelSize, char32_t left, char32_t right) {
  Font* font = FindFont(name);
  if (!font || !FT_HAS_KERNING(font->Regular->Handle)) return 0;
  Face& face = *font->Regular;
  // Kerning pairs glyphs of one face, so a character that would come from a fallback font gets
  // none. The regular face serves bold text as well.
  if (!face.HasChar(left) || !face.HasChar(right)) return 0;
  face.SetSize(pixelSize);
  FT_Vector delta{};
  FT_Get_Kerning(face.Handle, FT_Get_Char_Index(face.Handle, left), FT_Get_Char_Index(face.Handle, right),
                 FT_KERNING_DEFAULT, &delta);
  return FromFixed(delta.x);
}

}  // namespace Orrindel::Platform
