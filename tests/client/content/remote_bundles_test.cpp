// Bundles from an asset server: the platform's list, the listed bundles checked against their content hashes
// and kept under them, and the failures of each step, against a scripted HTTP server.
#include <gtest/gtest.h>

#include "bundle_fixture.h"
#include "client/content/remote_asset_bundles.h"
#include "client/framework/config/application_handshake_response.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/settings_manager.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Client::Testing {
namespace {

using Orrindel::Testing::ScriptedHttpServer;

// Builds the archive a server gives as the platform's list: one JSON file with a name and hash for
// each bundle. Hashes are written as given, so a test can list one that does not match what it
// serves.
std::string BundleList(const std::vector<std::pair<std::string, std::string>>& bundles) {
  Json list = Json::MakeArray();
  for (const auto& [name, hash] : bundles) list.Push(Json(Json::Object{{"Name", Json(name)}, {"Hash", Json(hash)}}));
  Json manifest = Json::MakeObject();
  manifest.Set("Bundles", list);
  return ContentTool::WriteZip("Standalone", {{"AssetBundleManifest.json", manifest.Dump()}});
}

// The listed hash is taken over the bundle's files, not over the zip's bytes, and both members
// start from the same ThingsBundle, so by default the served archive matches its listing.
struct RemoteBundlesTest : BundleFixture {
  ScriptedHttpServer server;
  std::string thingsHash = ContentTool::ContentHash(ThingsBundle());
  std::string things = ContentTool::WriteZip("things", ThingsBundle());

  void SetUp() override {
    RemoteAssetBundleStrategy::ClearDownloaded();  // kept per process, and tests may share one
    Start();
  }

  std::shared_ptr<RemoteAssetBundleStrategy> Strategy() {
    return std::make_shared<RemoteAssetBundleStrategy>(server.Url() + "/assets");
  }
  // The failure's message, or "" when the promise resolved.
  template <class T>
  std::string Failure(const Promise<T>& promise) {
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void. A promise that never settles is recorded as a failure and the helper still
    // returns.
    EXPECT_TRUE(Settle(promise));
    return Reason(promise);
  }
  std::vector<std::string> Targets() {
    std::vector<std::string> targets;
    for (const auto& request : server.Requests()) targets.push_back(request.Target);
    return targets;
  }
};

// The only test here that goes through ContentManager. The others run the strategy alone, which
// hands back a map of bundles, while the manager also takes them in as its loaded ones and stores
// the server's update date.
TEST_F(RemoteBundlesTest, ListedBundlesBecomeTheLoadedOnesAndAKnownVersionIsNotFetchedAgain) {
  ApplicationHandshakeResponse handshake;
  handshake.AssetsUrl = server.Url() + "/assets";
  handshake.IsActive = true;
  ConfigurationManager::Instance().SetHandshakeData(handshake);
  auto settings = std::make_shared<Settings>();
  settings->RemoteAssetsLastUpdatedAt = DateTime::FromParts(2026, 3, 4, 5, 6, 7);
  SettingsManager::ServerSettings = settings;

  // Replies are handed out in the order they are scripted, so the list must come before the bundle
  // it names.
  server.Script({200, BundleList({{"things", thingsHash}})});
  server.Script({200, things});
  Promise<void> load = content->ProcessRemoteAssetBundles();
  ASSERT_EQ(Failure(load), "");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"/assets/Standalone/Standalone", "/assets/Standalone/things"}));
  ASSERT_NE(content->LoadedBundle("things"), nullptr);
  EXPECT_NE(content->LoadedBundle("things")->LoadSprite("dot"), nullptr);
  EXPECT_EQ(content->LoadedBundle("Standalone"), nullptr) << "the list's own bundle is not one of the game's";
  // The date read back is turned to universal time before its ticks are compared, so the result
  // does not depend on the machine's time zone.
  EXPECT_EQ(SettingsManager::GetDate(ContentManager::LastUpdatedKey).ToUniversalTime().Ticks(),
            settings->RemoteAssetsLastUpdatedAt.Ticks());

  // The list is always fetched; the bundle it names at the same hash is not.
  server.Script({200, BundleList({{"things", thingsHash}})});
  // This is a new strategy object, so the bundle must have been kept outside the first one. One
  // reply is scripted and one request added, which gives 2 + 1 = 3.
  auto again = Strategy()->Process();
  ASSERT_EQ(Failure(again), "");
  EXPECT_EQ(Targets().size(), 3u);
  EXPECT_EQ(Targets().back(), "/assets/Standalone/Standalone");
}

