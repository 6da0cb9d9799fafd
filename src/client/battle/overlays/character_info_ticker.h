// The floating word over a character ("CRITICAL!", "MISS", "RESIST"): it starts at the overlay's origin, rises
// 50 canvas units a second and fades out over two seconds, then sleeps (disabled) until the next word. Where
// the words of characters that stand together would cover one another, the layer raises the newer one above
// the others before it is drawn (see CharacterUILayer).
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "common/simulation/attack_info.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Client {

class CharacterInfoTicker : public Platform::Component {
 public:
  static constexpr float RiseSpeed = 50;   // canvas units per second
  static constexpr float FadeSpeed = 0.5;  // alpha per second

  Platform::Handle<Platform::UiGroup> canvasGroup;
  Platform::Handle<Platform::Label> tickerText;

  static constexpr auto Fields() {
    using T = CharacterInfoTicker;
    return std::tuple{Field{"canvasGroup", &T::canvasGroup}, Field{"tickerText", &T::tickerText}};
  }

  // Results without a word show nothing.
  void Show(Common::AttackResult result);
  void Show(Common::SkillResistanceOutcome outcome);
  void Show(const std::string& text, Platform::Color colour);

  // The word and colour of a result; empty text for none.
  static std::pair<std::string, Platform::Color> WordOf(Common::AttackResult result);
  static std::pair<std::string, Platform::Color> WordOf(Common::SkillResistanceOutcome outcome);

  // True from a new word until the layer has given it its place among the other words.
  bool NeedsPlace() const { return needsPlace; }
  // Starts the word `units` canvas units above the overlay's origin, and marks it placed.
  void Raise(float units);
  // The shown word's rectangle on screen, in pixels: the label's, narrowed to its text. None while asleep.
  std::optional<Platform::Rect> WordOnScreen();
  // Canvas units to a screen pixel, for turning a rectangle on screen into a raise.
  double UnitsPerPixel() const;

 protected:
  void OnFrame() override;

 private:
  bool needsPlace = false;
};

}  // namespace Orrindel::Client
