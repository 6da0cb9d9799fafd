// The owner of the game's asset bundles. Every start of the load chain calls LoadAssets, which makes sure the
// bundle cache is usable, drops the bundles still loaded, clears the cache when the build changed, loads every
// bundle shipped with the game and reads the asset manifest; the bar on the splash follows its progress. After
// that, screens and views load assets and spawn templates from the bundles by asset name (the load and spawn
// calls are in content_loading.h). One scene singleton for the whole run; main thread only, except for the
// manifest's parse, whose result the main thread installs once the worker has finished.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/promise.h"
#include "client/content/asset_manifest.h"
#include "client/content/asset_operations.h"
#include "client/framework/scene/singleton.h"
#include "platform/assets/bundle.h"
#include "platform/scene/routine.h"

namespace Orrindel::Client {

class ContentManager : public Singleton<ContentManager> {
 public:
  static constexpr const char* VarnManifestBundleName = "asset_manifest";
  static constexpr const char* VarnManifestAssetName = "asset-manifest";
  static constexpr const char* ProgressUpdatedEvent = "Bootstrap:ProgressUpdated";
  static constexpr const char* CachedVersionKey = "assets.cached_version";
  static constexpr const char* LastUpdatedKey = "assets.last_updated_at";

  // The argument of "Bootstrap:ProgressUpdated": 0..1 over the start-up load, and a status line or none.
  struct UpdateEventData {
    double Progress = 0;
    std::optional<std::string> Status;
  };

  using BundleMap = std::map<std::string, std::shared_ptr<Platform::Bundle>>;

  // Counted load steps started so far, and those known so far plus one. The texture preloader reads both and
  // writes the count.
  int LoadingOperationIndex = 0;
  int LoadingOperationCount = 0;
  bool AssetsLoaded() const { return assetsLoaded; }
  // Bundles always come from the shipped files here.
  static bool SimulateAssetBundlesInEditor() { return false; }

  // The read-only folder of shipped files ("StreamingAssets"); its AssetBundles/<platform> folder must be the
  // application's bundle folder.
  static void SetStreamingAssetsPath(std::filesystem::path path);
  static const std::filesystem::path& StreamingAssetsPath();

  // The six steps in order; rejects with the first failure.
  Promise<void> LoadAssets();
  Promise<void> WaitForCaching();
  Promise<void> UnloadLoadedAssetBundles();
  Promise<void> ClearCacheIfStale();
  Promise<void> CacheAssets();
  Promise<void> WarmUpShaders();
  Promise<void> LoadVarnAssetManifest();
  Promise<std::string> LoadVarnAssetManifestAsset();

  // The bundles from the asset server instead of the shipped ones (remote_asset_bundles.h); on success they
  // become the loaded bundles and the server settings' asset date is stored. The start-up chain never calls it.
  Promise<void> ProcessRemoteAssetBundles();

  // `e`: the socket's arguments, whose third is the JSON text of the server settings.
  void CheckForUpdatedAssets(const std::vector<std::string>& e);

  // Runs `routine` to its end on this object, then `callback` once; the work outlives whoever asked for it.
  void ExecuteCoroutineWithCallback(Platform::Routine routine, std::function<void()> callback);

  const AssetManifest& Manifest() const { return varnAssetManifest; }
  const BundleMap& LoadedAssetBundles() const { return loadedAssetBundles; }
  std::shared_ptr<Platform::Bundle> LoadedBundle(const std::string& name) const;

  // ---- loads and spawns by asset name (content_loading.cpp)
  template <class T>
  std::shared_ptr<const T> LoadAsset(const std::optional<std::string>& assetName);
  template <class T>
  std::shared_ptr<const T> TryLoadAsset(const std::optional<std::string>& assetName);
  Platform::Node* SpawnPrefab(const std::string& assetName, Platform::Node* parent = nullptr,
                              const std::optional<std::string>& layerName = std::nullopt);
  template <class T>
  T* SpawnPrefab(const std::string& assetName, Platform::Node* parent = nullptr,
                 const std::optional<std::string>& layerName = std::nullopt) {
    Platform::Node* node = SpawnPrefab(assetName, parent, layerName);
    return node ? node->Find<T>() : nullptr;
  }
  Promise<Platform::Handle<Platform::Node>> SpawnPrefabAsync(const std::string& assetName,
                                                             Platform::Node* parent = nullptr,
                                                             const std::optional<std::string>& layerName = {});
  template <class T>
  Promise<Platform::Handle<T>> SpawnPrefabAsync(const std::string& assetName, Platform::Node* parent = nullptr,
                                                const std::optional<std::string>& layerName = {});
  std::shared_ptr<SpawnPrefabAsyncOperation> SpawnPrefabAsyncOld(const std::string& assetName,
                                                                 Platform::Node* parent = nullptr,
                                                                 const std::optional<std::string>& layerName = {});
  template <class T>
  std::shared_ptr<LoadAssetAsyncOperation<T>> TryLoadAssetAsync(const std::string& assetName);

 protected:
  void OnCreated() override;

 private:
  // The shared road of LoadAsset and TryLoadAsset: the bundle's asset, or null after the logs of its kind.
  template <class T>
  std::shared_ptr<const T> LoadFromBundle(const std::string& assetName, const std::optional<std::string>& bundleName,
                                          bool loud);
  std::shared_ptr<LoadAssetAsyncOperation<Platform::Template>> LoadAssetAsyncInternal(const std::string& assetName,
                                                                                      const std::string& bundleName);
  template <class Operation>
  void RunSpawn(std::shared_ptr<Operation> operation, std::function<void()> whenDone);

  BundleMap loadedAssetBundles;
  AssetManifest varnAssetManifest;
  bool assetsLoaded = false;
  uint64_t loadGeneration = 0;  // a newer LoadAssets makes an older one's late steps harmless
};

}  // namespace Orrindel::Client

#include "client/content/content_loading.h"
