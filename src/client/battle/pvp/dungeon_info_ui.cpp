/*
 * Fills the battle menu and answers its three buttons. Init keeps the dungeon, which the stats
 * button later passes to the inspector, and shows the two developer buttons only in development
 * builds. Leaving the battle goes through a confirmation alert.
 */
#include "client/battle/pvp/dungeon_info_ui.h"

#include "client/battle/pvp/pvp_seams.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/widgets/network_status_overlay.h"

namespace Orrindel::Client {

std::function<void(Platform::Node&, const std::shared_ptr<Common::Dungeon>&)> DungeonInfoUI::InitCharacterStatInspector;

namespace {
bool DevelopmentBuild() { return ConfigurationManager::Instance().IsDevelopmentBuild(); }
}  // namespace

void DungeonInfoUI::Init(const std::shared_ptr<Common::Dungeon>& d, const std::shared_ptr<Common::Character>& attacker,
                         const std::shared_ptr<Common::Character>& defender) {
  dungeon = d;
  if (matchupSplash) matchupSplash->Init(attacker, defender);
  if (networkOverlayButtonGO) networkOverlayButtonGO->SetActive(DevelopmentBuild());
  if (characterStatsButtonGO) characterStatsButtonGO->SetActive(DevelopmentBuild());
}

void DungeonInfoUI::OnOverworldButton() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The alert's callback may outlive this popup, so it holds a handle and tests it before closing.
  // The town is loaded even if the popup has gone.
  auto self = Platform::HandleOf(this);
  ui->ShowAlert(
      "Exit Battle", "Are you sure you want to forfeit the battle and return to Town Hall?", "Exit Battle",
      [self] {
        if (self) self->Close();
        if (PvpSeams::LoadTownHall) PvpSeams::LoadTownHall();
      },
      "Stay", [] {}, true);
}

// Checks the build again, so calling the handler directly does nothing outside development builds.
void DungeonInfoUI::OnNetworkInfoButton() {
  if (!DevelopmentBuild() || !networkOverlayPrefab) return;
  if (UIManager* ui = UIManager::Instance()) ui->SpawnOverlay<NetworkStatusOverlay>(networkOverlayPrefab->Path());
}

void DungeonInfoUI::OnCharacterStatsButton() {
  if (!DevelopmentBuild() || !characterStatsOverlayPrefab) return;
  UIManager* ui = UIManager::Instance();
  // Not listed as an open UI: the inspector closes itself.
  Platform::Node& inspector =
      SceneObjectUtils::SpawnPrefab(*characterStatsOverlayPrefab, ui ? &ui->GetNode() : nullptr);
  // The inspector receives the dungeon before this menu closes.
  if (InitCharacterStatInspector) InitCharacterStatInspector(inspector, dungeon);
  Close();
}

}  // namespace Orrindel::Client
