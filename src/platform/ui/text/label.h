// A text in a UI rectangle, with inline markup (colours, sizes, bold, fonts, looks, sprites; see text/markup.h),
// wrapping or not, shrinking to fit when asked, and a limit on how many characters show (for typing effects).
// It lays the text out again only when the text, a setting, its rectangle or its drawn scale changed.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/enum.h"
#include "platform/assets/template_fields.h"
#include "platform/text/text_layout.h"
#include "platform/ui/text/text_drawing.h"
#include "platform/ui/text_source.h"
#include "platform/ui/ui_graphic.h"

namespace Orrindel::Platform {

constexpr auto EnumEntries(TextAlign) {
  return std::array{EnumEntry{TextAlign::Left, "Left"}, EnumEntry{TextAlign::Center, "Center"},
                    EnumEntry{TextAlign::Right, "Right"}};
}
constexpr auto EnumEntries(TextVerticalAlign) {
  return std::array{EnumEntry{TextVerticalAlign::Top, "Top"}, EnumEntry{TextVerticalAlign::Middle, "Middle"},
                    EnumEntry{TextVerticalAlign::Bottom, "Bottom"}};
}

class Label : public UiGraphic, public TextSource {
 public:
  Label();

  // The markup shown. Text from outside goes through Markup::Escape first.
  std::string Text;
  float FontSize = 24;
  std::string Font;              // empty: the body font
  std::string Material;          // a text look ("Display Brown Outline", or a name the system's texts use)
  std::optional<Color> Outline;  // the label's own outline, where its look gives none
  float OutlineWidth = 0.12f;    // fraction of the font size
  TextAlign Align = TextAlign::Left;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
  bool Wrap = true;
  bool BestFit = false;
  float MinFontSize = 10;
  float LineSpacing = 1;
  bool UpperCase = false;  // shows the text's letters as capitals; the text itself keeps its case
  int VisibleCharacters = INT_MAX;

  static constexpr auto Fields() {
    using T = Label;
    return std::tuple{Field{"text", &T::Text},
                      Field{"fontSize", &T::FontSize},
                      Field{"font", &T::Font},
                      Field{"material", &T::Material},
                      Field{"colour", &T::Colour},
                      Field{"outline", &T::Outline},
                      Field{"outlineWidth", &T::OutlineWidth},
                      Field{"align", &T::Align},
                      Field{"verticalAlign", &T::VerticalAlign},
                      Field{"wrap", &T::Wrap},
                      Field{"bestFit", &T::BestFit},
                      Field{"minFontSize", &T::MinFontSize},
                      Field{"lineSpacing", &T::LineSpacing},
                      Field{"upperCase", &T::UpperCase},
                      Field{"blocksInput", &T::BlocksInput}};
  }

  void SetText(std::string value) { Text = std::move(value); }
  // The outline colour of the label's own text: its Outline, else its look's; nothing when it has none.
  std::optional<Color> OutlineColour() const;
  // Recolours the outline of the label's own text (dimming, a warning look), keeping its width.
  void SetOutlineColour(Color colour) { Outline = colour; }
  // Characters and sprites as shown, markup left out.
  int CharacterCount();
  // The layout as last drawn (or as it would be now); its FontSize is the size best fit chose.
  const TextLayout& Layout();

  std::string ShownText() const override;
  void Draw(DrawList& list) override;

  // Finds inline sprites by name; the program sets it once its assets are there.
  static std::function<std::shared_ptr<const Sprite>(const std::string&)> SpriteFinder;

 private:
  TextLayoutSettings CurrentSettings(double pixelScale) const;
  MarkupText ShownMarkup() const;
  void Refresh(double pixelScale);

  std::string laidText;
  bool laidUpperCase = false;
  std::optional<TextLayoutSettings> laidSettings;
  MarkupText markup;
  TextLayout layout;
  TextPicture picture;  // where the text composes itself while it fades
};

}  // namespace Orrindel::Platform
