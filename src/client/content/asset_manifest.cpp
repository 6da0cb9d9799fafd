/*
 * Keeps a map from asset name to bundle, filled by Parse or by the editing methods and read by the
 * two lookups, which differ only in logging.
 */
#include "client/content/asset_manifest.h"

#include "base/error.h"
#include "base/json.h"
#include "base/log.h"

namespace Orrindel::Client {

AssetManifest AssetManifest::Parse(std::string_view text) {
  try {
    AssetManifest manifest;
    // Malformed text and a failed field read both end in the catch below, so callers handle a
    // single exception type that carries the cause's message.
    ReadJson(Json::Parse(text), manifest);
    return manifest;
  } catch (const std::exception& error) {
    throw VarnException(
        fmt::format("Error reading asset manifest file. Possibly malformed data. Message: {}", error.what()));
  }
}

std::optional<std::string> AssetManifest::BundleForAsset(const std::optional<std::string>& name) const {
  if (!name) {
    Log::Error("Attempted to find AssetBundle for null asset");
    return std::nullopt;
  }
  const AssetProperties* found = Assets.Find(*name);
  if (!found) {
    Log::Error("Asset not found in manifest. name: {}", *name);
    return std::nullopt;
  }
  return found->Bundle;
}

std::optional<std::string> AssetManifest::TryGetBundleForAsset(const std::optional<std::string>& name) const {
  if (!name) return std::nullopt;
  const AssetProperties* found = Assets.Find(*name);
  return found ? std::optional(found->Bundle) : std::nullopt;
}

bool AssetManifest::AddAsset(const std::string& name, const std::string& bundleName) {
  // After adding "a" with bundle "x", adding "a" with "y" returns false and leaves "x";
  // UpdateAsset is the way to replace it.
  if (Assets.Contains(name)) return false;
  UpdateAsset(name, bundleName);
  return true;
}

void AssetManifest::UpdateAsset(const std::string& name, const std::string& bundleName) {
  Assets.Set(name, AssetProperties{bundleName});
}

std::optional<std::string> AssetManifest::RemoveAsset(const std::string& name) {
  const AssetProperties* found = Assets.Find(name);
  if (!found) return std::nullopt;
  // Copied before the erase, because found points into the entry that is about to go.
  std::string bundle = found->Bundle;
  Assets.Erase(name);
  return bundle;
}

}  // namespace Orrindel::Client
