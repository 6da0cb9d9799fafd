// Construction, the HUD, the warm-up, skill areas, warnings and target rings.
#include "client/battle/dungeon_controller.h"

#include <unordered_set>

#include "base/error_text.h"
#include "base/log.h"
#include "client/battle/battle_ui.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/effects/skill_area_markers.h"
#include "client/battle/player_ai.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/quest_events.h"
#include "common/simulation/character.h"
#include "common/simulation/skill_area.h"

namespace Orrindel::Client {

using Common::Dungeon;

// Subscribes to the dungeon with this as the target, which is the key the destructor removes by.
// The asynchronous calls further down capture Alive() next to the raw this and test it before
// touching a member, because a reply can come after the controller is gone.
DungeonController::DungeonController(std::shared_ptr<Common::Dungeon> presented, Common::CharacterFaction faction)
    : WorldController("dungeon_controller_root", std::move(presented), faction) {
  auto& d = *GetDungeon();
  using AreaDelegate = Delegate<std::shared_ptr<Common::SkillArea>>;
  d.OnSkillAreaAdded.Add(
      AreaDelegate::Of(this, [this](const std::shared_ptr<Common::SkillArea>& a) { OnSkillAreaAdded(a); }));
  d.OnSkillAreaRemoved.Add(
      AreaDelegate::Of(this, [this](const std::shared_ptr<Common::SkillArea>& a) { OnSkillAreaRemoved(a); }));
  d.OnSkillWarning.Add(Delegate<std::shared_ptr<Common::DungeonEntity>, Common::Vector, int, double, double>::Of(
      this, [this](const std::shared_ptr<Common::DungeonEntity>&, Common::Vector at, int targetFaction, double radius,
                   double duration) { OnShowSkillWarning(at, targetFaction, radius, duration); }));
  d.OnDungeonEnded.Add(Delegate<Dungeon&, int>::Of(this, [this](Dungeon&, int winner) { OnDungeonEnded(winner); }));
  d.OnSetProperties.Add(
      Delegate<Dungeon&, int, int64_t>::Of(this, [this](Dungeon&, int, int64_t) { OnSetProperties(); }));
  using Monsters = std::optional<std::vector<std::shared_ptr<Common::CharacterDefinition>>>;
  d.OnJoin.Add(Delegate<Dungeon&, const Monsters&>::Of(
      this, [this](Dungeon&, const Monsters& monsters) { OnDungeonJoined(monsters); }));

  auto& services = WorldServices::Current();
  // Runs beside Initialize and nothing waits for it. If the reply is late or fails, the summary
  // request carries an empty state.
  if (services.GetCurrentPlayerState) {
    services.GetCurrentPlayerState()
        .Then([this, alive = Alive()](const std::any& state) {
          if (*alive) initialPlayerState = state;
        })
        .Catch([](std::exception_ptr) {});  // the summary copes without it
  }

  // The HUD is made once Initialize has finished. MarkLoaded comes last, so when the UI manager is
  // missing the throw skips it and ends in the Catch below.
  Initialize()
      .Then([this, alive = Alive()] {
        if (!*alive) return;
        UIManager* manager = UIManager::Instance();
        if (!manager) throw NullReferenceError("There is no UI manager to show the battle HUD in.");
        BattleUI& battleUI = manager->SpawnPrefab<BattleUI>("ui/battle/battle_ui");
        hud = Platform::HandleOf(static_cast<Platform::Component*>(&battleUI));
        SetUI(&battleUI);
        battleUI.Init(GetDungeon());
        MarkLoaded();
      })
      .Catch([](std::exception_ptr error) {
        Log::Error("[DungeonController] The battle failed to load: {}", ErrorText(error));
      });
}

// The delegates hold a raw this, so every subscription of the constructor has to be undone here,
// along with the target subscription of RegisterPlayerEvents. A new delegate up there needs its
// removal here.
DungeonController::~DungeonController() {
  auto& d = *GetDungeon();
  d.OnSkillAreaAdded.RemoveTarget(this);
  d.OnSkillAreaRemoved.RemoveTarget(this);
  d.OnSkillWarning.RemoveTarget(this);
  d.OnDungeonEnded.RemoveTarget(this);
  d.OnSetProperties.RemoveTarget(this);
  d.OnJoin.RemoveTarget(this);
  if (playerAI) playerAI->OnTargetChanged.RemoveTarget(this);
}

// The handle holds the base type, so the cast recovers the HUD. A null pointer passes through as
// null, and callers test for it.
BattleUI* DungeonController::HUD() const { return dynamic_cast<BattleUI*>(hud.Get()); }

bool DungeonController::IsBattleOver() const { return GetDungeon()->IsBattleOver(); }

// The changed property is ignored: each time the dungeon raises OnSetProperties, the started event
// goes out again.
void DungeonController::OnSetProperties() {
  Common::GlobalEventManager::Instance().SendEvent(BattleStartedEvent, this, GetDungeon());
}

// Follows DeathSpawn from each monster in turn. If A spawns B, B spawns A again and C stands
// alone, the result is the rigs of A, B and C. The seen set is new for each monster, so two
// monsters that lead to the same definition list its rig twice. A null monster adds nothing.
std::vector<std::string> DungeonController::CollectRigs(
    const std::vector<std::shared_ptr<Common::CharacterDefinition>>& monsters) {
  std::vector<std::string> rigs;
  for (const auto& monster : monsters) {
    // A cyclic chain in the tuning ends at the first definition seen again.
    std::unordered_set<const Common::CharacterDefinition*> seen;
    for (auto definition = monster; definition && seen.insert(definition.get()).second;
         definition = definition->DeathSpawn())
      rigs.push_back(definition->Rig);
  }
  return rigs;
}

void DungeonController::ReportSpawnReady() {
  if (auto& report = WorldServices::Current().ReportSpawnReady) report();
}

void DungeonController::OnDungeonJoined(
    const std::optional<std::vector<std::shared_ptr<Common::CharacterDefinition>>>& monsters) {
  // No list at all means nothing to warm up, so readiness is reported at once. An empty list still
  // goes through LoadAssets, with no rigs.
  if (!monsters) {
    ReportSpawnReady();
    return;
  }
  LoadAssets(CollectRigs(*monsters))
      .Then([this, alive = Alive()] {
        if (*alive) ReportSpawnReady();  // a left room must not report to the next one
      })
      .Catch([](std::exception_ptr error) {
        Log::Error("[DungeonController] Warming the monsters failed: {}", ErrorText(error));
      });
}

// Shows the faction's asset under the room's root or, when that is empty, the overlay under the
// main camera; with neither, nothing is shown. Spawning is asynchronous, so arrive checks again
// whether the area is still wanted.
void DungeonController::OnSkillAreaAdded(const std::shared_ptr<Common::SkillArea>& area) {
  const auto& definition = area->Definition;
  if (!definition) return;
  // Until the own spawn arrives every area counts as the enemy's.
  bool allied = playerCharacter && area->FactionId == playerCharacter->FactionId;
  const std::string& asset = allied ? definition->AllyAsset : definition->EnemyAsset;
  auto& services = WorldServices::Current();
  // Weak, so that a pending load does not keep a removed area alive.
  std::weak_ptr<Common::SkillArea> weakArea = area;
  auto arrive = [this, alive = Alive(), weakArea](Platform::Node* node, bool isView) {
    if (!node) return;
    // In the test below the alive flag has to come first: GetDungeon() goes through this, which
    // may no longer exist.
    auto live = weakArea.lock();
    // An area removed while its view loaded must not leave the view for the rest of the battle.
    if (!*alive || !live || !GetDungeon()->SkillAreas.Contains(live)) {
      node->Destroy();
      return;
    }
    if (isView) {
      if (auto* view = node->Find<SkillAreaView>()) view->Init(live);
    } else {
      node->SetLocalPosition({0, 0, 1});
    }
    // This entry is how OnSkillAreaRemoved finds the node again, so only a node that passed the
    // checks above is mapped.
    MapEntityView(live, *node);
  };
  auto failed = [](std::exception_ptr error) {
    Log::Error("[DungeonController] A skill area failed to show: {}", ErrorText(error));
  };
  if (!asset.empty()) {
    services.SpawnAsync(asset, &Root()).Then([arrive](Platform::Node* node) { arrive(node, true); }).Catch(failed);
  } else if (!definition->Overlay.empty()) {
    services.SpawnAsync(definition->Overlay, services.GetMainCamera())
        .Then([arrive](Platform::Node* node) { arrive(node, false); })
        .Catch(failed);
  }
}

void DungeonController::OnSkillAreaRemoved(const std::shared_ptr<Common::SkillArea>& area) {
  Platform::Handle<Platform::Node> view = EntityView(area.get());
  // An area may have no view because it is still loading or has no asset. In the first case arrive
  // destroys the node once it comes.
  if (!view) return;
  view->Destroy();
  ForgetEntityView(area.get());
}

// The marker is not mapped to an entity, so the controller does not take it down later; it is only
// given its duration.
void DungeonController::OnShowSkillWarning(Common::Vector location, int targetFaction, double radius, double duration) {
  Platform::Node* node = WorldServices::Current().Spawn("skill_warning", &Root());
  if (!node) return;
  if (auto* marker = node->Find<SkillWarningMarker>()) marker->Init(targetFaction, location, radius, duration);
}

// Hides the old ring before showing the new one; null on either side means no target there. The
// player's own character is skipped both ways. A target picked while there is no player character
// gets the enemy ring.
void DungeonController::OnTargetChanged(const CharacterPtr& current, const CharacterPtr& next) {
  if (current && current != playerCharacter)
    if (CharacterView* view = GetCharacterView(*current)) view->HideRing();
  if (next && next != playerCharacter) {
    if (CharacterView* view = GetCharacterView(*next)) {
      if (playerCharacter && next->FactionId == playerCharacter->FactionId)
        view->ShowAllyRing();
      else
        view->ShowEnemyRing();
    }
  }
}

void DungeonController::SetPlayer(const CharacterPtr& character) {
  // The base goes first, and the UI and camera are then set from the state it leaves.
  WorldController::SetPlayer(character);
  if (IWorldUI* worldUI = UI()) worldUI->SetPlayer(playerAI);
  if (auto* follow = Camera()) follow->SetTarget(GetCharacterView(*character));
  const auto& definition = GetDungeon()->Definition();
  if (!definition) return;
  using Type = Common::DungeonDefinition::DungeonType;
  // A team battle sends two events, the one for its side and then the common one, both without the
  // trainer. A solo battle sends only the common one, with the trainer. Other types send nothing
  // on joining.
  if (definition->Type == Type::PvPTeam) {
    SendDungeonEvent(
        character->Faction() == Common::CharacterFaction::Attacker ? "dungeon.join_attack" : "dungeon.join_defend",
        false);
    SendDungeonEvent("pvp.join_battle", false);
  } else if (definition->Type == Type::PvPSolo) {
    SendDungeonEvent("pvp.join_battle", true);
  }
}

// The dungeon must have a definition, as it is dereferenced here without a check. A missing player
// only leaves the trainer null, and the event is still sent.
void DungeonController::SendDungeonEvent(const char* name, bool withTrainer) {
  const auto& definition = GetDungeon()->Definition();
  std::shared_ptr<Common::TrainerDefinition> trainer;
  if (withTrainer)
    if (auto player = WorldServices::Current().GetPlayer()) trainer = player->Trainer();
  Common::GlobalEventManager::Instance().SendEvent(name, this,
                                                   Common::QuestEvents::DungeonParams(*definition, trainer.get()));
}

void DungeonController::RegisterPlayerEvents() {
  WorldController::RegisterPlayerEvents();
  if (playerAI)
    playerAI->OnTargetChanged.Add(Delegate<CharacterPtr, CharacterPtr>::Of(
        this, [this](const CharacterPtr& current, const CharacterPtr& next) { OnTargetChanged(current, next); }));
}

// Mirrors RegisterPlayerEvents in reverse: the target subscription goes before the base undoes its
// own part.
void DungeonController::UnregisterPlayerEvents() {
  if (playerAI) playerAI->OnTargetChanged.RemoveTarget(this);
  WorldController::UnregisterPlayerEvents();
}

void DungeonController::Destroy() {
  WorldController::Destroy();
  hud = nullptr;
}

}  // namespace Orrindel::Client
