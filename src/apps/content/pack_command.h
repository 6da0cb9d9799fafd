// `orrindel-content pack`: checks content/ and packs it for the client. The output folder gets
//   Resources/...                                   the built-in resources, laid out as in content/
//   StreamingAssets/AssetBundles/Standalone/<b>.zip one zip a bundle, the asset manifest's "asset_manifest" too
//   StreamingAssets/AssetBundles/Standalone/Standalone.zip
//       the bundle manifest: its text asset "AssetBundleManifest" lists every bundle with its 128-bit hash
// Only what changed is written again. Nothing is written when a check fails.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orrindel::ContentTool {

struct PackOptions {
  std::filesystem::path Content;                 // content/, with its packing.json
  std::vector<std::filesystem::path> Generated;  // folders laid out like content/ (the synthesised sounds)
  std::filesystem::path Output;
  std::string Platform = "Standalone";
};

struct PackReport {
  int Resources = 0, ResourcesWritten = 0;
  int Bundles = 0, BundlesWritten = 0;
  int Assets = 0;
};

// Throws ContentCheckError listing every failed check, or std::runtime_error for what cannot be read or written.
PackReport Pack(const PackOptions& options);

class ContentCheckError : public std::runtime_error {
 public:
  explicit ContentCheckError(std::vector<std::string> errors);
  const std::vector<std::string>& Errors() const { return errors; }

 private:
  std::vector<std::string> errors;
};

}  // namespace Orrindel::ContentTool
