#include "platform/ui/text/label.h"

#include <cmath>

#include "base/text_case.h"
#include "platform/text/font_library.h"
#include "platform/text/text_material.h"
#include "platform/ui/text/text_drawing.h"

namespace Orrindel::Platform {
namespace {

// Glyphs are rasterised for the scale they are drawn at, in steps of an eighth, so that a label that pulses or
// zooms does not fill the atlas with a raster per frame.
double QuantisedScale(double scale) { return std::max(0.125, std::round(scale * 8) / 8); }

}  // namespace

std::function<std::shared_ptr<const Sprite>(const std::string&)> Label::SpriteFinder;

Label::Label() { BlocksInput = false; }

TextLayoutSettings Label::CurrentSettings(double pixelScale) const {
  TextLayoutSettings s;
  Rect r = GetRect() ? GetRect()->LocalRect() : Rect{};
  s.Width = static_cast<float>(r.Width);
  s.Height = static_cast<float>(r.Height);
  s.FontSize = FontSize;
  s.Wrap = Wrap;
  s.BestFit = BestFit;
  s.MinFontSize = MinFontSize;
  s.LineSpacing = LineSpacing;
  s.Align = Align;
  s.VerticalAlign = VerticalAlign;
  s.VisibleCharacters = VisibleCharacters;
  s.Font = Font;
  s.Material = Material;
  s.Color = Colour;  // inline colours replace it; the fading tint multiplies at drawing
  if (Outline) s.Outline = *Outline;
  s.OutlineWidth = OutlineWidth;
  s.PixelScale = static_cast<float>(pixelScale);
  return s;
}

// Capitals apply to the characters after markup is read, so that tags and entities keep working.
MarkupText Label::ShownMarkup() const {
  MarkupText parsed = Markup::Parse(Text);
  if (UpperCase)
    for (MarkupItem& item : parsed.Items)
      if (!item.IsSprite()) item.CodePoint = ToUpperCase(item.CodePoint);
  return parsed;
}

void Label::Refresh(double pixelScale) {
  TextLayoutSettings settings = CurrentSettings(pixelScale);
  bool sameText = laidText == Text && laidUpperCase == UpperCase;
  if (laidSettings && *laidSettings == settings && sameText) return;
  if (!sameText || !laidSettings) markup = ShownMarkup();
  laidText = Text;
  laidUpperCase = UpperCase;
  laidSettings = settings;
  SpriteAspect aspect = [](const std::string& name) -> std::optional<float> {
    if (!SpriteFinder) return std::nullopt;
    auto sprite = SpriteFinder(name);
    if (!sprite || sprite->Size.Y <= 0) return std::nullopt;
    return static_cast<float>(sprite->Size.X / sprite->Size.Y);
  };
  layout = LayOutText(markup, settings, FontLibrary::Default(), TextMaterials::Default(), aspect);
}

const TextLayout& Label::Layout() {
  Refresh(laidSettings ? laidSettings->PixelScale : 1);
  return layout;
}

int Label::CharacterCount() { return Layout().CharacterCount; }

std::optional<Color> Label::OutlineColour() const {
  if (Outline) return Outline;
  if (const TextMaterial* look = Material.empty() ? nullptr : TextMaterials::Default().Find(Material))
    return look->Outline;
  return std::nullopt;
}

std::string Label::ShownText() const {
  std::string shown;
  for (const MarkupItem& item : ShownMarkup().Items)
    if (!item.IsSprite()) AppendUtf8(shown, item.CodePoint);
  return shown;
}

void Label::Draw(DrawList& list) {
  UiRect* rect = GetRect();
  if (!rect || Text.empty()) return;
  const Mat4& m = GetNode().WorldMatrix();
  Vec3 axis = m.TransformVector({1, 0, 0});
  Refresh(QuantisedScale(std::hypot(axis.X, axis.Y) * list.PixelsPerUnit()));
  DrawTextLayout(list, layout, m, rect->LocalRect(), Tint(), SpriteFinder, &picture);
}

}  // namespace Orrindel::Platform
