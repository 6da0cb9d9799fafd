// The options popup's developer entries.
#include <set>

#include "base/log.h"
#include "client/content/content_manager.h"
#include "client/framework/options/options_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/widgets/network_status_overlay.h"
#include "client/session/analytics/service_links.h"
#include "client/session/game_controller.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "common/data/character_dialog_data.h"
#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

// Reads the current tuning on each call; without tuning or a dungeon table the list is empty. Null
// entries and dungeons of the types Social and PvPTeam are left out.
std::vector<std::string> OptionsUI::EncounterMenuDungeons() {
  std::vector<std::string> ids;
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || !tuning->DungeonDefinitions) return ids;
  using Type = Common::DungeonDefinition::DungeonType;
  for (const auto& [id, dungeon] : *tuning->DungeonDefinitions)
    if (dungeon && dungeon->Type != Type::Social && dungeon->Type != Type::PvPTeam) ids.push_back(dungeon->Id);
  return ids;
}

std::vector<std::string> OptionsUI::DialogMenuSequences() {
  std::vector<std::string> ids;
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || !tuning->DialogSequences) return ids;
  // Several lines can carry the same sequence id, and insert reports true only for the first of
  // them. Lines with ids B, A, B give B, A: the vector keeps the order of first appearance, which
  // the sorted set would lose.
  std::set<std::string> seen;
  for (const auto& line : *tuning->DialogSequences)
    if (line && seen.insert(line->SequenceId).second) ids.push_back(line->SequenceId);
  return ids;
}

void OptionsUI::ShowEncounterMenu() {
  if (!ServiceLinks::DevelopmentBuild() || !DeveloperTools::OpenDebugMenu) return;
  // The entries run later, when the popup may already be gone, so they hold a handle to it, not a
  // bare pointer, and their own copy of the id.
  auto self = Platform::HandleOf(this);
  std::vector<MenuEntry> entries;
  for (const std::string& id : EncounterMenuDungeons())
    entries.emplace_back(id, [self, id] {
      if (self) self->Close();
      // The dungeon is looked up again at the moment of choice, in the tuning that is current
      // then. If the id is no longer there, or no session exists, the choice only closes the
      // options.
      auto tuning = Common::Tuning::CurrentTuning();
      auto dungeon = tuning ? Common::Tuning::TryGetDefById(tuning->DungeonDefinitions, id) : nullptr;
      if (GameController* session = GameController::Instance(); session && dungeon)
        session->JoinDungeon(id, dungeon->DefaultEncounter());
    });
  DeveloperTools::OpenDebugMenu(std::move(entries));
}

void OptionsUI::ShowDialogMenu() {
  if (!ServiceLinks::DevelopmentBuild() || !DeveloperTools::OpenDebugMenu) return;
  auto self = Platform::HandleOf(this);
  std::vector<MenuEntry> entries;
  for (const std::string& id : DialogMenuSequences())
    entries.emplace_back(id, [self, id] {
      // The options close before the dialog opens. The dialog is spawned through the UI manager,
      // so it does not depend on this popup still being there.
      if (self) self->Close();
      if (UIManager* ui = UIManager::Instance())
        ui->SpawnPopup<DialogSequenceUI>("ui/story/character_dialog_ui", true).Init(id, {});
    });
  DeveloperTools::OpenDebugMenu(std::move(entries));
}

void OptionsUI::ShowAnimationPreviewer() {
  if (ServiceLinks::DevelopmentBuild() && DeveloperTools::OpenAnimationPreviewer)
    DeveloperTools::OpenAnimationPreviewer();
}

void OptionsUI::ShowPlayerTweaker() {
  // The one developer entry that does not check the build itself: its button shows only in development builds.
  if (DeveloperTools::SpawnPlayerTweaker) DeveloperTools::SpawnPlayerTweaker();
  Close();
}

void OptionsUI::ShowNetworkOverlay() {
  // The template reference is tested here because its path is read below; a popup without one
  // shows no overlay.
  if (!ServiceLinks::DevelopmentBuild() || !networkStatusOverlayPrefab) return;
  if (UIManager* ui = UIManager::Instance()) ui->SpawnOverlay<NetworkStatusOverlay>(networkStatusOverlayPrefab->Path());
}

// Works in a fixed order: close the popup, unload the loaded bundles, clear their cache, restart.
// The later steps capture nothing from the popup, so they can run after it has gone.
void OptionsUI::ClearCache() {
  if (!ServiceLinks::DevelopmentBuild()) return;
  Close();
  // With no content manager there is nothing to unload, and an already resolved promise lets the
  // same steps follow.
  ContentManager* content = ContentManager::Instance();
  ::Orrindel::Promise<void> unloaded =
      content ? content->UnloadLoadedAssetBundles() : ::Orrindel::Promise<void>::Resolved();
  unloaded
      .Then([] {
        // Runs only after the unload has succeeded, so the cache is not cleared while the manager
        // is still unloading bundles. If the unload fails, the game is not restarted and an error
        // is logged.
        if (auto* app = Platform::Application::Current()) app->GetAssets().Bundles().ClearCache();
        if (ServiceLinks::RestartGame) ServiceLinks::RestartGame();
      })
      .Catch([](std::exception_ptr) { Log::Error("Could not clear the bundle cache"); });
}

}  // namespace Orrindel::Client
