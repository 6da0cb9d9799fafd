// The banners of the HUD: a guild's live battle and a guild mate's dungeon that calls for help. Each banner
// removes itself when its battle ends, its mate leaves or it is dismissed; the HUD only adds them.
#include "base/log.h"
#include "client/arena/active_battle_entry.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/guild/guild_dungeon_notification.h"
#include "client/guild/guild_manager.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/dungeon_definition.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {
// No banner calls the player away while a tutorial leads the way.
bool TutorialActive() {
  if (!Platform::Application::Current()) return false;
  TutorialController* tutorial = TutorialController::Instance();
  return tutorial && tutorial->IsTutorialActive();
}
}  // namespace

void OverworldUI::ListenToManagers(bool listen) {
  auto self = Platform::HandleOf(this);
  if (BattleManager* battles = BattleManager::Existing()) {
    if (listen)
      battles->BattleStartedEvent.Add(self, &OverworldUI::OnBattleStarted);
    else
      battles->BattleStartedEvent.Remove(self, &OverworldUI::OnBattleStarted);
  }
  if (GuildManager* guilds = GuildManager::Running()) {
    if (listen)
      guilds->DungeonJoinEvent.Add(self, &OverworldUI::OnGuildDungeonJoined);
    else
      guilds->DungeonJoinEvent.Remove(self, &OverworldUI::OnGuildDungeonJoined);
  }
}

void OverworldUI::OnBattleStarted(const BattleManager::BattleEntry& entry) {
  if (!TutorialActive()) AddBattleBanner(entry);
}

void OverworldUI::OnGuildDungeonJoined(const std::shared_ptr<GuildMemberDungeonEntry>& entry) {
  if (!TutorialActive()) AddDungeonBanner(entry);
}

void OverworldUI::AddBattleBanner(const BattleManager::BattleEntry& entry) {
  if (!activeBattleEntryPrefab || !activeBattlesContainer) return;
  SceneObjectUtils::SpawnPrefabAs<ActiveBattleEntry>(*activeBattleEntryPrefab, activeBattlesContainer.Get())
      .Init(entry);
}

// Only dungeons whose definition asks for it call for help.
void OverworldUI::AddDungeonBanner(const std::shared_ptr<GuildMemberDungeonEntry>& entry) {
  if (!entry || !dungeonNotifPrefab || !activeBattlesContainer) return;
  std::shared_ptr<Common::DungeonDefinition> definition;
  try {
    definition = entry->DungeonDefinition();
  } catch (const std::exception& error) {
    // A dungeon this tuning lacks cannot be shown; the other banners stay.
    Log::Error("A guild mate's dungeon has no definition: {0}", error.what());
    return;
  }
  if (!definition || !definition->ShowNotification) return;
  SceneObjectUtils::SpawnPrefabAs<GuildDungeonNotification>(*dungeonNotifPrefab, activeBattlesContainer.Get())
      .Init(entry);
}

void OverworldUI::PopulateGuildNotifications() {
  if (TutorialActive() || !activeBattlesContainer) return;
  SceneObjectUtils::DestroyChildren(*activeBattlesContainer);
  if (BattleManager* battles = BattleManager::Existing()) {
    auto snapshot = battles->Battles;
    for (const auto& battle : snapshot) AddBattleBanner(battle);
  }
  if (GuildManager* guilds = GuildManager::Running()) {
    auto snapshot = guilds->DungeonInstances();
    for (const auto& dungeon : snapshot) AddDungeonBanner(dungeon);
  }
}

}  // namespace Orrindel::Client
