// The start-up load of the content manager: its six steps and their counting.
#include "client/content/content_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/error.h"
#include "base/log.h"
#include "client/content/remote_asset_bundles.h"
#include "client/content/streaming_assets_cache.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/settings_manager.h"
#include "client/framework/tasks/threaded_task.h"
#include "client/session/game_controller.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {

// One path for the whole process, empty until SetStreamingAssetsPath is called. Being a local
// static, it is built on first use, whatever the start-up order of other globals.
std::filesystem::path& StreamingAssets() {
  static std::filesystem::path path;
  return path;
}

Platform::BundleCache& EngineBundleCache() {
  Platform::Application* app = Platform::Application::Current();
  if (!app) throw InvalidOperationError("Bundles can only be loaded while the application runs.");
  return app->GetAssets().Bundles();
}

}  // namespace

void ContentManager::SetStreamingAssetsPath(std::filesystem::path path) { StreamingAssets() = std::move(path); }
const std::filesystem::path& ContentManager::StreamingAssetsPath() { return StreamingAssets(); }

void ContentManager::OnCreated() { loadedAssetBundles.clear(); }

// Looks only among the bundles this manager has recorded and never loads one; null means that the
// name is not there.
std::shared_ptr<Platform::Bundle> ContentManager::LoadedBundle(const std::string& name) const {
  auto found = loadedAssetBundles.find(name);
  return found == loadedAssetBundles.end() ? nullptr : found->second;
}

Promise<void> ContentManager::LoadAssets() {
  LoadingOperationIndex = 0;
  // The count starts one ahead and the counting steps raise both numbers together, so the index
  // stays below the count. After the first step they stand at 1 of 2, after the second at 2 of 3.
  LoadingOperationCount = 1;
  // Marks any load still under way as outdated; LoadVarnAssetManifest checks the number before it
  // stores its result.
  ++loadGeneration;
  auto self = Platform::HandleOf(this);
  // Each step begins only once the one before has resolved, and only while this manager lives.
  auto step = [self](Promise<void> (ContentManager::*method)()) {
    return [self, method]() -> Promise<void> { return ((*self).*method)(); };
  };
  // The order matters: the cache must be ready before it is touched, old bundles are released
  // before the cache is cleared, and the manifest is read last because it sits in one of the
  // bundles that CacheAssets brings in.
  return Sequence({step(&ContentManager::WaitForCaching), step(&ContentManager::UnloadLoadedAssetBundles),
                   step(&ContentManager::ClearCacheIfStale), step(&ContentManager::CacheAssets),
                   step(&ContentManager::WarmUpShaders), step(&ContentManager::LoadVarnAssetManifest)})
      .WithName("ContentManager:LoadAssets");
}

Promise<void> ContentManager::WaitForCaching() {
  ++LoadingOperationCount;
  ++LoadingOperationIndex;
  return GameController::GetPromiseTimer().WaitUntil([] { return EngineBundleCache().Ready(); });
}

Promise<void> ContentManager::UnloadLoadedAssetBundles() {
  ++LoadingOperationCount;
  ++LoadingOperationIndex;
  Platform::BundleCache& cache = EngineBundleCache();
  // Whoever still holds a bundle or an asset from it keeps using it; the cache only forgets it.
  for (const auto& [name, bundle] : loadedAssetBundles) cache.Unload(name);
  loadedAssetBundles.clear();
  // Until a new manifest is in place, CheckForUpdatedAssets ignores its messages.
  assetsLoaded = false;
  return Promise<void>::Resolved();
}

Promise<void> ContentManager::ClearCacheIfStale() {
  // The same version hash means that the cached bundles still fit, so the step ends without adding
  // to the progress numbers.
  if (SettingsManager::Get(CachedVersionKey) == ConfigurationManager::Instance().VersionHash())
    return Promise<void>::Resolved();
  ++LoadingOperationCount;
  ++LoadingOperationIndex;
  Platform::BundleCache& cache = EngineBundleCache();
  RemoteAssetBundleStrategy::ClearDownloaded();
  // A cache that will not clear does not stop the start-up: the bundles still loaded are logged,
  // if there are any, and the step resolves either way.
  if (!cache.ClearCache()) {
    std::vector<std::string> names = cache.LoadedNames();
    if (!names.empty())
      Log::Error("Could not clear existing AssetBundle cache. count: {}, names: {}", names.size(),
                 fmt::join(names, ", "));
  }
  return Promise<void>::Resolved();
}

Promise<void> ContentManager::CacheAssets() {
  ++LoadingOperationCount;
  ++LoadingOperationIndex;
  // Shared with the callback below, so the cache object lives until its asynchronous work has
  // ended and its bundles are taken over.
  auto cache = std::make_shared<StreamingAssetsCache>(*this);
  auto self = Platform::HandleOf(this);
  return cache->Process().Then([self, cache] {
    self->loadedAssetBundles = cache->Bundles;
    // Written only now, so that an interrupted first start clears the cache again next time.
    SettingsManager::Set(CachedVersionKey, ConfigurationManager::Instance().VersionHash());
  });
}

