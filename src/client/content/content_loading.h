// The template parts of the content manager's loads and spawns by asset name. No load or spawn throws to its
// caller: the synchronous ones give null after a log, and an asynchronous spawn rejects only for a name that the
// manifest does not know. Included by content_manager.h.
#pragma once

#include "base/log.h"
#include "base/type_name.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

template <class T>
std::shared_ptr<const T> ContentManager::LoadFromBundle(const std::string& assetName,
                                                        const std::optional<std::string>& bundleName, bool loud) {
  if (!bundleName) return nullptr;
  std::shared_ptr<Platform::Bundle> bundle = LoadedBundle(*bundleName);
  if (!bundle) {
    Log::Error("Requested AssetBundle for asset not loaded. Asset: {}, AssetBundle: {}", assetName, *bundleName);
    return nullptr;
  }
  std::shared_ptr<const T> asset;
  try {
    asset = BundleAsset<T>::Load(*bundle, assetName);
  } catch (const std::exception& error) {
    Log::Error("Could not read asset from AssetBundle. Asset: {}, AssetBundle: {}, Error: {}", assetName, *bundleName,
               error.what());
    return nullptr;
  }
  if (!asset && loud)
    Log::Error("Requested asset not found in AssetBundle. Asset: {}, AssetBundle: {}", assetName, *bundleName);
  return asset;
}

template <class T>
std::shared_ptr<const T> ContentManager::LoadAsset(const std::optional<std::string>& assetName) {
  auto bundleName = varnAssetManifest.BundleForAsset(assetName);
  return LoadFromBundle<T>(assetName.value_or(""), bundleName, true);
}

template <class T>
std::shared_ptr<const T> ContentManager::TryLoadAsset(const std::optional<std::string>& assetName) {
  if (!assetName) return nullptr;
  return LoadFromBundle<T>(*assetName, varnAssetManifest.TryGetBundleForAsset(assetName), false);
}

template <class T>
std::shared_ptr<LoadAssetAsyncOperation<T>> ContentManager::TryLoadAssetAsync(const std::string& assetName) {
  auto bundleName = varnAssetManifest.TryGetBundleForAsset(assetName);
  if (!bundleName) return nullptr;
  std::shared_ptr<Platform::Bundle> bundle = LoadedBundle(*bundleName);
  auto request = Platform::Application::Current()->GetAssets().LoadLater<std::shared_ptr<const T>>(
      [bundle, assetName]() -> std::shared_ptr<const T> {
        return bundle ? BundleAsset<T>::Load(*bundle, assetName) : nullptr;
      });
  return std::make_shared<LoadAssetAsyncOperation<T>>(assetName, bundle, std::move(request));
}

template <class Operation>
void ContentManager::RunSpawn(std::shared_ptr<Operation> operation, std::function<void()> whenDone) {
  // Settled in the very step that makes the copy. A routine awaited as a child would hand back a frame later,
  // and by then a parent that was dying (a rig whose character fell) could have taken the copy with it.
  StartRoutine([](std::shared_ptr<Operation> op, std::function<void()> then) -> Platform::Routine {
    while (op->KeepWaiting()) co_await Platform::NextFrame();
    if (then) then();
  }(std::move(operation), std::move(whenDone)));
}

template <class T>
Promise<Platform::Handle<T>> ContentManager::SpawnPrefabAsync(const std::string& assetName, Platform::Node* parent,
                                                              const std::optional<std::string>& layerName) {
  Promise<Platform::Handle<T>> promise;
  promise.WithName("ContentManager:SpawnPrefabAsync<T>");
  auto bundleName = varnAssetManifest.BundleForAsset(assetName);
  if (!bundleName) {
    promise.Reject(
        std::make_exception_ptr(VarnException("Could not find AssetBundle for asset. assetName: " + assetName)));
    return promise;
  }
  auto operation = std::make_shared<SpawnPrefabAsyncOperationOf<T>>(LoadAssetAsyncInternal(assetName, *bundleName),
                                                                    parent, layerName, assetName, *bundleName);
  RunSpawn(operation, [promise, operation] { promise.Resolve(operation->Component); });
  return promise;
}

}  // namespace Orrindel::Client
