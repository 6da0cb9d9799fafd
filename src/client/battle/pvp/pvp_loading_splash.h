// The attacker-versus-defender matchup of an arena battle: both fighters as live pictures, their names and
// levels, and the local player's side marked by its header and name colour. Shown while an arena battle loads
// and inside the battle menu.
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/previews/ui_character_preview.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class PVPLoadingSplash : public Platform::Component {
 public:
  static constexpr double PreviewSize = 1.875;  // half the visible height, world units

  Platform::Handle<Platform::Image> attackerHeader, defenderHeader;
  Platform::Handle<Platform::Label> attackerLabel, defenderLabel, attackerLevelLabel, defenderLevelLabel;
  Platform::Handle<UICharacterPreview> attackerPreview, defenderPreview;
  std::shared_ptr<const Platform::Sprite> playerHeaderSprite, opponentHeaderSprite;
  Platform::Color playerTextColor{1, 1, 1, 1}, opponentTextColor{1, 1, 1, 1};

  static constexpr auto Fields() {
    using T = PVPLoadingSplash;
    return std::tuple{
        Field{"attackerHeader", &T::attackerHeader},         Field{"defenderHeader", &T::defenderHeader},
        Field{"attackerLabel", &T::attackerLabel},           Field{"defenderLabel", &T::defenderLabel},
        Field{"attackerLevelLabel", &T::attackerLevelLabel}, Field{"defenderLevelLabel", &T::defenderLevelLabel},
        Field{"attackerPreview", &T::attackerPreview},       Field{"defenderPreview", &T::defenderPreview},
        Field{"playerHeaderSprite", &T::playerHeaderSprite}, Field{"opponentHeaderSprite", &T::opponentHeaderSprite},
        Field{"playerTextColor", &T::playerTextColor},       Field{"opponentTextColor", &T::opponentTextColor}};
  }

  // While joining an arena battle against another player; the local player attacks.
  void Init(const Common::Player& attacker, const Common::Player& defender);
  // In the battle menu.
  void Init(const std::shared_ptr<Common::Character>& attacker, const std::shared_ptr<Common::Character>& defender);

 private:
  void StyleSide(bool local, Platform::Handle<Platform::Image>& header, Platform::Handle<Platform::Label>& name);
};

}  // namespace Orrindel::Client
