// The battle menu of development builds: the matchup of the battle, the way out to the town, and in
// development builds the network read-out and the character stats inspector. Opened by the battle HUD.
#pragma once

#include <memory>
#include <tuple>

#include "client/battle/battle_ui.h"
#include "client/battle/pvp/pvp_loading_splash.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"

namespace Orrindel::Common {
class Character;
class Dungeon;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class DungeonInfoUI : public UIPopup, public IDungeonInfoUI {
 public:
  Platform::Handle<PVPLoadingSplash> matchupSplash;
  std::shared_ptr<const Platform::Template> networkOverlayPrefab, characterStatsOverlayPrefab;
  Platform::Handle<Platform::Node> networkOverlayButtonGO, characterStatsButtonGO;

  static constexpr auto Fields() {
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"matchupSplash", &DungeonInfoUI::matchupSplash},
                                     Field{"networkOverlayPrefab", &DungeonInfoUI::networkOverlayPrefab},
                                     Field{"characterStatsOverlayPrefab", &DungeonInfoUI::characterStatsOverlayPrefab},
                                     Field{"networkOverlayButtonGO", &DungeonInfoUI::networkOverlayButtonGO},
                                     Field{"characterStatsButtonGO", &DungeonInfoUI::characterStatsButtonGO}});
  }

  // The inspector's set-up with the dungeon; the developer tools provide it.
  static std::function<void(Platform::Node& inspector, const std::shared_ptr<Common::Dungeon>& dungeon)>
      InitCharacterStatInspector;

  void Init(const std::shared_ptr<Common::Dungeon>& dungeon, const std::shared_ptr<Common::Character>& attacker,
            const std::shared_ptr<Common::Character>& defender) override;
  void OnOverworldButton();
  void OnNetworkInfoButton();
  void OnCharacterStatsButton();

 private:
  std::shared_ptr<Common::Dungeon> dungeon;
};

}  // namespace Orrindel::Client
