// Spawning templates from bundles, at once or over frames.
#include "client/content/content_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/scene/layers.h"

namespace Orrindel::Client {

namespace {

// Steps 5 and 6 of a spawn: the parent, then the layer named, or the parent's when it differs.
void Place(Platform::Node& instance, Platform::Node* parent, const std::optional<std::string>& layerName) {
  if (parent && instance.Parent() != parent) instance.SetParent(parent, false);
  // An empty layer name counts as none. A named layer wins over the parent's, and with neither a
  // name nor a parent the copy keeps the template's own layer.
  if (layerName && !layerName->empty())
    SceneObjectUtils::SetLayer(instance, Platform::Layers::Named(*layerName));
  else if (parent && parent->Layer() != instance.Layer())
    SceneObjectUtils::SetLayer(instance, parent->Layer());
}

// Needs a running application, since the current one is used without a check. Spawn gives a
// reference, so in the callers a null instance means that there was no source or that the spawn
// threw.
Platform::Node* Instantiate(const Platform::Template& source) {
  Platform::Application& app = *Platform::Application::Current();
  // Spawned at the root, so that an inactive template is seen as such before it joins its parent.
  return &app.GetAssets().Spawn(app.GetScene(), source, nullptr);
}

}  // namespace

// Does the whole spawn within the call: manifest lookup, read from an already loaded bundle, copy,
// activation, placement. Each failure is logged and gives null.
Platform::Node* ContentManager::SpawnPrefab(const std::string& assetName, Platform::Node* parent,
                                            const std::optional<std::string>& layerName) {
  // The lookup logs an unknown name itself, so the return below adds no message.
  auto bundleName = varnAssetManifest.BundleForAsset(assetName);
  if (!bundleName) return nullptr;
  auto source = LoadFromBundle<Platform::Template>(assetName, bundleName, true);
  if (!source) return nullptr;
  Platform::Node* instance = nullptr;
  // A throwing spawn is logged with its own text here and then with the bundle and asset names
  // below, and the caller just gets null.
  try {
    instance = Instantiate(*source);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  if (!instance) {
    Log::Error("Could not instantiate loaded prefab from AssetBundle. AssetBundle: {}, Asset: {}", *bundleName,
               assetName);
    return nullptr;
  }
  if (!instance->ActiveSelf()) {
    Log::Error("Prefab's initial state was disabled, enabling. AssetBundle: {}, Prefab: {}", *bundleName, assetName);
    instance->SetActive(true);
  }
  Place(*instance, parent, layerName);
  return instance;
}

// Starts the read but does not fetch bundles: the bundle must already be in the manager's map.
// Both asynchronous spawns accept the null given otherwise.
std::shared_ptr<LoadAssetAsyncOperation<Platform::Template>> ContentManager::LoadAssetAsyncInternal(
    const std::string& assetName, const std::string& bundleName) {
  std::shared_ptr<Platform::Bundle> bundle = LoadedBundle(bundleName);
  if (!bundle) {
    Log::Error("Requested AssetBundle for asset not loaded. Asset: {}, AssetBundle: {}", assetName, bundleName);
    return nullptr;
  }
  // The closure shares ownership of the bundle, so the read still works if the manager drops its
  // bundles before the read runs.
  auto request = Platform::Application::Current()->GetAssets().LoadLater<std::shared_ptr<const Platform::Template>>(
      [bundle, assetName] { return BundleAsset<Platform::Template>::Load(*bundle, assetName); });
  return std::make_shared<LoadAssetAsyncOperation<Platform::Template>>(assetName, bundle, std::move(request));
}

Promise<Platform::Handle<Platform::Node>> ContentManager::SpawnPrefabAsync(
    const std::string& assetName, Platform::Node* parent, const std::optional<std::string>& layerName) {
  Promise<Platform::Handle<Platform::Node>> promise;
  auto bundleName = varnAssetManifest.BundleForAsset(assetName);
  if (!bundleName) {
    promise.Reject(
        std::make_exception_ptr(VarnException("Could not find AssetBundle for asset. assetName: " + assetName)));
    return promise;
  }
  // A null load is fine here: the operation then fails on its first poll and leaves Prefab empty.
  auto operation = std::make_shared<SpawnPrefabAsyncOperation>(LoadAssetAsyncInternal(assetName, *bundleName), parent,
                                                               layerName, assetName, *bundleName);
  // The closure keeps the operation alive until it is done. The promise resolves after a failed
  // spawn too, with an empty handle, so callers must check the handle as well as handle a
  // rejection.
  RunSpawn(operation, [promise, operation] { promise.Resolve(operation->Prefab); });
  return promise;
}

// Unlike SpawnPrefabAsync, this starts no routine. The asset read begins at once, but the copy is
// made only when the caller polls KeepWaiting, and an unknown name gives null instead of an
// operation.
std::shared_ptr<SpawnPrefabAsyncOperation> ContentManager::SpawnPrefabAsyncOld(
    const std::string& assetName, Platform::Node* parent, const std::optional<std::string>& layerName) {
  auto bundleName = varnAssetManifest.BundleForAsset(assetName);
  if (!bundleName) return nullptr;
  return std::make_shared<SpawnPrefabAsyncOperation>(LoadAssetAsyncInternal(assetName, *bundleName), parent, layerName,
                                                     assetName, *bundleName);
}

// ---- the spawn operations

SpawnPrefabAsyncOperation::SpawnPrefabAsyncOperation(std::shared_ptr<LoadAssetAsyncOperation<Platform::Template>> load,
                                                     Platform::Node* parent, std::optional<std::string> layerName,
                                                     std::string assetName, std::string bundleName)
    : assetName(std::move(assetName)),
      bundleName(std::move(bundleName)),
      load(std::move(load)),
      parent(Platform::HandleOf(parent)),
      layerName(std::move(layerName)) {}

bool SpawnPrefabAsyncOperation::KeepWaiting() {
  // Polling again after completion is harmless: it makes no second copy.
  if (finished) return false;
  if (load && load->KeepWaiting()) return true;
  // Set before the attempt, so a failed spawn is not tried again on the next poll.
  finished = true;
  // A missing load, a failed read and an asset absent from the bundle all become a null source
  // here and share the error path below.
  std::shared_ptr<const Platform::Template> source = load ? load->Asset() : nullptr;
  Platform::Node* instance = nullptr;
  if (source) {
    try {
      instance = Instantiate(*source);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
  if (!instance) {
    Log::Error("Could not instantiate loaded prefab from AssetBundle. AssetBundle: {}, Asset: {}", BundleName(),
               assetName);
    // False means only that the wait is over; the empty Prefab is what tells of the failure.
    return false;
  }
  if (!instance->ActiveSelf()) {
    Log::Error("Prefab's initial state was disabled, enabling. Prefab: {}", assetName);
    instance->SetActive(true);
  }
  // A parent that went away while the load ran leaves the copy at the root.
  Place(*instance, parent.Get(), layerName);
  // Published after activation and placement, so whoever sees the handle gets a finished object.
  // SpawnPrefabAsyncOperationOf looks for its component in this same poll.
  Prefab = Platform::HandleOf(instance);
  return false;
}

std::string ComponentTypeNameFor(const std::type_info& type) { return QualifiedTypeName(type); }

// Called when the copy exists but the search for its component found nothing; the copy stays in
// the scene while the operation's Component stays empty.
void LogMissingComponent(const std::string& bundleName, const std::string& assetName, const std::string& typeName) {
  Log::Error("Could not find component on prefab loaded from AssetBundle. AssetBundle: {}, Prefab: {}, Component: {}",
             bundleName, assetName, typeName);
}

}  // namespace Orrindel::Client
