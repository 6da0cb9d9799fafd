// The banner of one live battle of the player's guild: who attacks whom, and buttons to join the battle's room
// or to dismiss the banner. The town HUD spawns one a started battle from Template; it destroys itself when its
// battle ends or is dismissed.
#pragma once

#include <string>
#include <tuple>

#include "client/arena/battle_manager.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class ActiveBattleEntry : public Platform::Component {
 public:
  static constexpr const char* Template = "ui/pvp/active_battle_entry";
  // {0} the attacker, {1} the defender; each name is escaped and wrapped in NameStyle before it goes in.
  static constexpr const char* AttackStringFormat = "{0} needs your help attacking {1}!";
  static constexpr const char* DefendStringFormat = "{0} is attacking you!";
  static constexpr const char* DefendGuildmateStringFormat = "{0} is attacking your guildmate, {1}!";
  static constexpr const char* NameOpen =
      "<font=\"Mixed Breed Bold SDF\" material=\"Mixed Breed Bold SDF - Brown Outline\"><color=white><b>";
  static constexpr const char* NameClose = "</b></color></font>";

  Platform::Handle<Platform::Label> label;
  Platform::Handle<Platform::Node> attackIconGO, defendIconGO;
  Platform::Handle<Platform::Image> icon;

  static constexpr auto Fields() {
    using T = ActiveBattleEntry;
    return std::tuple{Field{"label", &T::label}, Field{"attackIconGO", &T::attackIconGO},
                      Field{"defendIconGO", &T::defendIconGO}, Field{"icon", &T::icon}};
  }

  void Init(const BattleManager::BattleEntry& entry);
  void JoinBattle();
  void DismissAlert();
  void BattleEnded(const BattleManager::BattleEntry& ended);

  const BattleManager::BattleEntry& Entry() const { return battleEntry; }
  // A name from outside as markup that reads literally, in the banner's name style.
  static std::string StyledName(const std::string& name);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  BattleManager::BattleEntry battleEntry;
};

}  // namespace Orrindel::Client
