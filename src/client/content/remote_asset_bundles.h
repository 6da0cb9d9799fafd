// The second road to the game's bundles: from the asset server that the application handshake names, instead
// of the files shipped with the game. The platform's bundle list is fetched first, under a fresh version so
// that no cache serves it; then every listed bundle is requested at once. A bundle is used only when its files
// give the content hash that the list names for it, and it is kept in memory under that hash, so that a later
// load of the same version downloads nothing. Bundles carry templates, pictures and sounds only: nothing that
// arrives is ever run. The start-up chain does not take this road; the game ships its bundles. Held in shared
// ownership by its own continuations until the load settles; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/promise.h"
#include "client/content/content_manager.h"
#include "client/content/streaming_assets_cache.h"
#include "platform/net/http_client.h"

namespace Orrindel::Client {

class RemoteAssetBundleStrategy : public std::enable_shared_from_this<RemoteAssetBundleStrategy> {
 public:
  struct AssetBundlePair {
    std::string Name;
    std::shared_ptr<Platform::Bundle> Bundle;
  };

  // `assetsUrl`: the asset server's address, the platform folder name is appended to it.
  explicit RemoteAssetBundleStrategy(const std::string& assetsUrl);

  // Every listed bundle by name; rejects with the first failure.
  Promise<ContentManager::BundleMap> Process();

  const std::string& RootPath() const { return rootPath; }

  // Forgets every downloaded bundle, as clearing the bundle cache does.
  static void ClearDownloaded();

 private:
  Promise<std::vector<ListedBundle>> GetManifestBundle();
  // `hash`: the version asked for; checked against the bundle's content unless `checkContent` is false.
  Promise<AssetBundlePair> GetBundle(const std::string& name, const std::string& hash, bool checkContent);
  std::string BundleUrl(const std::string& name) const;

  std::string rootPath;
  Platform::HttpClient http;
};

}  // namespace Orrindel::Client
