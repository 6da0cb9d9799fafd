/*
 * Indexes the files of a zip bundle under lower-case names and keeps loaded bundles in a cache.
 * For a template, picture or sound, a Bundle turns the name into a path, checks that it lies under
 * the folder of that kind, and passes it to Assets without folder and extension, so the result
 * lands in the caches there. Bundle and BundleCache refer to the Assets object without owning it,
 * so it must outlive their use.
 */
#include "platform/assets/bundle.h"

#include <fmt/format.h>

#include "base/file_io.h"
#include "base/text.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"

namespace Orrindel::Platform {
namespace {

std::string Stem(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.rfind('.'));
}

std::string WithoutExtension(const std::string& path) {
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  // A dot counts only after the last slash: "art/icon.svg" becomes "art/icon", while
  // "art/v1.2/icon" stays whole.
  return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
}

}  // namespace

Bundle::Bundle(std::string name, std::shared_ptr<const ZipSource> source, Assets& assets)
    : name(std::move(name)), source(std::move(source)), assets(&assets) {
  // "art/ui/Panel.svg" is entered as "art/ui/panel.svg", "art/ui/panel" and "panel".
  // `this->source` is needed as the parameter has been moved from.
  for (const std::string& path : this->source->List()) {
    byName.emplace(ToLowerAscii(path), path);
    byName.emplace(ToLowerAscii(WithoutExtension(path)), path);
    byName.emplace(ToLowerAscii(Stem(path)), path);  // the first file of a name wins
  }
}

std::vector<std::string> Bundle::AssetNames() const { return source->List(); }

std::optional<std::string> Bundle::Locate(std::string_view assetName) const {
  auto found = byName.find(ToLowerAscii(assetName));
  if (found == byName.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<const Template> Bundle::LoadTemplate(std::string_view assetName) const {
  auto path = Locate(assetName);
  if (!path || !StartsWith(*path, "templates/") || !EndsWith(*path, ".json")) return nullptr;
  // 10 is the length of "templates/" and 15 adds that of ".json": "templates/ui/menu.json" has 22
  // characters, so 7 are kept, "ui/menu".
  std::string inner = path->substr(10, path->size() - 15);
  return assets->LoadTemplateFrom(source, inner);
}

std::shared_ptr<const Sprite> Bundle::LoadSprite(std::string_view assetName) const {
  auto path = Locate(assetName);
  if (!path || !StartsWith(*path, "art/")) return nullptr;
  return assets->LoadSpriteFrom(source, WithoutExtension(path->substr(4)));
}

std::shared_ptr<const SoundClip> Bundle::LoadSound(std::string_view assetName) const {
  auto path = Locate(assetName);
  if (!path || !StartsWith(*path, "sound/")) return nullptr;
  return assets->LoadSoundFrom(source, WithoutExtension(path->substr(6)));
}

std::optional<std::string> Bundle::LoadText(std::string_view assetName) const {
  auto path = Locate(assetName);
  if (!path) return std::nullopt;
  return source->Read(*path);
}

std::shared_ptr<Bundle> BundleCache::Load(const std::string& name, const std::string& version) {
  // The version is compared but is no part of the file name: asking for "2" while "1" is cached
  // reads the same zip file again and replaces the entry. An omitted version is an empty string
  // and matches only an entry loaded the same way.
  if (auto found = loaded.find(name); found != loaded.end() && found->second.Version == version)
    return found->second.Loaded;
  if (!IsSafeAssetPath(name)) throw AssetError(fmt::format("\"{}\" is not a bundle name", name));
  std::filesystem::path file = folder / (name + ".zip");
  std::optional<std::string> bytes = TryReadFile(file);
  if (!bytes) throw AssetError(fmt::format("No bundle \"{}\" in {}", name, folder.string()));
  auto bundle = std::make_shared<Bundle>(name, std::make_shared<ZipSource>(name, std::move(*bytes)), assets);
  // Reached only when the archive has opened, so a failed load leaves the earlier entry in place.
  loaded[name] = Entry{version, bundle};
  return bundle;
}

Promise<std::shared_ptr<Bundle>> BundleCache::LoadAsync(const std::string& name, const std::string& version) {
  // Name and version are captured by copy, as the load runs after this call has returned.
  return assets.LoadLater<std::shared_ptr<Bundle>>([this, name, version] { return Load(name, version); });
}

std::shared_ptr<Bundle> BundleCache::Find(const std::string& name) const {
  auto found = loaded.find(name);
  return found == loaded.end() ? nullptr : found->second.Loaded;
}

std::vector<std::string> BundleCache::LoadedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : loaded) names.push_back(name);
  return names;
}

void BundleCache::Unload(const std::string& name) { loaded.erase(name); }

bool BundleCache::ClearCache() {
  if (!loaded.empty()) return false;
  return true;
}

}  // namespace Orrindel::Platform
