// The presenter of one room: it owns the scene root under which the room's environment, character views and
// effects live, makes a view for every character the simulation adds and removes it again, makes the local
// player's character controllable (client AI, touch input, camera, player ring), reports kills and rolls kill
// loot, and tears everything down when the room is left. A plain object: the realtime room client owns it
// and calls Update after each simulation step, OnConnectToServer once the room is joined, and Destroy on
// leaving. The battle and town controllers derive from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/promise.h"
#include "client/battle/views/character_view_world.h"
#include "client/battle/world_character_view.h"
#include "client/battle/world_ui.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/node.h"

namespace Orrindel::Common {
class AnimationDefinition;
class LootResult;
struct VisualEffectDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class CameraFollowCharacter;
class PlayerAI;
class PlayerInput;

class WorldController : public Object, public CharacterViewWorld {
 public:
  static constexpr const char* PlayerCharacterSet = "WorldController:PlayerCharacterSet";
  static constexpr const char* CharacterLayer = "Character";
  using CharacterPtr = std::shared_ptr<Common::Character>;

  WorldController(const std::string& rootName, std::shared_ptr<Common::Dungeon> dungeon,
                  Common::CharacterFaction playerFaction);
  ~WorldController() override;
  WorldController(const WorldController&) = delete;
  WorldController& operator=(const WorldController&) = delete;

  // The root of the room's scene; throws once the room has been torn down.
  Platform::Node& Root() const override { return *root; }
  bool HasRoot() const { return static_cast<bool>(root); }
  std::shared_ptr<Common::Dungeon> GetDungeon() const override { return dungeon; }
  Common::CharacterFaction PlayerFaction() const override { return playerFaction; }
  // The HUD, or null before it exists and once it has been destroyed.
  IWorldUI* UI() const { return !uiIsComponent || uiComponent ? ui : nullptr; }
  const CharacterPtr& PlayerCharacter() const { return playerCharacter; }
  const std::shared_ptr<PlayerAI>& GetPlayerAI() const { return playerAI; }
  // Once the initial load has resolved and the place's HUD exists, received operations may run.
  bool IsLoaded() const { return loaded; }
  bool IsDestroyed() const { return destroyed; }
  virtual bool IsBattleOver() const { return false; }
  // False once the controller is destroyed or gone; for callbacks that may come later.
  const std::shared_ptr<bool>& Alive() const { return alive; }

  // The live views, in order of addition.
  virtual std::vector<CharacterViewHandle> CharacterViews() const;
  virtual void Update(float deltaTime);
  virtual void OnConnectToServer() {}
  virtual void SetPlayer(const CharacterPtr& character);
  virtual void Destroy();

  // The initial load: the environment, the darkening overlay, the camera and the music.
  Promise<void> Initialize();
  // Warms the textures of the named templates.
  static Promise<void> LoadAssets(const std::vector<std::string>& names);

  // The view of the character, or null when it has none or its view is destroyed.
  CharacterView* GetCharacterView(const Common::Character& character) const override;
  void DarkenEnvironment() override;
  void PlayAnimatedEffect(const std::shared_ptr<Common::VisualEffectDefinition>& effect,
                          Platform::Vec3 position) override;
  void TeleportToArea(const std::string& areaId, std::optional<Common::Vector> spawn,
                      const std::shared_ptr<Common::AnimationDefinition>& animation);
  void SpawnLootSpark(const Common::LootResult& loot, Common::Vector position);
  void SpawnLootSpark(const std::string& text, Common::Vector position);

 protected:
  virtual void RegisterPlayerEvents();
  virtual void UnregisterPlayerEvents();
  // The HUD of the place; the subclass sets it once the initial load has resolved.
  void SetUI(IWorldUI* worldUI);
  void MarkLoaded() { loaded = true; }
  // True while this room has no local character yet: a late joiner sends no kill or victory and rolls no loot.
  bool HasLocalCharacter() const { return playerCharacter != nullptr; }
  void MapEntityView(const std::shared_ptr<Common::DungeonEntity>& entity, Platform::Node& view);
  Platform::Handle<Platform::Node> EntityView(const Common::DungeonEntity* entity) const;
  void ForgetEntityView(const Common::DungeonEntity* entity);
  CameraFollowCharacter* Camera() const;

  CharacterPtr playerCharacter;
  std::shared_ptr<PlayerAI> playerAI;

 private:
  void OnCharacterAdded(const CharacterPtr& character, Common::Dungeon::AdditionReason reason);
  void OnCharacterRemoved(const CharacterPtr& character, Common::Dungeon::RemovalReason reason);
  void OnCharacterFainted(const CharacterPtr& character);
  void AttachOverlay(CharacterView& view);
  void RollForKillDrop(const CharacterPtr& victim);
  void OnCollectionQuest(std::string_view name, Object* sender, const std::any& data);
  void SendKill(const char* eventName, const Common::Character& victim);

  struct EntityEntry {
    std::weak_ptr<Common::DungeonEntity> Entity;
    const Common::DungeonEntity* Key = nullptr;
    Platform::Handle<Platform::Node> View;
  };

  Platform::Handle<Platform::Node> root;
  std::shared_ptr<Common::Dungeon> dungeon;
  Common::CharacterFaction playerFaction;
  std::vector<EntityEntry> entityViews;
  Platform::Handle<Platform::Component> camera;  // the follow camera
  IWorldUI* ui = nullptr;
  Platform::Handle<Platform::Component> uiComponent;  // the HUD, when it is a component
  bool uiIsComponent = false;
  std::vector<CharacterViewHandle> characterViews;
  std::vector<CharacterPtr> withoutOverlay;  // added before the HUD existed
  Platform::Handle<PlayerInput> playerInput;
  Platform::Handle<Platform::Component> environmentDarkenEffect;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool loaded = false;
  bool destroyed = false;
  bool playerEventsRegistered = false;
};

}  // namespace Orrindel::Client
