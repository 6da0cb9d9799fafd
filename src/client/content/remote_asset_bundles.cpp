/*
 * Process asks GetBundle for the platform's bundle list, turns the answer into entries with
 * ReadBundleList, then starts one GetBundle per entry and gathers the resulting pairs into a map
 * by name. A GetBundle that finds nothing in memory sends a request and polls the strategy's own
 * HTTP client from the game's promise timer until the transfer is done. Checked bundles go into a
 * map that all strategy objects share, so a new one still finds what an earlier one downloaded. A
 * failure at any step reaches the caller as a rejected promise.
 */
#include "client/content/remote_asset_bundles.h"

#include <fmt/format.h>

#include <map>

#include "base/error.h"
#include "client/framework/config/platform_utils.h"
#include "client/net/web_request_utils.h"
#include "client/session/game_controller.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/bundle_hash.h"

namespace Orrindel::Client {

namespace {

// Downloaded bundles by name, each under the content hash it was checked against.
struct Downloaded {
  std::string Hash;
  std::shared_ptr<Platform::Bundle> Bundle;
};
// Built on first use and kept until the program ends. There is no lock around it, so it must be
// touched from the main thread only.
std::map<std::string, Downloaded>& DownloadedBundles() {
  static std::map<std::string, Downloaded> bundles;
  return bundles;
}

VarnException DownloadFailed(const std::string& url, const std::string& hash, const Platform::HttpResponse& reply) {
  return VarnException(
      fmt::format("Could not download remote AssetBundle. url: {0}, bundleHash: {1}, error: {2}, "
                  "responseCode: {3}",
                  url, hash, reply.ErrorText, reply.Code));
}

VarnException NoBundle(const std::string& url, const std::string& hash) {
  return VarnException(fmt::format("Could not load AssetBundle. url: {0}, bundleHash: {1}", url, hash));
}

}  // namespace

RemoteAssetBundleStrategy::RemoteAssetBundleStrategy(const std::string& assetsUrl)
    : rootPath(fmt::format("{0}/{1}", assetsUrl, PlatformUtils::RuntimePlatformIdentifier().value_or(""))) {}

void RemoteAssetBundleStrategy::ClearDownloaded() { DownloadedBundles().clear(); }

std::string RemoteAssetBundleStrategy::BundleUrl(const std::string& name) const {
  // The names come from the bundle list, which is outside input: each stays one segment of the address.
  auto segment = WebRequestUtils::PathSegment(name);
  return segment ? fmt::format("{0}/{1}", rootPath, *segment) : std::string();
}

Promise<ContentManager::BundleMap> RemoteAssetBundleStrategy::Process() {
  auto self = shared_from_this();
  return GetManifestBundle().Then([self](const std::vector<ListedBundle>& listed) {
    std::vector<Promise<AssetBundlePair>> requests;
    requests.reserve(listed.size());
    // GetBundle returns before its transfer is done, so the transfers overlap instead of queuing.
    for (const ListedBundle& entry : listed) requests.push_back(self->GetBundle(entry.Name, entry.Hash, true));
    return AllOf(requests).Then([self](const std::vector<AssetBundlePair>& pairs) {
      ContentManager::BundleMap bundles;
      for (const AssetBundlePair& pair : pairs) bundles[pair.Name] = pair.Bundle;
      return bundles;
    });
  });
}

Promise<std::vector<ListedBundle>> RemoteAssetBundleStrategy::GetManifestBundle() {
  std::string platformFolder = PlatformUtils::RuntimePlatformIdentifier().value_or("");
  // A version nothing holds: the list is always fetched afresh, and never kept.
  return GetBundle(platformFolder, FreshVersionHash(), false).Then([](const AssetBundlePair& pair) {
    return ReadBundleList(*pair.Bundle);
  });
}

Promise<RemoteAssetBundleStrategy::AssetBundlePair> RemoteAssetBundleStrategy::GetBundle(const std::string& name,
                                                                                         const std::string& hash,
                                                                                         bool checkContent) {
  auto& downloaded = DownloadedBundles();
  // The hash is part of the match: a bundle held under another hash is no hit, and the download
  // that follows replaces its entry. The bundle list, asked for with checkContent false, skips
  // this lookup.
  if (auto found = downloaded.find(name); checkContent && found != downloaded.end() && found->second.Hash == hash)
    return Promise<AssetBundlePair>::Resolved(AssetBundlePair{name, found->second.Bundle});

  std::string url = BundleUrl(name);
  // BundleUrl gives an empty string when the name cannot be one path segment; the load then ends
  // here, before a request goes out.
  if (url.empty()) return Promise<AssetBundlePair>::Rejected(NoBundle(name, hash));
  auto self = shared_from_this();
  auto transfer = http.Send(Platform::HttpRequest{.Method = "GET", .Url = url});
  return GameController::GetPromiseTimer()
      .WaitUntil([self, transfer] {
        // Polling before the test lets a reply that arrives in this very poll end the wait. The
        // captured self keeps the client alive while the transfer is open.
        self->http.Poll();
        return transfer->IsDone();
      })
      .Then([self, transfer, name, hash, url, checkContent]() -> AssetBundlePair {
        const Platform::HttpResponse& reply = transfer->Response();
        if (!reply.IsHttpSuccess()) throw DownloadFailed(url, hash, reply);
        std::shared_ptr<const Platform::ZipSource> source;
        try {
          source = std::make_shared<const Platform::ZipSource>(name, reply.Body);
        } catch (const Platform::AssetError&) {
          throw NoBundle(url, hash);
        }
        // This must come before the bundle is built and stored, so that content with another hash
        // never enters the shared map. The list has to be exempt: the version it is requested
        // under is random and would not match its content.
        if (checkContent && Platform::BundleContentHash(*source) != hash) throw NoBundle(url, hash);
        auto bundle = std::make_shared<Platform::Bundle>(name, source, Platform::Application::Current()->GetAssets());
        if (checkContent) DownloadedBundles()[name] = Downloaded{hash, bundle};
        return AssetBundlePair{name, bundle};
      });
}

}  // namespace Orrindel::Client
