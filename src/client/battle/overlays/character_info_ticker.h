// The floating word over a character ("CRITICAL!", "MISS", "RESIST"): it starts at the overlay's origin, rises
// 50 canvas units a second and fades out over two seconds, then sleeps (disabled) until the next word.
#pragma once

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

 protected:
  void OnFrame() override;
};

}  // namespace Orrindel::Client
