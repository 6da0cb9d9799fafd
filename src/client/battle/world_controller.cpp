// Construction, the initial load, the local player, teleports and tear-down.
#include "client/battle/world_controller.h"

#include "base/log.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/effects/environment_darken.h"
#include "client/battle/player_ai.h"
#include "client/battle/player_input.h"
#include "client/battle/world_services.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/simulation/character.h"
#include "platform/app/application.h"
#include "platform/graphics/camera.h"

namespace Orrindel::Client {

using Common::Dungeon;

namespace {
// The constructor calls this before it subscribes to anything, so a missing application throws
// while no handler yet refers to the unfinished object.
Platform::Scene& CurrentScene() {
  auto* app = Platform::Application::Current();
  if (!app) throw NullReferenceError("There is no running application to show the place in.");
  return app->GetScene();
}
}  // namespace

WorldController::WorldController(const std::string& rootName, std::shared_ptr<Common::Dungeon> presented,
                                 Common::CharacterFaction faction)
    : dungeon(std::move(presented)), playerFaction(faction) {
  root = Platform::HandleOf(&CurrentScene().CreateNode(rootName));
  Common::GlobalEventManager::Instance().SetupRelay(dungeon->EventManager);
  // The three handlers are bound with this as their target, which lets the destructor drop them
  // with RemoveTarget.
  dungeon->OnCharacterAdded.Add(Delegate<CharacterPtr, Dungeon::AdditionReason>::Of(
      this, [this](const CharacterPtr& c, Dungeon::AdditionReason reason) { OnCharacterAdded(c, reason); }));
  dungeon->OnCharacterRemoved.Add(Delegate<CharacterPtr, Dungeon::RemovalReason>::Of(
      this, [this](const CharacterPtr& c, Dungeon::RemovalReason reason) { OnCharacterRemoved(c, reason); }));
  dungeon->OnCharacterFainted.Add(
      Delegate<CharacterPtr>::Of(this, [this](const CharacterPtr& c) { OnCharacterFainted(c); }));
}

WorldController::~WorldController() {
  *alive = false;
  // The dungeon may outlive this controller (the local character keeps it), so nothing may call back here.
  dungeon->OnCharacterAdded.RemoveTarget(this);
  dungeon->OnCharacterRemoved.RemoveTarget(this);
  dungeon->OnCharacterFainted.RemoveTarget(this);
  // Named with its class because virtual dispatch in a destructor no longer reaches a subclass.
  // The flag is clear if Destroy has already unregistered.
  if (playerEventsRegistered) WorldController::UnregisterPlayerEvents();
}

// Null until Initialize has found a follow camera, and again once that component is destroyed.
CameraFollowCharacter* WorldController::Camera() const { return dynamic_cast<CameraFollowCharacter*>(camera.Get()); }

void WorldController::SetUI(IWorldUI* worldUI) {
  ui = worldUI;
  auto* component = dynamic_cast<Platform::Component*>(worldUI);
  // Remembers that the HUD was a component even after its handle goes empty: UI() then gives null
  // instead of a dangling pointer. For a HUD of another kind the handle is empty from the start
  // and UI() returns the pointer as it is.
  uiIsComponent = component != nullptr;
  uiComponent = Platform::HandleOf(component);
  // Characters that arrived before the HUD get their overlays now.
  auto pending = std::move(withoutOverlay);
  withoutOverlay.clear();
  for (const auto& character : pending)
    if (CharacterView* view = GetCharacterView(*character)) AttachOverlay(*view);
}

// A view can destroy itself while its handle stays in the list, so dead handles are filtered out
// here. The result is a copy, which callers may walk while characters come and go.
std::vector<CharacterViewHandle> WorldController::CharacterViews() const {
  std::vector<CharacterViewHandle> live;
  for (const auto& view : characterViews)
    if (view) live.push_back(view);
  return live;
}

void WorldController::Update(float) {}

Promise<void> WorldController::Initialize() {
  CurrentScene().GetClock().SetTimeScale(1);
  auto& services = WorldServices::Current();
  services.GreyOut(false);  // left from a lost battle
  auto definition = dungeon->Definition();
  if (!definition) return Promise<void>::Rejected(NullReferenceError("The dungeon has no definition."));
  std::string environment = definition->Environment;
  // The lambda copies the shared flag because the controller may be gone when loading ends; the
  // flag must be read before any member is touched.
  return LoadAssets({environment}).Then([this, alive = alive, environment, definition] {
    if (!*alive) return;  // left while loading: the next place must not be touched
    auto& current = WorldServices::Current();
    current.Spawn(environment, root.Get());
    if (Platform::Node* darken = SceneObjectUtils::SpawnPrefab("environment_darken", root.Get()))
      if (auto* effect = darken->Find<EnvironmentDarken>())
        environmentDarkenEffect = Platform::HandleOf(static_cast<Platform::Component*>(effect));
    if (Platform::Node* cameraNode = current.GetMainCamera()) {
      if (auto* follow = cameraNode->Find<CameraFollowCharacter>()) {
        camera = Platform::HandleOf(static_cast<Platform::Component*>(follow));
        // Destroy only disables the follower, so it can come here still holding the target of an
        // earlier room.
        follow->SetTarget(nullptr);
        // The place's zoom and limits before its first frame, not once its hero arrives: the frames between
        // drew it at the last place's zoom, and rasterised every picture at a size it is not drawn at again.
        follow->SetBounds(*definition);
        follow->SetEnabled(true);
      }
    }
    if (!definition->Music.empty() && current.PlayMusic) current.PlayMusic(definition->Music, 1);
  });
}

Promise<void> WorldController::LoadAssets(const std::vector<std::string>& names) {
  return WorldServices::Current().Warm(names);
}

// Makes the character the one this client controls. The old character and input are let go first,
// then the AI, listeners and input are set up, and only then is the character published through
// the services and the event, so a listener finds them ready.
void WorldController::SetPlayer(const CharacterPtr& character) {
  auto& services = WorldServices::Current();
  services.LocalCharacter = nullptr;
  if (root) root->SetActive(true);
  playerCharacter = nullptr;
  if (auto* input = playerInput.Get()) {
    input->UnregisterListeners();
    playerInput = nullptr;
  }

  playerCharacter = character;
  playerAI = services.MakePlayerAI(dungeon, character);
  RegisterPlayerEvents();

  if (auto* input = CurrentScene().FindFirst<PlayerInput>()) {
    playerInput = Platform::HandleOf(input);
    input->Init(playerAI, *this);
  }
  if (CharacterView* view = GetCharacterView(*character)) view->ShowPlayerRing();

  services.LocalCharacter = character;
  Common::GlobalEventManager::Instance().SendEvent(PlayerCharacterSet, this, character);
}

void WorldController::RegisterPlayerEvents() {
  playerEventsRegistered = true;
  Common::GlobalEventManager::Instance().AddListener(
      "quest_collection_updated", Common::EventManager::HandleEventDelegate::Of(
                                      this, [this](std::string_view name, Object* sender, const std::any& data) {
                                        OnCollectionQuest(name, sender, data);
                                      }));
}

void WorldController::UnregisterPlayerEvents() {
  // The delegate names only the target and carries no function, so the removal relies on the
  // target and the event name matching those given in RegisterPlayerEvents.
  Common::GlobalEventManager::Instance().RemoveListener("quest_collection_updated",
                                                        Common::EventManager::HandleEventDelegate::Of(this, {}));
}

void WorldController::TeleportToArea(const std::string& areaId, std::optional<Common::Vector> spawn,
                                     const std::shared_ptr<Common::AnimationDefinition>& animation) {
  auto area = Common::Tuning::GetDefById(Common::Tuning::Current()->DungeonDefinitions, areaId);
  auto& services = WorldServices::Current();
  const auto& own = dungeon->Definition();
  if (area->Music != (own ? own->Music : std::string()) && services.PlayMusic) services.PlayMusic(area->Music, 1);
  // Simulation, input and camera get the area's bounds before the player is sent there, so none of
  // them still holds the old limits when the player arrives.
  dungeon->SetBounds(*area);
  if (auto* input = playerInput.Get()) input->SetBounds(*area);
  if (auto* follow = Camera()) follow->SetBounds(*area);
  // Without a given spawn point the area's own SpawnPosition is used. With no local player only
  // music and bounds change.
  if (playerAI && playerCharacter) playerAI->TeleportToLocation(spawn.value_or(area->SpawnPosition), animation);
}

// A second call does nothing. The order matters: characters leave while the handlers, root and HUD
// still exist, so their views and overlays can be taken down by the usual path, and the alive flag
// falls last, turning later load and loot callbacks away from this object.
void WorldController::Destroy() {
  if (destroyed) return;
  destroyed = true;
  if (ConfigurationManager::Instance().IsDevelopmentBuild())
    Log::Info("[WorldController] Destroying. playerInput: {}, Root: {}, entityViews: {}, Dungeon: {}",
              playerInput ? "PlayerInput" : "null", root ? root->Name() : "null", entityViews.size(),
              dungeon->Instance.ToString());
  dungeon->RemoveAllCharacters();
  if (IWorldUI* hud = UI()) hud->Destroy();
  ui = nullptr;
  if (auto* follow = Camera()) follow->SetEnabled(false);
  if (playerCharacter) {
    // Unlike in the destructor, this call reaches a subclass's override; clearing the flag keeps
    // the destructor from unregistering a second time.
    UnregisterPlayerEvents();
    playerEventsRegistered = false;
    playerCharacter = nullptr;
  }
  if (auto* input = playerInput.Get()) input->Reset();
  if (root) root->Destroy();
  if (environmentDarkenEffect) environmentDarkenEffect->GetNode().Destroy();
  environmentDarkenEffect = nullptr;
  for (auto& entry : entityViews)
    if (entry.View) entry.View->Destroy();  // overlays hang under the camera, outside the root
  entityViews.clear();
  *alive = false;
}

}  // namespace Orrindel::Client
