// Loads the bundles shipped with the game, one after the other, for one start-up load of the content manager.
// The platform's own bundle manifest (the bundle named after the platform folder) lists every bundle with its
// content hash; each bundle is requested under that hash, so the bundle cache serves a bundle again only while
// its content is unchanged. Progress goes out on the global bus while each bundle is in flight. Held in shared
// ownership by its own continuations until the load settles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/promise.h"
#include "client/content/content_manager.h"

namespace Orrindel::Client {

// One entry of the platform's bundle list.
struct ListedBundle {
  std::string Name;
  std::string Hash;  // 32 hexadecimal digits
};
// The list in the platform's manifest bundle ("AssetBundleManifest"), in its order; throws VarnException
// "Could not load local AssetBundleManifest" when the bundle lacks it.
std::vector<ListedBundle> ReadBundleList(const Platform::Bundle& manifestBundle);

class StreamingAssetsCache : public Object, public std::enable_shared_from_this<StreamingAssetsCache> {
 public:
  static constexpr const char* BundleManifestAssetName = "AssetBundleManifest";

  explicit StreamingAssetsCache(ContentManager& owner);

  ContentManager::BundleMap Bundles;

  // Resolves once every listed bundle is in Bundles; rejects with the first failure.
  Promise<void> Process();

  const std::string& RootPath() const { return rootPath; }
  // Where a bundle is read from, for messages: "file://<root>/<name>".
  std::string BundleUrl(const std::string& name) const;

 private:
  Promise<std::vector<ListedBundle>> GetManifestBundle();
  Promise<void> StoreBundle(const std::string& name, int index, const std::string& hash);
  Promise<std::shared_ptr<Platform::Bundle>> GetBundle(const std::string& name, int index, const std::string& hash);
  void SendProgress(int index, double requestProgress);

  Platform::Handle<ContentManager> owner;
  std::string rootPath;
  std::vector<std::string> bundleNames;
};

// Four fresh random 32-bit values as 32 hexadecimal digits: a version no cache holds.
std::string FreshVersionHash();

}  // namespace Orrindel::Client
