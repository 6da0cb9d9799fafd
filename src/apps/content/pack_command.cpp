/*
 * Packs a content folder in four steps: place the files, build the asset manifest, check
 * everything, then write. File contents stay in memory as paths with their bytes, and the checks
 * read resources from a staging folder and bundles from archives in memory. Problems are collected
 * and thrown together before the packed output is touched. Content hashes kept in the bundle
 * manifest link one run to the next and decide which bundles are written again.
 */
#include "apps/content/pack_command.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "apps/content/content_checks.h"
#include "apps/content/pack_layout.h"
#include "apps/content/zip_writer.h"
#include "base/file_io.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/app/application.h"
#include "platform/assets/asset_source.h"

namespace Orrindel::ContentTool {
namespace fs = std::filesystem;
namespace {

// PackLayout::Read refuses this bundle name by its own literal, so the two must change together.
constexpr const char* kManifestBundle = "asset_manifest";
constexpr const char* kManifestAsset = "asset-manifest";
constexpr const char* kBundleManifestAsset = "AssetBundleManifest";

using FileList = std::vector<std::pair<std::string, std::string>>;

// The bytes go to a ".part" file in the same folder, which then takes the target's name by a
// rename, so a run interrupted while writing leaves the old file in place. The inner block closes
// the stream before the rename.
void WriteFileAtomically(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  fs::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("Cannot write " + temporary.string());
  }
  fs::rename(temporary, file);
}

// Every file of the roots by its '/'-separated path; a later root replaces an earlier one's file.
std::map<std::string, std::string> Gather(const PackOptions& options) {
  // The map sorts by path, whereas directory iteration has no fixed order. This gives each
  // bundle's file list the same order on every run, which its hash and archive are made from.
  std::map<std::string, std::string> files;
  std::vector<fs::path> roots{options.Content};
  roots.insert(roots.end(), options.Generated.begin(), options.Generated.end());
  for (const fs::path& root : roots) {
    // A root that does not exist is passed over without an error, so a generated folder may be
    // absent.
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      std::string path = fs::relative(entry.path(), root).generic_string();
      if (!Platform::IsSafeAssetPath(path)) continue;
      auto bytes = TryReadFile(entry.path());
      if (!bytes) throw std::runtime_error("Cannot read " + entry.path().string());
      files[path] = std::move(*bytes);
    }
  }
  return files;
}

// The name the client loads a bundle file by, when it loads it by name: templates, pictures and sounds.
std::optional<std::string> AssetName(const std::string& path) {
  // "art/ui/hat.svg" becomes "hat", and only the last extension goes, so "hat.big.svg" becomes
  // "hat.big". Folders are lost, so files in different places can end up with one name; Pack
  // reports that as an error.
  if (!StartsWith(path, "templates/") && !StartsWith(path, "art/") && !StartsWith(path, "sound/")) return std::nullopt;
  size_t slash = path.rfind('/');
  std::string name = path.substr(slash + 1);
  return name.substr(0, name.rfind('.'));
}

// Makes `folder` hold exactly `files`, writing only those whose bytes differ. Returns the number written.
int SyncFolder(const fs::path& folder, const FileList& files) {
  std::set<fs::path> wanted;
  int written = 0;
  for (const auto& [path, bytes] : files) {
    fs::path target = folder / path;
    wanted.insert(target.lexically_normal());
    // A file that could not be read compares unequal to any bytes, even empty ones, so a missing
    // target is written.
    if (TryReadFile(target) == bytes) continue;
    WriteFileAtomically(target, bytes);
    ++written;
  }
  // Stale files are gathered first and removed after, since changing a folder during its iteration
  // gives unspecified results. Folders left empty stay.
  if (fs::is_directory(folder)) {
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && !wanted.contains(entry.path().lexically_normal())) stale.push_back(entry.path());
    for (const fs::path& file : stale) fs::remove(file);
  }
  return written;
}

// The hashes recorded by the last pack, to write again only the bundles whose content changed.
std::map<std::string, std::string> PreviousHashes(const fs::path& folder, const std::string& platform) {
  // An empty result means that nothing is known of the last pack, as on a first run, and makes
  // Pack write every bundle.
  std::map<std::string, std::string> hashes;
  auto bytes = TryReadFile(folder / (platform + ".zip"));
  if (!bytes) return hashes;
  try {
    Platform::ZipSource source(platform, std::move(*bytes));
    auto text = source.Read(std::string(kBundleManifestAsset) + ".json");
    if (!text) return hashes;
    Json listed = Json::Parse(*text);
    for (const Json& entry : listed["Bundles"].AsArray()) hashes[entry["Name"].AsString()] = entry["Hash"].AsString();
  } catch (const std::exception&) {
    hashes.clear();  // unreadable: pack everything again
  }
  return hashes;
}

}  // namespace

// The base class is initialised before the member, so the message is formatted while `errors`
// still holds its texts; only then is the list moved.
ContentCheckError::ContentCheckError(std::vector<std::string> errors)
    : std::runtime_error(fmt::format("{} content error(s):\n  {}", errors.size(), fmt::join(errors, "\n  "))),
      errors(std::move(errors)) {}

