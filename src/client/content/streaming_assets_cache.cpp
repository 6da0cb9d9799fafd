/*
 * Process reads the platform's bundle list, then turns each entry into a step that loads one
 * bundle through the application's bundle cache and puts it in Bundles. The steps run in sequence,
 * and a step's index is also its place on the progress bar. GetBundle serves both the list and the
 * listed bundles: it starts the cache's load, waits for it on the game's promise timer and reports
 * progress meanwhile. The loading counters come from the content manager, which is held only by a
 * handle and may be gone before the load settles.
 */
#include "client/content/streaming_assets_cache.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/error_text.h"
#include "base/json.h"
#include "client/framework/config/platform_utils.h"
#include "client/session/game_controller.h"
#include "common/foundation/global_event_manager.h"
#include "common/foundation/random_utils.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {

Platform::BundleCache& Cache() { return Platform::Application::Current()->GetAssets().Bundles(); }

}  // namespace

// The zero padding keeps the length fixed: a value of 255 becomes 000000ff, so four values always
// fill 32 digits.
std::string FreshVersionHash() {
  std::string hash;
  for (int i = 0; i < 4; ++i) hash += fmt::format("{:08x}", Common::RandomUtils::GetUint());
  return hash;
}

StreamingAssetsCache::StreamingAssetsCache(ContentManager& manager)
    : owner(Platform::HandleOf(&manager)),
      rootPath(fmt::format("{}/{}/{}", ContentManager::StreamingAssetsPath().string(), "AssetBundles",
                           PlatformUtils::RuntimePlatformIdentifier().value_or(""))) {}

std::string StreamingAssetsCache::BundleUrl(const std::string& name) const {
  return fmt::format("file://{}/{}", rootPath, name);
}

Promise<void> StreamingAssetsCache::Process() {
  auto self = shared_from_this();
  return GetManifestBundle().Then([self](const std::vector<ListedBundle>& listed) {
    // The number of names is the divisor in SendProgress, so the names must be in place before the
    // first step starts. While the list itself is loading there are none, and the bar stays at the
    // start of this operation.
    self->bundleNames.clear();
    for (const ListedBundle& entry : listed) self->bundleNames.push_back(entry.Name);
    // Each step is a function and not a running promise, so a bundle's load begins only when
    // Sequence reaches it. The entry is copied into the step because the list is only borrowed
    // from the continuation's argument.
    std::vector<std::function<Promise<void>()>> steps;
    for (size_t i = 0; i < listed.size(); ++i)
      steps.push_back(
          [self, entry = listed[i], i] { return self->StoreBundle(entry.Name, static_cast<int>(i), entry.Hash); });
    return Sequence(std::move(steps));
  });
}

std::vector<ListedBundle> ReadBundleList(const Platform::Bundle& manifestBundle) {
  std::optional<std::string> text = manifestBundle.LoadText(StreamingAssetsCache::BundleManifestAssetName);
  if (!text) throw VarnException("Could not load local AssetBundleManifest");
  Json manifest = Json::Parse(*text);
  std::vector<ListedBundle> listed;
  // A manifest without a Bundles array gives an empty list, not an error, and Process then has no
  // bundle to load.
  if (manifest["Bundles"].IsArray())
    for (const Json& entry : manifest["Bundles"].AsArray())
      listed.push_back({entry["Name"].AsString(), entry["Hash"].AsString()});
  return listed;
}

Promise<std::vector<ListedBundle>> StreamingAssetsCache::GetManifestBundle() {
  std::string platformFolder = PlatformUtils::RuntimePlatformIdentifier().value_or("");
  // A version no cache holds, so the list is always read afresh. The bundle stays loaded outside Bundles.
  return GetBundle(platformFolder, 0, FreshVersionHash()).Then([](const std::shared_ptr<Platform::Bundle>& bundle) {
    return ReadBundleList(*bundle);
  });
}

Promise<void> StreamingAssetsCache::StoreBundle(const std::string& name, int index, const std::string& hash) {
  auto self = shared_from_this();
  return GetBundle(name, index, hash).Then([self, name](const std::shared_ptr<Platform::Bundle>& bundle) {
    self->Bundles[name] = bundle;
  });
}

Promise<std::shared_ptr<Platform::Bundle>> StreamingAssetsCache::GetBundle(const std::string& name, int index,
                                                                           const std::string& hash) {
  auto self = shared_from_this();
  std::string url = BundleUrl(name);
  // The load starts here, before the wait. The promise sits in a shared pointer so that the wait
  // and the continuation below look at the same one.
  auto request = std::make_shared<Promise<std::shared_ptr<Platform::Bundle>>>(Cache().LoadAsync(name, hash));
  // A bundle is read within a frame here, so its start is reported too, or the bar would never move.
  SendProgress(index, 0);
  return GameController::GetPromiseTimer()
      .WaitUntil([self, request, index] {
        if (!request->IsPending()) return true;
        // Reading a bundle reports no fraction of its own until it is done.
        self->SendProgress(index, 0);
        return false;
      })
      .Then([request, url, hash]() -> Promise<std::shared_ptr<Platform::Bundle>> {
        // A second promise carries the outcome, so that both kinds of failure can be reworded with
        // the address. Rejecting it for a null bundle does not throw, so the Catch below does not
        // wrap that error a second time.
        Promise<std::shared_ptr<Platform::Bundle>> result;
        request
            ->Then([result, url, hash](const std::shared_ptr<Platform::Bundle>& bundle) {
              if (!bundle)
                return result.Reject(std::make_exception_ptr(VarnException(fmt::format(
                    "Could not get local AssetBundle from download handler. url: {}, bundleHash: {}", url, hash))));
              result.Resolve(bundle);
            })
            .Catch([result, url](std::exception_ptr error) {
              result.Reject(std::make_exception_ptr(
                  VarnException(fmt::format("Could not load local AssetBundle. error: {}, responseCode: {}, url: {}",
                                            ErrorText(error), 0, url))));
            });
        return result;
      });
}

void StreamingAssetsCache::SendProgress(int index, double requestProgress) {
  ContentManager* manager = owner.Get();
  // Without a manager there are no counters to read, and a count of zero would be a division by
  // zero below.
  if (!manager || manager->LoadingOperationCount <= 0) return;
  double p = requestProgress < 0 ? 1 : requestProgress;
  double n = static_cast<double>(bundleNames.size());
  // The share of this operation that is done. The first bundle reports 0 throughout; index 2 of 5
  // bundles with p at 0 gives 0.4.
  double a = index == 0 || n == 0 ? 0 : (index + p) / n;
  ContentManager::UpdateEventData data;
  double count = manager->LoadingOperationCount;
  // The operation's share is scaled to its slice of the whole load. With a share of 0.4, a count
  // of 4 and an operation index of 1, this is 0.1 + 0.25 = 0.35.
  data.Progress = a / count + manager->LoadingOperationIndex / count;
  Common::GlobalEventManager::Instance().SendEvent(ContentManager::ProgressUpdatedEvent, this, data);
}

}  // namespace Orrindel::Client
