// The loads of SceneObjectUtils that settle on later frames. They run as routines of the content manager, so
// that they outlive the screen that asked for them.
#include "client/content/content_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_clip.h"

namespace Orrindel::Client {
namespace {

// Has no general definition; each supported resource type gets a specialization below, and each
// returns null for a missing resource.
template <class T>
std::shared_ptr<const T> LoadNow(Platform::Assets& assets, const std::string& path);

template <>
std::shared_ptr<const Platform::Template> LoadNow<Platform::Template>(Platform::Assets& assets,
                                                                      const std::string& path) {
  return assets.TryLoadTemplate(path);
}
template <>
std::shared_ptr<const Platform::Sprite> LoadNow<Platform::Sprite>(Platform::Assets& assets, const std::string& path) {
  return assets.TryLoadSprite(path);
}
template <>
std::shared_ptr<const Platform::SoundClip> LoadNow<Platform::SoundClip>(Platform::Assets& assets,
                                                                        const std::string& path) {
  try {
    return assets.LoadSound(path);
  } catch (const Platform::AssetError&) {
    return nullptr;  // the sound resources have no quiet load; a missing one is no fault here
  }
}

// Both parameters are taken by value so that the coroutine's frame owns them, because the caller
// has returned by the time the load settles.
template <class T>
Platform::Routine AwaitResource(Promise<std::shared_ptr<const T>> load,
                                std::function<void(std::shared_ptr<const T>)> callback) {
  std::shared_ptr<const T> asset = co_await load;
  if (callback) callback(std::move(asset));
}

}  // namespace

template <class T>
void SceneObjectUtils::LoadResourceAsync(std::string path, std::function<void(std::shared_ptr<const T>)> callback) {
  auto* app = Platform::Application::Current();
  auto* content = ContentManager::Instance();
  // In this case the callback is not called at all, not even with null.
  if (!app || !content) return;  // no application, or one that is quitting: nothing will arrive
  auto load =
      app->GetAssets().LoadLater<std::shared_ptr<const T>>([path = std::move(path)]() -> std::shared_ptr<const T> {
        // Looked up again because this runs on a later frame, when the application may have gone.
        // A refused path yields null here, so the callback still hears of it.
        auto* current = Platform::Application::Current();
        if (!current || !IsSafeResourceName(path)) return nullptr;
        return LoadNow<T>(current->GetAssets(), path);
      });
  content->ExecuteCoroutineWithCallback(AwaitResource<T>(std::move(load), std::move(callback)), {});
}

// The template's body is in this source file, so other files can link against just the types
// instantiated here. A new type needs a LoadNow specialization and a line of its own.
template void SceneObjectUtils::LoadResourceAsync<Platform::Template>(
    std::string, std::function<void(std::shared_ptr<const Platform::Template>)>);
template void SceneObjectUtils::LoadResourceAsync<Platform::Sprite>(
    std::string, std::function<void(std::shared_ptr<const Platform::Sprite>)>);
template void SceneObjectUtils::LoadResourceAsync<Platform::SoundClip>(
    std::string, std::function<void(std::shared_ptr<const Platform::SoundClip>)>);

// Keeps a handle to the parent, not the bare pointer, since the parent may be destroyed before the
// template arrives. The layer name is an owned string for the same reason: it has to last until
// then.
void SceneObjectUtils::SpawnLater(std::string name, Platform::Node* parent, std::string layerName,
                                  std::function<void(Platform::Node&)> spawned) {
  auto parentHandle = Platform::HandleOf(parent);
  LoadResourceAsync<Platform::Template>(
      std::move(name), [parentHandle, hadParent = parent != nullptr, layerName = std::move(layerName),
                        spawned = std::move(spawned)](const std::shared_ptr<const Platform::Template>& source) {
        if (!source || (hadParent && !parentHandle)) return;
        spawned(SpawnPrefab(*source, parentHandle.Get(), layerName));
      });
}

}  // namespace Orrindel::Client
