// Bundles: zip archives of assets, found by name in the bundle folder ("<name>.zip"), laid out like the
// resources. Assets inside a bundle are looked up by name: the file name without folder or extension, or the
// whole path. The cache keeps each loaded bundle under its name and version; unloading drops it from the cache,
// while whoever still holds the bundle or anything loaded from it keeps using it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/promise.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/picture.h"
#include "platform/assets/template.h"

namespace Orrindel::Platform {

class Assets;

class Bundle {
 public:
  Bundle(std::string name, std::shared_ptr<const ZipSource> source, Assets& assets);

  const std::string& Name() const { return name; }
  bool Contains(std::string_view assetName) const { return Locate(assetName).has_value(); }
  std::vector<std::string> AssetNames() const;
  // The path inside the bundle of an asset name, or nothing.
  std::optional<std::string> Locate(std::string_view assetName) const;

  // Null when the bundle has no such asset; AssetError when it is there but broken.
  std::shared_ptr<const Template> LoadTemplate(std::string_view assetName) const;
  std::shared_ptr<const Sprite> LoadSprite(std::string_view assetName) const;
  std::shared_ptr<const SoundClip> LoadSound(std::string_view assetName) const;
  std::optional<std::string> LoadText(std::string_view assetName) const;
  const std::shared_ptr<const ZipSource>& Source() const { return source; }

 private:
  std::string name;
  std::shared_ptr<const ZipSource> source;
  Assets* assets;
  std::map<std::string, std::string, std::less<>> byName;  // lower-case name -> path
};

class BundleCache {
 public:
  BundleCache(std::filesystem::path folder, Assets& assets) : folder(std::move(folder)), assets(assets) {}

  // A bundle now; from the cache when that name and version are in it. Throws AssetError naming the bundle.
  std::shared_ptr<Bundle> Load(const std::string& name, const std::string& version = {});
  // The same, read on a later frame (Assets::Step); rejects with AssetError.
  Promise<std::shared_ptr<Bundle>> LoadAsync(const std::string& name, const std::string& version = {});
  std::shared_ptr<Bundle> Find(const std::string& name) const;
  std::vector<std::string> LoadedNames() const;
  void Unload(const std::string& name);
  void UnloadAll() { loaded.clear(); }
  // Forgets every cached version; false while bundles are still loaded, as they keep theirs.
  bool ClearCache();
  bool Ready() const { return true; }  // the cache lives in memory and needs no preparation

 private:
  std::filesystem::path folder;
  Assets& assets;
  struct Entry {
    std::string Version;
    std::shared_ptr<Bundle> Loaded;
  };
  std::map<std::string, Entry> loaded;
};

}  // namespace Orrindel::Platform
