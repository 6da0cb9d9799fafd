// Shipped bundles made for a test: a folder laid out as the game's StreamingAssets, with the platform's bundle
// list, a bundle of templates and pictures, and the asset manifest, and an application whose bundle folder it is.
// Each test is a process of its own, so the session's singletons start fresh.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "apps/content/zip_writer.h"
#include "base/json.h"
#include "base/log.h"
#include "client/content/content_manager.h"
#include "client/framework/framework_components.h"
#include "client/session/game_controller.h"
#include "platform/device/stored_settings.h"
#include "support/server_fixture.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

using Files = std::vector<std::pair<std::string, std::string>>;

inline const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#f80"/></svg>)";
inline const char* kRing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="3" fill="#08f"/></svg>)";

// The "things" bundle: templates of sprites, and pictures.
inline Files ThingsBundle() {
  return {{"art/dot.svg", kDot},
          {"art/ring.svg", kRing},
          {"art/star.svg", kDot},
          {"templates/thing.json", R"({"name": "Thing", "components": {"SpriteView": {"sprite": "dot"}}})"},
          {"templates/pair.json", R"({"name": "Pair", "components": {"SpriteView": {"sprite": "dot"}},
              "children": [{"name": "B", "components": {"SpriteView": {"sprite": "ring"}}},
                           {"name": "Off", "active": false, "components": {"SpriteView": {"sprite": "star"}}}]})"},
          {"templates/sleeper.json", R"({"name": "Sleeper", "active": false, "components": {"SpriteView": {}}})"},
          {"templates/layered.json", R"({"name": "Layered", "children": [{"name": "Child", "layer": "Water"}]})"}};
}

struct BundleFixture : ::testing::Test {
  std::filesystem::path root = Orrindel::Testing::FreshFolder("bundles");
  std::filesystem::path streaming = root / "StreamingAssets";
  std::filesystem::path folder = streaming / "AssetBundles" / "Standalone";
  std::vector<std::string> errors;
  std::unique_ptr<Log::Watch> watch;
  std::unique_ptr<Orrindel::Testing::TestApp> app;
  ContentManager* content = nullptr;

  // Writes the bundles (name to files); `listed` are the bundle list's names in order.
  void WriteBundles(const std::map<std::string, Files>& bundles, const std::vector<std::string>& listed) {
    std::filesystem::create_directories(folder);
    Json list = Json::MakeArray();
    for (const auto& name : listed) {
      auto found = bundles.find(name);
      std::string hash = found == bundles.end() ? std::string(32, '0') : ContentTool::ContentHash(found->second);
      list.Push(Json(Json::Object{{"Name", Json(name)}, {"Hash", Json(hash)}}));
    }
    for (const auto& [name, files] : bundles) Write(folder / (name + ".zip"), ContentTool::WriteZip(name, files));
    Json manifest = Json::MakeObject();
    manifest.Set("Bundles", list);
    Write(folder / "Standalone.zip",
          ContentTool::WriteZip("Standalone", {{"AssetBundleManifest.json", manifest.Dump()}}));
  }
  static Files ManifestBundle(const std::string& text) { return {{"asset-manifest.json", text}}; }
  static std::string ManifestOf(const std::map<std::string, std::string>& assets) {
    Json all = Json::MakeObject();
    for (const auto& [asset, bundle] : assets) all.Set(asset, Json(Json::Object{{"Bundle", Json(bundle)}}));
    Json document = Json::MakeObject();
    document.Set("Assets", all);
    return document.Dump();
  }
  // The usual content: "things" and the manifest naming its templates and pictures.
  void WriteUsualBundles() {
    WriteBundles({{"things", ThingsBundle()},
                  {"asset_manifest", ManifestBundle(ManifestOf({{"thing", "things"},
                                                                {"pair", "things"},
                                                                {"sleeper", "things"},
                                                                {"layered", "things"},
                                                                {"dot", "things"},
                                                                {"elsewhere", "unshipped"}}))}},
                 {"things", "asset_manifest"});
  }

  void Start() {
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    watch = std::make_unique<Log::Watch>([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    app = std::make_unique<Orrindel::Testing::TestApp>(
        Orrindel::Testing::TestApp::Options{.Width = 640, .Height = 360, .Resources = {root}, .Bundles = folder});
    RegisterFrameworkComponents();
    ContentManager::SetStreamingAssetsPath(streaming);
    GameController::Instance();
    content = ContentManager::Instance();
  }

  // Runs the load to its end; false when it never settled. The manifest is parsed on a worker thread, which a
  // busy machine may leave waiting for a while, so the frames are paced.
  bool Load(Promise<void>& load) {
    load = content->LoadAssets();
    return Settle(load);
  }
  template <class T>
  bool Settle(const Promise<T>& promise) {
    return app->WaitUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return !promise.IsPending();
        },
        5000);
  }
  // The failure's message; empty when the promise has not been rejected.
  template <class T>
  static std::string Reason(const Promise<T>& load) {
    std::string reason;
    load.Catch([&](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        reason = e.what();
      }
    });
    return reason;
  }
  bool Logged(std::string_view text) const {
    for (const auto& line : errors)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(root);
  }

 private:
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
};

}  // namespace Orrindel::Client::Testing