Promise<void> ContentManager::ProcessRemoteAssetBundles() {
  auto strategy =
      std::make_shared<RemoteAssetBundleStrategy>(ConfigurationManager::Instance().AssetBundlesURL().value_or(""));
  auto self = Platform::HandleOf(this);
  // The strategy's result replaces the whole map and is not merged into it.
  return strategy->Process().Then([self, strategy](const BundleMap& bundles) {
    if (self) self->loadedAssetBundles = bundles;
    // Stores the server's own date, not the local time, because CheckForUpdatedAssets compares it
    // with a later date from the server.
    if (auto settings = SettingsManager::ServerSettings)
      SettingsManager::Set(LastUpdatedKey, settings->RemoteAssetsLastUpdatedAt);
  });
}

Promise<void> ContentManager::WarmUpShaders() {
  // The sprite batcher's one program is compiled with the display; there is nothing more to prepare.
  return Promise<void>::Resolved();
}

Promise<std::string> ContentManager::LoadVarnAssetManifestAsset() {
  std::shared_ptr<Platform::Bundle> bundle = LoadedBundle(VarnManifestBundleName);
  if (!bundle)
    return Promise<std::string>::Rejected(
        VarnException(fmt::format("Varn manifest AssetBundle not loaded. AssetBundle: {}", VarnManifestBundleName)));
  auto request = Platform::Application::Current()->GetAssets().LoadLater<std::shared_ptr<const TextAsset>>(
      [bundle] { return BundleAsset<TextAsset>::Load(*bundle, VarnManifestAssetName); });
  // The wait ends when the request settles, whether it succeeded or failed. Returning the request
  // then hands on its asset, or its error as a rejection.
  return GameController::GetPromiseTimer()
      .WaitUntil([request] { return !request.IsPending(); })
      .Then([request] { return request; })
      .Then([](const std::shared_ptr<const TextAsset>& asset) -> std::string {
        // Null means that the bundle was read but has no such asset; the throw turns that into a
        // rejected promise.
        if (!asset)
          throw VarnException(fmt::format("Could not load Varn asset manifest resource. Asset: {}, AssetBundle: {}",
                                          VarnManifestAssetName, VarnManifestBundleName));
        return asset->Text;
      });
}

Promise<void> ContentManager::LoadVarnAssetManifest() {
  ++LoadingOperationCount;
  ++LoadingOperationIndex;
  auto self = Platform::HandleOf(this);
  // Taken before any waiting. If this load holds 1 and another LoadAssets raises the member to 2,
  // the check below drops this load's manifest.
  uint64_t generation = loadGeneration;
  return LoadVarnAssetManifestAsset().Then([self, generation](const std::string& text) {
    // The worker parses into its own result; the manifest in use changes only here, on the main thread.
    auto parsed = std::make_shared<std::optional<AssetManifest>>();
    // The closure has its own copy of the text and shares only the result holder, so the worker
    // never reaches into the manager.
    auto task = std::make_shared<ThreadedTask>([parsed, text] { *parsed = AssetManifest::Parse(text); });
    return GameController::GetPromiseTimer().WaitUntil([task] { return task->IsFinished(); }).Then([=] {
      // A parse error is carried over from the worker and rejects the load here. This must precede
      // the use of the result, which is still empty after a failure.
      if (std::exception_ptr error = task->Exception()) std::rethrow_exception(error);
      if (!self || generation != self->loadGeneration) return;  // a newer load has started over
      self->varnAssetManifest = std::move(**parsed);
      // Set once the manifest is in place, as this flag opens the way for update checks.
      self->assetsLoaded = true;
    });
  });
}

// The lambda captures nothing and takes both values as parameters, so they live in the coroutine's
// own frame for as long as it runs. An empty callback is allowed.
void ContentManager::ExecuteCoroutineWithCallback(Platform::Routine routine, std::function<void()> callback) {
  StartRoutine([](Platform::Routine work, std::function<void()> then) -> Platform::Routine {
    co_await std::move(work);
    if (then) then();
  }(std::move(routine), std::move(callback)));
}

void ContentManager::CheckForUpdatedAssets(const std::vector<std::string>& e) {
  // The settings are read from the third element, so a shorter list is ignored, as is any message
  // that comes before the load has finished.
  if (!assetsLoaded || e.size() < 3) return;
  auto settings = std::make_shared<Settings>(FromJson<Settings>(Json::Parse(e[2])));
  // The new settings take effect even when no restart follows.
  SettingsManager::ServerSettings = settings;
  // Both dates are compared in UTC, and only a strictly later one restarts: with 10:00 stored, a
  // server date of 10:00 does nothing and 10:05 restarts the game.
  if (settings->RemoteAssetsLastUpdatedAt.ToUniversalTime() >
      SettingsManager::GetDate(LastUpdatedKey).ToUniversalTime())
    GameController::Instance()->Restart();
}

}  // namespace Orrindel::Client