PackReport Pack(const PackOptions& options) {
  PackLayout layout = PackLayout::Read(options.Content / "packing.json");
  std::map<std::string, std::string> files = Gather(options);

  // 1. Place every file, and name the bundles' assets.
  FileList resources;
  OrderedMap<std::string, FileList> bundles;
  // Looking up the name creates its entry, so a bundle that no file falls into is still packed,
  // checked and listed.
  for (const auto& [bundle, patterns] : layout.Bundles) bundles[bundle];
  std::map<std::string, std::string> manifest, manifestFile;
  std::vector<std::string> errors;
  for (const auto& [path, bytes] : files) {
    auto place = layout.Place(path);
    if (!place) continue;
    if (place->empty()) {
      resources.emplace_back(path, bytes);
      continue;
    }
    bundles[*place].emplace_back(path, bytes);
    auto name = AssetName(path);
    if (!name) continue;
    // The first path in sorted order keeps the name: with "art/a/hat.svg" and "art/b/hat.svg" the
    // second is reported. Built-in resources never get here, so their names are not compared.
    if (auto known = manifestFile.find(*name); known != manifestFile.end()) {
      errors.push_back(fmt::format("{}: the asset name \"{}\" is taken by {}", path, *name, known->second));
      continue;
    }
    manifest[*name] = *place;
    manifestFile[*name] = path;
  }

  // 2. The asset manifest, itself a bundle.
  Json assets = Json::MakeObject();
  // An entry reads "hat": {"Bundle": "ui"}, under the top-level member "Assets".
  for (const auto& [name, bundle] : manifest) assets.Set(name, Json(Json::Object{{"Bundle", Json(bundle)}}));
  Json manifestJson = Json::MakeObject();
  manifestJson.Set("Assets", std::move(assets));
  bundles[kManifestBundle] = FileList{{std::string(kManifestAsset) + ".json", manifestJson.Dump(true) + "\n"}};

  // 3. Check the content as the client will see it, before anything is written.
  fs::path staging = options.Output / ".staging";
  // The staging folder is written before the checks because they load the resources from disk. It
  // is kept between runs, so only changed files are copied again.
  SyncFolder(staging, resources);
  std::map<std::string, std::string> archives, hashes;
  {
    Platform::RegisterPlatformComponents();
    Platform::Assets checkAssets(staging, staging / "no-bundles");
    if (files.contains("themes/default.json")) checkAssets.SetTheme("default");
    // Declared after `checkAssets`, so the bundles are destroyed before the object they were built
    // with.
    std::map<std::string, std::shared_ptr<Platform::Bundle>> loaded;
    for (const auto& [bundle, list] : bundles) {
      archives[bundle] = WriteZip(bundle, list);
      // The hash is taken from the file list, not from the zip's bytes; step 4 compares it with
      // the recorded one.
      hashes[bundle] = ContentHash(list);
      loaded[bundle] = std::make_shared<Platform::Bundle>(
          bundle, std::make_shared<Platform::ZipSource>(bundle, archives[bundle]), checkAssets);
    }
    auto found = RunContentChecks(layout, files, manifest, checkAssets, loaded);
    errors.insert(errors.end(), found.begin(), found.end());
  }
  // Name clashes from step 1 and the checks' findings are thrown as one list. Leaving here keeps
  // the previous pack's Resources and bundles as they were.
  if (!errors.empty()) throw ContentCheckError(std::move(errors));

  // 4. Write what changed.
  PackReport report;
  report.Resources = static_cast<int>(resources.size());
  report.ResourcesWritten = SyncFolder(options.Output / "Resources", resources);
  fs::path bundleFolder = options.Output / "StreamingAssets" / "AssetBundles" / options.Platform;
  auto previous = PreviousHashes(bundleFolder, options.Platform);
  Json list = Json::MakeArray();
  // Names the archives that the clean-up at the end must spare, beginning with the bundle
  // manifest's own.
  std::set<std::string> keep{options.Platform + ".zip"};
  for (const auto& [bundle, archive] : bundles) {
    fs::path file = bundleFolder / (bundle + ".zip");
    keep.insert(bundle + ".zip");
    ++report.Bundles;
    list.Push(Json(Json::Object{{"Name", Json(bundle)}, {"Hash", Json(hashes[bundle])}}));
    auto old = previous.find(bundle);
    // An equal hash is not enough: if the archive was deleted, it must be written again although
    // its content did not change.
    if (old != previous.end() && old->second == hashes[bundle] && fs::exists(file)) continue;
    WriteFileAtomically(file, archives[bundle]);
    ++report.BundlesWritten;
  }
  Json bundleManifest = Json::MakeObject();
  bundleManifest.Set("Bundles", std::move(list));
  FileList manifestFiles{{std::string(kBundleManifestAsset) + ".json", bundleManifest.Dump(true) + "\n"}};
  // The bundle manifest is written after the bundles, so the hashes it records belong to archives
  // already in place. If a run stops earlier, the old hashes remain and the next run writes the
  // changed bundles again.
  std::string manifestArchive = WriteZip(options.Platform, manifestFiles);
  if (TryReadFile(bundleFolder / (options.Platform + ".zip")) != manifestArchive)
    WriteFileAtomically(bundleFolder / (options.Platform + ".zip"), manifestArchive);
  // Removes archives of bundles that the layout no longer has, and ".part" files left by an
  // interrupted run. Sub-folders are not entered.
  for (const auto& entry : fs::directory_iterator(bundleFolder))
    if (entry.is_regular_file() && !keep.contains(entry.path().filename().string())) fs::remove(entry.path());
  report.Assets = static_cast<int>(manifest.size());
  return report;
}

}  // namespace Orrindel::ContentTool
