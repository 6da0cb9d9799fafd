// The asset manifest: which bundle holds each asset that the client loads by name. The content build writes
// it as the text asset "asset-manifest" of the bundle "asset_manifest"; the content manager parses it once a
// load, on a worker thread, and then answers the load and spawn calls' lookups from it on the main thread.
// Names are compared exactly, letter case included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "base/ordered_map.h"

namespace Orrindel::Client {

class AssetManifest {
 public:
  struct AssetProperties {
    std::string Bundle;
    static constexpr auto Fields() { return std::tuple{Field{"Bundle", &AssetProperties::Bundle}}; }
  };

  // Asset name to its bundle. Where a name occurs twice in the text, the later entry is kept.
  OrderedMap<std::string, AssetProperties> Assets;
  static constexpr auto Fields() { return std::tuple{Field{"Assets", &AssetManifest::Assets}}; }

  // Reads the manifest's text; touches no global, so it may run on a worker thread. Throws VarnException
  // "Error reading asset manifest file. Possibly malformed data. Message: {0}".
  static AssetManifest Parse(std::string_view text);

  // The bundle of an asset; logs "Asset not found in manifest. name: {0}" or, for no name at all,
  // "Attempted to find AssetBundle for null asset", and gives nothing.
  std::optional<std::string> BundleForAsset(const std::optional<std::string>& name) const;
  // The same without a log.
  std::optional<std::string> TryGetBundleForAsset(const std::optional<std::string>& name) const;

  // For tools that build or patch a manifest. AddAsset keeps an existing entry and says false.
  bool AddAsset(const std::string& name, const std::string& bundleName);
  void UpdateAsset(const std::string& name, const std::string& bundleName);
  // The bundle the asset had, or nothing when it was not listed.
  std::optional<std::string> RemoveAsset(const std::string& name);
};

}  // namespace Orrindel::Client