TEST_F(RemoteBundlesTest, ABundleWhoseFilesDoNotGiveTheListedHashIsRefused) {
  Files altered = ThingsBundle();
  // The altered files are zipped into a valid archive while the list keeps the old hash, so only
  // the hash comparison can refuse it. The second half sends bytes that are no archive at all and
  // expects the same message.
  altered[0].second += "<!-- changed on the way -->";
  server.Script({200, BundleList({{"things", thingsHash}})});
  server.Script({200, ContentTool::WriteZip("things", altered)});
  EXPECT_EQ(Failure(Strategy()->Process()), "Could not load AssetBundle. url: " + server.Url() +
                                                "/assets/Standalone/things, bundleHash: " + thingsHash);

  server.Script({200, BundleList({{"things", thingsHash}})});
  server.Script({200, "not an archive"});
  EXPECT_EQ(Failure(Strategy()->Process()), "Could not load AssetBundle. url: " + server.Url() +
                                                "/assets/Standalone/things, bundleHash: " + thingsHash);
}

TEST_F(RemoteBundlesTest, FailedDownloadsAndAListWithoutItsManifestReject) {
  server.Script({200, BundleList({{"things", thingsHash}})});
  server.Script({404, "gone"});
  std::string failure = Failure(Strategy()->Process());
  // Finding the text at position 0 makes this a prefix check. What follows "error: " is left open
  // except for the response code, which is looked for separately.
  EXPECT_EQ(failure.rfind("Could not download remote AssetBundle. url: " + server.Url() +
                              "/assets/Standalone/things, bundleHash: " + thingsHash + ", error: ",
                          0),
            0u)
      << failure;
  EXPECT_NE(failure.find("responseCode: 404"), std::string::npos) << failure;

  // The archive opens, but it has no AssetBundleManifest.json, so the failure is about the list
  // and no bundle is requested.
  server.Script({200, ContentTool::WriteZip("Standalone", {{"readme.txt", "no list here"}})});
  EXPECT_EQ(Failure(Strategy()->Process()), "Could not load local AssetBundleManifest");

  // A listed name that is no single path segment is never asked for.
  server.Script({200, BundleList({{"..", thingsHash}})});
  // Counted after scripting but before the strategy runs, so the one request added is the list
  // itself. A request for ".." would make it two.
  size_t before = server.Requests().size();
  EXPECT_EQ(Failure(Strategy()->Process()).rfind("Could not load AssetBundle.", 0), 0u);
  EXPECT_EQ(server.Requests().size(), before + 1) << "only the list was fetched";
}

TEST_F(RemoteBundlesTest, TheLocalServerServesThePackedBundlesToTheRemoteRoad) {
  WriteUsualBundles();
  Orrindel::Testing::ServerFixture local;
  // Here a real local server replaces the scripted one and serves the directory that
  // WriteUsualBundles filled, so the packed files and the remote loader are checked against each
  // other.
  local.OnServer([&] {
    local.Context().Settings.AssetBundlesDir = streaming / "AssetBundles";
    return true;
  });
  // The caller's only pointer to the strategy is gone when this statement ends, while the load may
  // still be pending, so Process must not rely on its caller to keep the object alive.
  auto load = std::make_shared<RemoteAssetBundleStrategy>(local.Url() + "/assets")->Process();
  ASSERT_TRUE(Settle(load));
  ASSERT_TRUE(load.IsResolved()) << Reason(load);
  ContentManager::BundleMap bundles;
  load.Then([&](const ContentManager::BundleMap& got) { bundles = got; });
  // The two are things and asset_manifest. As in the first test, the list's own bundle is not
  // counted among them.
  ASSERT_EQ(bundles.size(), 2u);
  EXPECT_TRUE(bundles.at("things")->Contains("pair"));
  EXPECT_TRUE(bundles.at("asset_manifest")->LoadText(ContentManager::VarnManifestAssetName).has_value());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
