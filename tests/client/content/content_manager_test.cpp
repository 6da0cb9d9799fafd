// The start-up load of the shipped bundles: its steps and counts, its progress, its failures.
#include <gtest/gtest.h>

#include "bundle_fixture.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/settings_manager.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client::Testing {

namespace {

// Collects the progress values sent while it is in scope. It registers in the constructor and
// unregisters in the destructor, so a test creates it just before the load it watches. The
// listener holds the recorder's own address, so a recorder must not be copied or moved while
// registered.
struct ProgressRecorder {
  std::vector<double> Values;
  int owner = 0;
  Common::EventManager::HandleEventDelegate listener =
      Common::EventManager::HandleEventDelegate::Of(&owner, [this](std::string_view, Object*, const std::any& e) {
        // The cast copies the payload out by value, and it throws std::bad_any_cast if the event
        // ever carries another type.
        Values.push_back(std::any_cast<ContentManager::UpdateEventData>(e).Progress);
      });
  ProgressRecorder() {
    Common::GlobalEventManager::Instance().AddListener(ContentManager::ProgressUpdatedEvent, listener);
  }
  ~ProgressRecorder() {
    Common::GlobalEventManager::Instance().RemoveListener(ContentManager::ProgressUpdatedEvent, listener);
  }
};

}  // namespace

using ContentLoadTest = BundleFixture;

// With no build hash stored, the load has one step more than with a current cache: count 6 and
// last index 5 here, against 5 and 4 in ACurrentCacheSkipsTheClearingStep.
TEST_F(ContentLoadTest, AFirstStartClearsTheCacheLoadsEveryBundleAndRecordsTheBuild) {
  WriteUsualBundles();
  Start();
  ProgressRecorder progress;
  Promise<void> load;
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(load.IsResolved()) << Reason(load);
  EXPECT_TRUE(content->AssetsLoaded());
  EXPECT_EQ(content->LoadingOperationCount, 6);
  EXPECT_EQ(content->LoadingOperationIndex, 5);
  EXPECT_EQ(SettingsManager::Get(ContentManager::CachedVersionKey), ConfigurationManager::Instance().VersionHash());
  EXPECT_EQ(content->LoadedAssetBundles().size(), 2u) << "the bundle list itself stays out of the loaded bundles";
  EXPECT_EQ(content->Manifest().BundleForAsset("thing"), "things");
  // While the first listed bundle loads the bar stands at the step's start, 4/5; the second moves beyond it.
  ASSERT_FALSE(progress.Values.empty());
  EXPECT_DOUBLE_EQ(progress.Values.front(), 4.0 / 5.0);
  // One of the two bundles done is half of the step, so the bar gains 0.5/5 and ends at 0.9. It
  // stops short of 1.0, which leaves room for the texture preload to fill the rest.
  EXPECT_NEAR(progress.Values.back(), 4.0 / 5.0 + 0.5 / 5.0, 1e-9);
  for (double value : progress.Values) EXPECT_LT(value, 1.0);
}

TEST_F(ContentLoadTest, ACurrentCacheSkipsTheClearingStep) {
  WriteUsualBundles();
  Start();
  // Storing the running build's hash before the load is what makes the cache count as current.
  // Leave this out and the counts go back to 6 and 5, and the first value to 4/5.
  SettingsManager::Set(ContentManager::CachedVersionKey, ConfigurationManager::Instance().VersionHash());
  ProgressRecorder progress;
  Promise<void> load;
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(load.IsResolved()) << Reason(load);
  EXPECT_EQ(content->LoadingOperationCount, 5);
  EXPECT_EQ(content->LoadingOperationIndex, 4);
  ASSERT_FALSE(progress.Values.empty());
  EXPECT_DOUBLE_EQ(progress.Values.front(), 3.0 / 4.0);
}

TEST_F(ContentLoadTest, AnUnreadableBundleRejectsTheLoadAndLeavesTheBuildUnrecorded) {
  // "things" is listed but not shipped.
  WriteBundles({{"asset_manifest", ManifestBundle(ManifestOf({}))}}, {"things", "asset_manifest"});
  Start();
  Promise<void> load;
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(load.IsRejected());
  EXPECT_NE(Reason(load).find("Could not load local AssetBundle"), std::string::npos) << Reason(load);
  EXPECT_NE(Reason(load).find("url: file://"), std::string::npos) << "the message names the bundle's URL";
  EXPECT_FALSE(content->AssetsLoaded());
  // A failed load must not store the hash. If it did, the next start would take the cache for
  // current and skip the clearing step.
  EXPECT_EQ(SettingsManager::Get(ContentManager::CachedVersionKey), "");
}

// With nothing listed, the bundle step has nothing to fail on, so the error comes from the next
// step, which looks for asset_manifest among the loaded bundles.
TEST_F(ContentLoadTest, AnEmptyBundleListFailsAtTheManifestStep) {
  WriteBundles({}, {});
  Start();
  Promise<void> load;
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(load.IsRejected());
  EXPECT_EQ(Reason(load), "Varn manifest AssetBundle not loaded. AssetBundle: asset_manifest");
}

TEST_F(ContentLoadTest, AMalformedManifestFailsTheLoadAndARetryWithGoodContentWorks) {
  // The bundle itself is well formed and only the text inside it is broken, so the load gets past
  // the bundle step and fails while parsing.
  WriteBundles({{"asset_manifest", ManifestBundle("{ not json")}}, {"asset_manifest"});
  Start();
  Promise<void> load;
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(load.IsRejected());
  EXPECT_NE(Reason(load).find("Error reading asset manifest file. Possibly malformed data. Message: "),
            std::string::npos)
      << Reason(load);
  EXPECT_FALSE(content->AssetsLoaded());

  // The good files replace the bad ones without a second Start, so the same manager has to recover
  // from its own failed load.
  WriteUsualBundles();
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(load.IsResolved()) << Reason(load);
  EXPECT_TRUE(content->AssetsLoaded());
  EXPECT_NE(content->TryLoadAsset<Platform::Template>("thing"), nullptr);
}

TEST_F(ContentLoadTest, ASecondLoadDropsEverythingBeforeLoadingAgain) {
  WriteUsualBundles();
  Start();
  Promise<void> load;
  ASSERT_TRUE(Load(load));
  ASSERT_TRUE(content->AssetsLoaded());
  // Taken before the reload, so this pointer outlives the manager's own entry for the bundle.
  auto kept = content->LoadedBundle("things");
  // LoadAssets is called directly because the Load helper waits for the promise to settle, and the
  // state in between, one frame in, is what this test looks at.
  load = content->LoadAssets();
  app->Step();
  // Within a frame the old bundles are gone, while what a screen holds stays usable.
  EXPECT_FALSE(content->AssetsLoaded());
  EXPECT_TRUE(content->LoadedAssetBundles().empty());
  EXPECT_NE(kept->LoadTemplate("thing"), nullptr);
  ASSERT_TRUE(Settle(load));
  EXPECT_TRUE(load.IsResolved());
  EXPECT_TRUE(content->AssetsLoaded());
}

}  // namespace Orrindel::Client::Testing
