/*
 * Gives battle code one shared set of hooks and the small calls that go through them. A call uses
 * its hook when one is set; otherwise it falls back on built-in resources, the camera's own
 * component, the character AI control or a promise that is already resolved.
 */
#include "client/battle/world_services.h"

#include "base/log.h"
#include "client/battle/character_ai_control.h"
#include "client/battle/effects/death_effect.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"

namespace Orrindel::Client {

WorldServices& WorldServices::Current() {
  static WorldServices services;
  return services;
}

Platform::Node* WorldServices::Spawn(const std::string& name, Platform::Node* parent) const {
  if (SpawnPrefab) return SpawnPrefab(name, parent);
  return SceneObjectUtils::SpawnPrefab(name, parent);
}

Promise<Platform::Node*> WorldServices::SpawnAsync(const std::string& name, Platform::Node* parent) const {
  if (SpawnPrefabAsync) return SpawnPrefabAsync(name, parent);
  // The template loads over frames; the parent may be gone by then.
  auto* app = Platform::Application::Current();
  // A missing application or a name the check refuses comes back as a rejected promise, not as a
  // throw from this call.
  if (!app || !SceneObjectUtils::IsSafeResourceName(name))
    return Promise<Platform::Node*>::Rejected(std::make_exception_ptr(Platform::AssetError("No template " + name)));
  Platform::Handle<Platform::Node> parentHandle = Platform::HandleOf(parent);
  // The handle alone can't tell a spawn asked for without a parent from one whose parent has since
  // gone. The first still spawns; the second resolves to null.
  bool hadParent = parent != nullptr;
  return app->GetAssets().LoadTemplateAsync(name).Then(
      [parentHandle, hadParent, name](const std::shared_ptr<const Platform::Template>& source) -> Platform::Node* {
        if (!source) throw Platform::AssetError("No template " + name);
        if (hadParent && !parentHandle) return nullptr;
        return &SceneObjectUtils::SpawnPrefab(*source, parentHandle.Get());
      });
}

Promise<void> WorldServices::Warm(const std::vector<std::string>& names) const {
  if (WarmTextures) return WarmTextures(names);
  return Promise<void>::Resolved();
}

void WorldServices::GreyOut(bool on) const {
  // Checked before the hook, which takes the camera by reference.
  Platform::Node* camera = GetMainCamera();
  if (!camera) return;
  if (SetDeathEffect) {
    SetDeathEffect(*camera, on);
    return;
  }
  // The component on the camera is the only record of the state, so turning the effect on twice
  // adds one component and turning it off twice is harmless.
  DeathEffect* effect = camera->Find<DeathEffect>();
  if (on && !effect) camera->AddComponent<DeathEffect>();
  if (!on && effect) effect->Destroy();
}

std::shared_ptr<PlayerAI> WorldServices::MakePlayerAI(const std::shared_ptr<Common::Dungeon>& dungeon,
                                                      const CharacterPtr& character) const {
  if (CreatePlayerAI) return CreatePlayerAI(dungeon, character);
  return CharacterAIControl::Attach(dungeon, character);
}

}  // namespace Orrindel::Client
