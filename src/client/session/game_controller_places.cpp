// Entering places: the first place after start-up, battles, running battle instances and the town.
#include <set>

#include "base/error_text.h"
#include "base/log.h"
#include "client/content/texture_loader.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/status_effect_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

using Common::CharacterFaction;

// Announces the join, preloads textures with a temporary loader and calls JoinDungeon only after
// the preload has succeeded. The dungeon field is therefore not changed until then. A loader that
// cannot be spawned and a preload that fails later end in the same Catch, which logs the error.
void GameController::StartGame(const std::string& dungeonDefId, CharacterFaction faction) {
  Common::GlobalEventManager::Instance().SendEvent(VovoruVovizav::JoinDungeonEvent, this);
  if (SessionLinks::CreateNotificationManager) SessionLinks::CreateNotificationManager();
  auto self = Platform::HandleOf(this);
  Promise<void> preloaded;
  // The continuation may run after the scene has changed, so it holds a handle it can test instead
  // of a reference to the spawned loader.
  Platform::Handle<TextureLoader> loader;
  try {
    TextureLoader& spawned = SceneObjectUtils::SpawnPrefab<TextureLoader>(TextureLoaderTemplate);
    loader = Platform::HandleOf(&spawned);
    preloaded = spawned.Execute(GetPreloadAssets());
  } catch (const std::exception& error) {
    // Turns a throw from spawning or starting the loader into a rejected promise, so the chain
    // below is the only path for errors.
    preloaded = Promise<void>::Rejected(std::current_exception());
  }
  preloaded
      .Then([self, dungeonDefId, faction, loader] {
        if (loader) loader->GetNode().Destroy();
        if (self) self->JoinDungeon(dungeonDefId, faction);
      })
      .Catch([](std::exception_ptr error) {
        Log::Error("Preloading the textures of a place failed: {}", ErrorText(error));
      });
}

// Collects names from polymorph rigs, animation effects and status overlays, in that order and
// without duplicates: "a", "b", "a" yields "a", "b". Without a current tuning the list is empty.
std::vector<std::string> GameController::GetPreloadAssets() {
  std::vector<std::string> assets;
  std::set<std::string> seen;
  auto add = [&](const std::string& name) {
    // The set's insert reports false for a name it already holds, while the vector keeps the order
    // of first appearance.
    if (!name.empty() && seen.insert(name).second) assets.push_back(name);
  };
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning) return assets;
  for (const auto& character : tuning->General()->PolymorphDefinitions())
    if (character) add(character->Rig);
  if (tuning->AnimationDefinitions)
    for (const auto& [id, animation] : *tuning->AnimationDefinitions)
      if (animation)
        for (const auto& effect : animation->Effects)
          if (effect) add(effect->Id);
  if (tuning->StatusEffects)
    for (const auto& [id, status] : *tuning->StatusEffects)
      if (status && status->OverlayEffectAnimation) add(status->OverlayEffectAnimation->Id);
  return assets;
}

// Like its siblings, sets the dungeon before calling JoinDungeonInternal, which hands that field
// to the new room client. This form fixes the encounter, has no target and enters as Attacker.
void GameController::JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter) {
  dungeon = std::make_shared<Common::Dungeon>(dungeonId);
  JoinDungeonInternal(std::move(encounter), nullptr, CharacterFaction::Attacker);
}

// For a battle against a given player: the encounter is the definition's default one, or null when
// the dungeon has no definition.
void GameController::JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::Player> target,
                                 CharacterFaction faction) {
  dungeon = std::make_shared<Common::Dungeon>(dungeonId);
  auto definition = dungeon->Definition();
  JoinDungeonInternal(definition ? definition->DefaultEncounter() : nullptr, std::move(target), faction);
}

void GameController::JoinDungeon(const std::string& dungeonId, CharacterFaction faction) {
  dungeon = std::make_shared<Common::Dungeon>(dungeonId);
  JoinDungeonInternal(nullptr, nullptr, faction);
}

void GameController::JoinDungeonInstance(const Common::Dungeon::DungeonInstance& instance) {
  dungeon = std::make_shared<Common::Dungeon>(instance);
  JoinDungeonInternal(nullptr, nullptr, CharacterFaction::None);
}

// Common end of every join. The dungeon field must already be set, and the previous room client is
// dropped before the new one is built, so the controller holds one room at a time.
void GameController::JoinDungeonInternal(std::shared_ptr<Common::EncounterDefinition> encounter,
                                         std::shared_ptr<Common::Player> target, CharacterFaction faction) {
  // The old room is left without waiting; it is freed at the next frame, outside its own calls.
  DropRoomClient();
  vovoruVovizav = std::make_unique<VovoruVovizav>(dungeon, std::move(encounter), std::move(target), faction);
  // The constructor's event may already have replaced it.
  if (vovoruVovizav) vovoruVovizav->Join();
}

// The town is joined like any other place, so this also leaves the current room. Alerts and the
// cancel button rely on that.
void GameController::LoadTownHall() { JoinDungeon(TownHallDungeonDefId, CharacterFaction::None); }

void GameController::TeleportToArea(const std::string& dungeonDefId, std::optional<Common::Vector> spawnPosition,
                                    std::shared_ptr<Common::AnimationDefinition> teleportAnimation) {
  WorldController* world = CurrentWorld();
  if (!world || !SessionLinks::TeleportToArea) return;
  SessionLinks::TeleportToArea(*world, dungeonDefId, spawnPosition, std::move(teleportAnimation));
}

void GameController::ReportSpawnReady() {
  if (vovoruVovizav) vovoruVovizav->ReportSpawnReady();
}

void GameController::ReportCombatReady() {
  if (vovoruVovizav) vovoruVovizav->ReportCombatReady();
}

// Judges by the dungeon's type, not by the connection. Since a join sets the dungeon first, this
// can be true before the room is reached, which lets OnJoinDungeonError recognise a refused town
// join.
bool GameController::IsPlayerInTownHall() const {
  return dungeon && dungeon->Definition() &&
         dungeon->Definition()->Type == Common::DungeonDefinition::DungeonType::Social;
}

}  // namespace Orrindel::Client
