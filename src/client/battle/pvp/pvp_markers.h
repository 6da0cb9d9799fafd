// Small arena markers. PVPGoArrow tells the local player to walk back into the fight while their character
// stands outside the current wave's battle band. PVPPlayerIndicator marks a character on the arena's payload
// bar, as the player, an ally or an enemy, and goes when the character dies. PartyMemberEntry is a line of a
// party list: name and level, coloured by side.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Character;
}

namespace Orrindel::Client {

class PVPGoArrow : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> arrow;

  static constexpr auto Fields() { return std::tuple{Field{"arrow", &PVPGoArrow::arrow}}; }

 protected:
  void OnFrame() override;
};

class PVPPlayerIndicator : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  std::shared_ptr<const Platform::Sprite> playerSprite, allySprite, enemySprite;

  static constexpr auto Fields() {
    using T = PVPPlayerIndicator;
    return std::tuple{Field{"icon", &T::icon}, Field{"playerSprite", &T::playerSprite},
                      Field{"allySprite", &T::allySprite}, Field{"enemySprite", &T::enemySprite}};
  }

  void Init(const std::shared_ptr<Common::Character>& character);
  const std::shared_ptr<Common::Character>& Target() const { return target; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void ChooseSprite();
  void OnPlayerCharacterSet(std::string_view name, Object* sender, const std::any& data);
  void OnTargetDeath(const std::shared_ptr<Common::Character>& character);

  std::shared_ptr<Common::Character> target;
};

class PartyMemberEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> nameLabel, levelLabel;
  Platform::Color playerColor{1, 1, 1, 1}, allyColor{1, 1, 1, 1}, enemyColor{1, 1, 1, 1};

  static constexpr auto Fields() {
    using T = PartyMemberEntry;
    return std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"levelLabel", &T::levelLabel},
                      Field{"playerColor", &T::playerColor}, Field{"allyColor", &T::allyColor},
                      Field{"enemyColor", &T::enemyColor}};
  }

  void Init(const std::shared_ptr<Common::Character>& character);
};

}  // namespace Orrindel::Client
