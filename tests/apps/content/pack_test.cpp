/*
 * Packs a tiny content tree in a temporary folder and reads the results back from disk. The
 * fixture builds the tree, Run packs it, and the tests look at the loose Resources files, the
 * bundle zips and the two manifests. One test packs repeatedly to see what is rewritten, and
 * another plants one fault at a time and expects a ContentCheckError with no output. The tests
 * share only the fixture's folder, which is rebuilt before each of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/content/pack_command.h"
#include "base/json.h"
#include "platform/assets/asset_source.h"

namespace Orrindel::ContentTool {
namespace {
namespace fs = std::filesystem;

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">)"
                             R"(<rect width="8" height="8" fill="#ff0000"/></svg>)";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A small world: a resource template that shows a resource picture, a bundle template that shows a bundle
// picture, an icon, a sheet whose rows name icons and rows of another sheet.
struct PackTest : ::testing::Test {
  // The process id and the test name keep tests running side by side out of each other's folders.
  // The paths below are built from root, so it must stay declared before them.
  fs::path root = fs::path(testing::TempDir()) / ("pack_" + std::to_string(::getpid()) + "_" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path content = root / "content";
  fs::path generated = root / "generated";
  fs::path output = root / "out";
  fs::path bundles = output / "StreamingAssets/AssetBundles/Standalone";

  // Creates the parent folders first, because ofstream does not. The stream is a temporary, so the
  // file is flushed and closed by the end of the statement and a Run right after it sees the full
  // text. An existing file is replaced.
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Besides the framework's call before each test, the dangling-reference test calls this by hand
  // for every case, so it has to start from an emptied root.
  void SetUp() override {
    fs::remove_all(root);
    Write(content / "packing.json", R"({
      "exclude": ["packing.json", "sound/*.json"],
      "resources": ["templates/ui/*", "art/ui/*", "sound/*"],
      "bundles": { "icons": ["art/icons/*"], "effects": ["templates/effects/*", "art/effects/*"] },
      "references": [ { "files": "tuning/*", "key": "Icon", "to": "asset" },
                      { "files": "tuning/items.json", "key": "Skill", "to": "sheet", "sheet": "tuning/skills.json" } ]
    })");
    Write(content / "art/ui/panel.svg", kSvg);
    Write(content / "art/icons/icon_sword.svg", kSvg);
    Write(content / "art/effects/fx_spark.svg", kSvg);
    Write(content / "templates/ui/panel.json",
          R"({"name": "Panel", "components": {"UiRect": {"size": [10, 10]}, "Image": {"sprite": "panel"}}})");
    Write(content / "templates/effects/fx_hit.json",
          R"({"name": "Hit", "components": {"SpriteView": {"sprite": "fx_spark"}}})");
    // A sheet may name a bundle's picture or a built-in one.
    Write(content / "tuning/skills.json", R"({"cleave": {"Icon": "icon_sword"}, "guard": {"Icon": "panel"}})");
    Write(content / "tuning/items.json", R"({"sword": {"Icon": "icon_sword", "Skills": [], "Skill": "cleave"}})");
    Write(content / "sound/sounds/sfx_tap.json", "{}");  // a recipe: not packed
    Write(generated / "sound/sounds/sfx_tap.wav", "RIFF");
  }
  void TearDown() override { fs::remove_all(root); }
  // Content and generated files are two input roots merged into one output, which is how the wav
  // ends up beside the templates under Resources.
  PackReport Run() { return Pack(PackOptions{content, {generated}, output}); }
};

TEST_F(PackTest, PacksResourcesBundlesAndBothManifests) {
  PackReport report = Run();
  EXPECT_EQ(report.Bundles, 3);  // icons, effects, asset_manifest
  // Counts the bundled assets fx_hit, fx_spark and icon_sword; the built-in panel picture and
  // template are not among them.
  EXPECT_EQ(report.Assets, 3);
  EXPECT_EQ(Read(output / "Resources/templates/ui/panel.json"), Read(content / "templates/ui/panel.json"));
  EXPECT_TRUE(fs::exists(output / "Resources/sound/sounds/sfx_tap.wav"));
  EXPECT_FALSE(fs::exists(output / "Resources/sound/sounds/sfx_tap.json"));
  EXPECT_FALSE(fs::exists(output / "Resources/art/icons/icon_sword.svg"));  // bundled, not built in

  // Standalone.zip lists the bundles but is not one of the three it lists.
  Platform::ZipSource bundleManifest("Standalone", Read(bundles / "Standalone.zip"));
  Json listed = Json::Parse(*bundleManifest.Read("AssetBundleManifest.json"))["Bundles"];
  ASSERT_EQ(listed.Size(), 3u);
  // Bundles keep the order of packing.json, as sorting by name would put effects before icons. The
  // asset manifest comes last.
  EXPECT_EQ(listed[0]["Name"].AsString(), "icons");
  EXPECT_EQ(listed[2]["Name"].AsString(), "asset_manifest");
  for (const Json& entry : listed.AsArray()) {
    // Only the length of the hash is pinned here, not how it is computed.
    EXPECT_EQ(entry["Hash"].AsString().size(), 32u);
    EXPECT_TRUE(fs::exists(bundles / (entry["Name"].AsString() + ".zip"))) << entry.Dump();
  }
  Platform::ZipSource manifest("asset_manifest", Read(bundles / "asset_manifest.zip"));
  // An asset is keyed by its file name without folder or extension, so art/icons/icon_sword.svg
  // becomes icon_sword. That is why two bundled files may not share a name.
  EXPECT_EQ(Json::Parse(*manifest.Read("asset-manifest.json")),
            Json::Parse(R"({"Assets": {"fx_hit": {"Bundle": "effects"}, "fx_spark": {"Bundle": "effects"},
                                       "icon_sword": {"Bundle": "icons"}}})"));
  Platform::ZipSource icons("icons", Read(bundles / "icons.zip"));
  // Inside a zip an entry keeps its path relative to the content root, and its bytes are
  // unchanged.
  EXPECT_EQ(*icons.Read("art/icons/icon_sword.svg"), kSvg);
}

TEST_F(PackTest, RepacksOnlyWhatChanged) {
  Run();
  std::string effects = Read(bundles / "effects.zip");
  // With nothing touched in between, the second pack must find every output up to date.
  PackReport again = Run();
  EXPECT_EQ(again.BundlesWritten, 0);
  EXPECT_EQ(again.ResourcesWritten, 0);

  // One extra whitespace byte is enough to count as a change. One edit hits a bundled picture and
  // the other a built-in one, so each counter below should move by exactly one.
  Write(content / "art/icons/icon_sword.svg", std::string(kSvg) + "\n");
  Write(content / "art/ui/panel.svg", std::string(kSvg) + " ");
  PackReport changed = Run();
  EXPECT_EQ(changed.BundlesWritten, 1);  // icons; the names, and so the asset manifest, stay
  EXPECT_EQ(changed.ResourcesWritten, 1);
  EXPECT_EQ(Read(bundles / "effects.zip"), effects);

  // Both files have to go: fx_hit shows fx_spark, so removing the picture alone would leave a
  // dangling reference and Run would throw. The effects rule then matches no file, which is
  // allowed, and icon_sword is the one asset left.
  fs::remove(content / "art/effects/fx_spark.svg");
  fs::remove(content / "templates/effects/fx_hit.json");
  Run();
  Platform::ZipSource manifest("asset_manifest", Read(bundles / "asset_manifest.zip"));
  EXPECT_EQ(Json::Parse(*manifest.Read("asset-manifest.json"))["Assets"].Size(), 1u);
}

TEST_F(PackTest, EveryDanglingReferenceFailsNamingItsFileAndKeyAndWritesNothing) {
  // File is written over a fresh tree, replacing a file of the same path, and every string in
  // Mentions must occur in the single error that results.
  struct Case {
    const char* File;
    const char* Text;
    std::vector<std::string> Mentions;
  };
  // Each entry holds exactly one fault, since the loop insists on one error. In the second
  // items.json case, for example, the icon is valid and only "smash" is missing. The last entry
  // has no broken reference but repeats an asset name across two bundles, and its error must name
  // both files.
  const Case cases[] = {
      {"templates/ui/bad_field.json",
       R"({"components": {"Image": {"sprit": "panel"}}})",
       {"templates/ui/bad_field.json", "Image.sprit"}},
      {"templates/ui/bad_action.json",
       R"({"components": {"Button": {"onTap": [{"target": ".", "component": "Button", "method": "Nope"}]}}})",
       {"templates/ui/bad_action.json", "onTap[0].method", "Nope"}},
      // A built-in template may not show a picture that only a bundle holds.
      {"templates/ui/bundled_picture.json",
       R"({"components": {"Image": {"sprite": "icon_sword"}}})",
       {"templates/ui/bundled_picture.json", "Image.sprite", "icon_sword"}},
      {"templates/effects/fx_bad.json",
       R"({"components": {"Sparkle": {}}})",
       {"templates/effects/fx_bad.json", "components/Sparkle"}},
      {"tuning/items.json",
       R"({"axe": {"Icon": "icon_axe", "Skill": "cleave"}})",
       {"tuning/items.json", "/axe/Icon", "icon_axe"}},
      {"tuning/items.json",
       R"({"axe": {"Icon": "icon_sword", "Skill": "smash"}})",
       {"tuning/items.json", "/axe/Skill", "smash", "tuning/skills.json"}},
      {"art/effects/icon_sword.svg", kSvg, {"art/effects/icon_sword.svg", "icon_sword", "art/icons/icon_sword.svg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // Wipes the previous case's bad file, which would otherwise add a second error to this one.
    SetUp();
    Write(content / c.File, c.Text);
    try {
      Run();
      ADD_FAILURE() << "packed";
    } catch (const ContentCheckError& error) {
      // An assertion that ends the test, because the lines after it index the first error.
      ASSERT_EQ(error.Errors().size(), 1u) << error.what();
      for (const auto& mention : c.Mentions)
        EXPECT_NE(error.Errors()[0].find(mention), std::string::npos) << error.what();
    }
    // The root was emptied for this case, so missing folders show that the checks finished before
    // the first output was written.
    EXPECT_FALSE(fs::exists(bundles));
    EXPECT_FALSE(fs::exists(output / "Resources"));
  }
}

}  // namespace
}  // namespace Orrindel::ContentTool
