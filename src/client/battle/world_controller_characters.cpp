// Views of the characters that come and go, kills, kill loot, loot sparks and effects.
#include "base/log.h"
#include "client/battle/effects/environment_darken.h"
#include "client/battle/effects/loot_drop_spark.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/animation_definition.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/foundation/random_utils.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/character.h"

namespace Orrindel::Client {

using Common::Dungeon;

namespace {
CharacterView* FindView(Platform::Node& node) { return node.Find<CharacterView>(); }
}  // namespace

void WorldController::MapEntityView(const std::shared_ptr<Common::DungeonEntity>& entity, Platform::Node& view) {
  // An entity keeps at most one entry: mapping it again replaces the old node.
  ForgetEntityView(entity.get());
  entityViews.push_back({entity, entity.get(), Platform::HandleOf(&view)});
}

// Entries are matched by address, and a later entity may be allocated where a freed one was. The
// expired check keeps such a newcomer from being given the dead entity's node.
Platform::Handle<Platform::Node> WorldController::EntityView(const Common::DungeonEntity* entity) const {
  for (const auto& entry : entityViews)
    if (entry.Key == entity && !entry.Entity.expired()) return entry.View;
  return {};
}

void WorldController::ForgetEntityView(const Common::DungeonEntity* entity) {
  std::erase_if(entityViews, [entity](const EntityEntry& entry) { return entry.Key == entity; });
}

CharacterView* WorldController::GetCharacterView(const Common::Character& character) const {
  Platform::Handle<Platform::Node> node = EntityView(&character);
  return node ? FindView(*node) : nullptr;
}

// Init comes first, then the view is mapped, and only then come the spawn and player steps,
// because SetPlayer finds the view through GetCharacterView. A template without a character view
// is logged and leaves neither a node nor an entry.
void WorldController::OnCharacterAdded(const CharacterPtr& character, Dungeon::AdditionReason reason) {
  const auto& definition = character->Definition();
  std::string templateName = definition && definition->IsBoss ? "boss_wrapper" : "character_wrapper";
  Platform::Node* node = WorldServices::Current().Spawn(templateName, root.Get());
  CharacterView* view = node ? FindView(*node) : nullptr;
  if (!view) {
    Log::Error("[WorldController] The view template {} is missing or has no character view", templateName);
    if (node) node->Destroy();
    return;
  }
  // The definition's FaceLeft wins; otherwise the faction decides. A Defender faces left either
  // way, while any other character faces left only with FaceLeft set.
  bool faceLeft =
      definition && definition->FaceLeft ? true : character->Faction() == Common::CharacterFaction::Defender;
  view->Init(this, character, CharacterLayer, CharacterView::TrackingStyle::Full, faceLeft);
  characterViews.push_back(Platform::HandleOf(view));
  MapEntityView(character, *node);
  if (reason == Dungeon::AdditionReason::Spawn) view->HandleSpawn();
  // Actor 0 is the room server's own: monsters and pets, and every character before this client has joined.
  if (character->ActorId != 0 && character->ActorId == dungeon->ActorId) {
    SetPlayer(character);
    if (auto& report = WorldServices::Current().ReportCombatReady) report();
  }
  if (!(view = GetCharacterView(*character))) return;  // the player's set-up may have removed it
  // Without a HUD the character waits in withoutOverlay until SetUI attaches its overlay.
  if (UI())
    AttachOverlay(*view);
  else
    withoutOverlay.push_back(character);
  view->FinalizeCreate();
}

// Does nothing without a HUD or its character layer. In a Social dungeon InitUI gets false as its
// second argument; in any other type, or with no definition, it gets true.
void WorldController::AttachOverlay(CharacterView& view) {
  IWorldUI* hud = UI();
  Client::CharacterUILayer* layer = hud ? hud->CharacterUILayer() : nullptr;
  if (!layer) return;
  bool social = dungeon->Definition() && dungeon->Definition()->Type == Common::DungeonDefinition::DungeonType::Social;
  if (auto* overlay = dynamic_cast<CharacterOverlayUI*>(view.InitUI(layer->GetNode(), !social))) layer->AddUI(*overlay);
}

void WorldController::OnCharacterRemoved(const CharacterPtr& character, Dungeon::RemovalReason reason) {
  CharacterView* view = GetCharacterView(*character);
  if (!view) return;
  // Taken before the view goes, since the view can't be asked for its overlay afterwards; the
  // handle also shows at the end whether the overlay still exists.
  Platform::Handle<CharacterOverlayUI> overlay =
      Platform::HandleOf(dynamic_cast<CharacterOverlayUI*>(view->OverlayUI()));
  CharacterViewHandle handle = Platform::HandleOf(view);
  if (reason == Dungeon::RemovalReason::Death) {
    view->DieAndDestroy();
    // Only a death on another FactionId counts as a kill, so the local character's own death and
    // those on its side earn nothing.
    if (HasLocalCharacter() && character->FactionId != playerCharacter->FactionId) {
      SendKill("dungeon.kill", *character);
      RollForKillDrop(character);
    }
  } else {
    view->SimpleDestroy();
  }
  ForgetEntityView(character.get());
  // The view may be destroyed by now. Get() gives null for a destroyed view, so comparing through
  // it could drop other dead entries too; Raw() picks out this one.
  std::erase_if(characterViews, [&handle](const CharacterViewHandle& h) { return h.Raw() == handle.Raw(); });
  std::erase(withoutOverlay, character);
  if (IWorldUI* hud = UI())
    if (Client::CharacterUILayer* layer = hud->CharacterUILayer(); layer && overlay) layer->RemoveUI(*overlay);
}

// This handler leaves the view and its entries in place; it only reports the kill under its own
// event name and rolls for loot, with the same faction test as a death.
void WorldController::OnCharacterFainted(const CharacterPtr& character) {
  if (!HasLocalCharacter() || character->FactionId == playerCharacter->FactionId) return;
  SendKill("pvp.kill_player", *character);
  RollForKillDrop(character);
}

// Needs a local character: both callers check HasLocalCharacter first, as playerCharacter is the
// sender and part of the event's data.
void WorldController::SendKill(const char* eventName, const Common::Character& victim) {
  Common::GlobalEventManager::Instance().SendEvent(
      eventName, playerCharacter.get(), Common::QuestEvents::InteractionParams(playerCharacter.get(), victim));
}

void WorldController::RollForKillDrop(const CharacterPtr& victim) {
  const auto& definition = dungeon->Definition();
  double chance = definition ? definition->KillLootChance : 0;
  // The negated test also stops a NaN chance, which compares false with everything.
  if (!(chance > 0)) return;
  // With a chance of 0.25 a draw of 0.6 ends here, while 0.1 or exactly 0.25 goes on to the
  // request.
  if (Common::RandomUtils::GetDouble() > chance) return;
  auto& services = WorldServices::Current();
  if (!services.RollKillLoot) {
    Log::Warning("[WorldController] Kill loot cannot be requested here");
    return;
  }
  // The loot belongs to the player of the moment the request went out, even if the room is gone by the reply.
  std::shared_ptr<Common::Player> player = services.GetPlayer();
  CharacterPtr local = playerCharacter;
  services.RollKillLoot(dungeon)
      .Then([this, alive = alive, player, victim, local, room = dungeon](const WorldServices::LootList& loot) {
        // Sparks need this controller, so they depend on the flag. Their position is read from the
        // victim when the reply comes; the captured shared pointer keeps the character alive until
        // then.
        if (*alive) {
          for (const auto& result : loot) {
            if (!result) continue;
            SpawnLootSpark(*result, victim->Position);
            if (result->Type == Common::LootType::Experience && result->TimesLeveledUp > 0 && local)
              room->ExecuteAction(std::make_shared<Common::CharacterMessage>(local, std::string("LEVEL UP!")));
          }
        }
        // Outside the alive check, so loot that arrives after the room is left is still granted.
        if (player) player->GrantLoot(std::span<const std::shared_ptr<Common::LootResult>>(loot));
      })
      .Catch([](std::exception_ptr) {});  // a failed roll is silent
}

void WorldController::SpawnLootSpark(const Common::LootResult& loot, Common::Vector position) {
  IWorldUI* hud = UI();
  Client::CharacterUILayer* layer = hud ? hud->CharacterUILayer() : nullptr;
  if (!layer) return;
  if (Platform::Node* node = SceneObjectUtils::SpawnPrefab("ui/dungeons/loot_drop_spark", &layer->GetNode()))
    if (auto* spark = node->Find<LootDropSpark>()) spark->Init(loot, {position.X, position.Y});
}

void WorldController::SpawnLootSpark(const std::string& text, Common::Vector position) {
  IWorldUI* hud = UI();
  Client::CharacterUILayer* layer = hud ? hud->CharacterUILayer() : nullptr;
  if (!layer) return;
  if (Platform::Node* node = SceneObjectUtils::SpawnPrefab("ui/dungeons/loot_drop_spark", &layer->GetNode()))
    if (auto* spark = node->Find<LootDropSpark>()) spark->Init(text, {position.X, position.Y}, {1, 1, 1, 1});
}

void WorldController::OnCollectionQuest(std::string_view, Object*, const std::any& data) {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing.
  const auto* position = std::any_cast<Common::Vector>(&data);
  if (!position) {
    Log::Error("[WorldController] A collection update came without a position");
    return;
  }
  SpawnLootSpark(std::string(), *position);
}

void WorldController::DarkenEnvironment() {
  if (auto* darken = dynamic_cast<EnvironmentDarken*>(environmentDarkenEffect.Get())) darken->Play();
}

void WorldController::PlayAnimatedEffect(const std::shared_ptr<Common::VisualEffectDefinition>& effect,
                                         Platform::Vec3 position) {
  if (!effect) return;
  // The closure holds a root handle and copies of the id and position, not this, so a delayed
  // spawn may outlive the controller; with the root gone it does nothing.
  auto spawn = [rootHandle = root, id = effect->Id, position] {
    if (!rootHandle) return;
    if (Platform::Node* node = WorldServices::Current().Spawn(id, rootHandle.Get())) node->SetLocalPosition(position);
  };
  // A delay of 0.5 waits half a second when there is a timer; without one the effect is spawned at
  // once.
  PromiseTimer* timer = WorldServices::Current().GetTimer();
  if (effect->Delay > 0 && timer)
    timer->WaitFor(effect->Delay).Then(spawn);
  else
    spawn();
}

}  // namespace Orrindel::Client
