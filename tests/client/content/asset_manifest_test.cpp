/*
 * Checks the table that leads from an asset's name to the bundle holding it. Names match exactly,
 * case included, and there are two lookups: BundleForAsset logs an error when it finds nothing,
 * while TryGetBundleForAsset only returns an empty result. Text that cannot be parsed throws,
 * whereas a document without assets gives an empty table.
 */
#include "client/content/asset_manifest.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/error.h"
#include "base/log.h"

namespace Orrindel::Client {
namespace {

struct Logged {
  std::vector<std::string> Errors;
  // Errors is declared first, so it exists before the watch starts and outlives it. The lambda
  // holds `this`, so a Logged must stay where it was made.
  Log::Watch watch{[this](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) Errors.emplace_back(text);
  }};
};

TEST(AssetManifest, ReadsNamesToBundlesExactlyAndKeepsTheLaterOfTwoEntries) {
  // The unknown keys "Size" and "Version" are passed over, and the second "fx_hit" wins, giving
  // "effects".
  AssetManifest manifest = AssetManifest::Parse(
      R"({"Assets": {"icon_sword": {"Bundle": "icons"}, "Icon_Sword": {"Bundle": "other", "Size": 3},
                     "fx_hit": {"Bundle": "first"}, "fx_hit": {"Bundle": "effects"}}, "Version": 2})");
  Logged log;
  EXPECT_EQ(manifest.BundleForAsset("icon_sword"), "icons");
  EXPECT_EQ(manifest.BundleForAsset("Icon_Sword"), "other");
  EXPECT_EQ(manifest.TryGetBundleForAsset("fx_hit"), "effects");
  EXPECT_TRUE(log.Errors.empty());

  EXPECT_EQ(manifest.TryGetBundleForAsset("ICON_SWORD"), std::nullopt);
  EXPECT_EQ(manifest.TryGetBundleForAsset(std::nullopt), std::nullopt);
  EXPECT_TRUE(log.Errors.empty());  // the quiet lookup says nothing
  EXPECT_EQ(manifest.BundleForAsset("ICON_SWORD"), std::nullopt);
  EXPECT_EQ(manifest.BundleForAsset(std::nullopt), std::nullopt);
  // Comparing the whole list also fixes the order and shows that the quiet lookups added no line.
  EXPECT_EQ(log.Errors, (std::vector<std::string>{"Asset not found in manifest. name: ICON_SWORD",
                                                  "Attempted to find AssetBundle for null asset"}));
}

TEST(AssetManifest, EmptyOrMissingAssetsGiveAnEmptyManifestAndTextThatIsNotJsonFails) {
  EXPECT_TRUE(AssetManifest::Parse(R"({"Assets": {}})").Assets.empty());
  EXPECT_TRUE(AssetManifest::Parse(R"({"Other": 1})").Assets.empty());
  // The second text is cut short: three braces open and only one closes.
  for (const char* text : {"not json", R"({"Assets": {"a": {"Bundle": "x"})"}) {
    SCOPED_TRACE(text);
    try {
      AssetManifest::Parse(text);
      ADD_FAILURE() << "parsed";
    } catch (const VarnException& error) {
      EXPECT_TRUE(std::string(error.what())
                      .starts_with("Error reading asset manifest file. Possibly malformed data. Message: "))
          << error.what();
      // The fixed opening is 69 characters long, so more than 70 means that further text follows
      // it.
      EXPECT_GT(std::string(error.what()).size(), 70u);  // the reader's own message follows
    }
  }
}

TEST(AssetManifest, AddKeepsUpdateReplacesRemoveGivesTheOldBundle) {
  AssetManifest manifest;
  EXPECT_TRUE(manifest.AddAsset("a", "one"));
  // A refused add leaves the first bundle in place, so replacing it takes UpdateAsset.
  EXPECT_FALSE(manifest.AddAsset("a", "two"));
  EXPECT_EQ(manifest.TryGetBundleForAsset("a"), "one");
  manifest.UpdateAsset("a", "three");
  EXPECT_EQ(manifest.TryGetBundleForAsset("a"), "three");
  EXPECT_EQ(manifest.RemoveAsset("a"), "three");
  EXPECT_EQ(manifest.RemoveAsset("a"), std::nullopt);
  EXPECT_TRUE(manifest.Assets.empty());
}

}  // namespace
}  // namespace Orrindel::Client
