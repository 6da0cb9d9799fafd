// Loads and spawns by asset name from the loaded bundles, and the texture preloader.
#include <gtest/gtest.h>

#include "bundle_fixture.h"
#include "client/content/texture_loader.h"
#include "common/foundation/global_event_manager.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client::Testing {

struct ContentLoadingTest : BundleFixture {
  void SetUp() override {
    WriteUsualBundles();
    Start();
    Promise<void> load;
    ASSERT_TRUE(Load(load));
    ASSERT_TRUE(load.IsResolved()) << Reason(load);
    errors.clear();
  }
};

TEST_F(ContentLoadingTest, QuietLoadsStaySilentAndLoudOnesSayWhatIsMissing) {
  EXPECT_EQ(content->TryLoadAsset<Platform::Template>(std::nullopt), nullptr);
  EXPECT_EQ(content->TryLoadAsset<Platform::Template>("nothing"), nullptr);
  EXPECT_TRUE(errors.empty()) << errors.front();

  // Listed in the manifest, but its bundle was never shipped: even the quiet form says so.
  EXPECT_EQ(content->TryLoadAsset<Platform::Sprite>("elsewhere"), nullptr);
  EXPECT_TRUE(Logged("Requested AssetBundle for asset not loaded. Asset: elsewhere, AssetBundle: unshipped"));

  errors.clear();
  EXPECT_EQ(content->LoadAsset<Platform::Template>("nothing"), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Asset not found in manifest. name: nothing");

  // A name the manifest gives but the bundle lacks as that kind.
  errors.clear();
  EXPECT_EQ(content->LoadAsset<Platform::Template>("dot"), nullptr);
  EXPECT_TRUE(Logged("Requested asset not found in AssetBundle. Asset: dot, AssetBundle: things"));

  auto sprite = content->LoadAsset<Platform::Sprite>("dot");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Size.X, 8);
}

TEST_F(ContentLoadingTest, ASpawnIsActiveAndTakesItsParentsLayer) {
  Platform::Node& parent = app->GetScene().CreateNode("Parent");
  parent.SetLayer(Platform::Layers::kUi);
  Platform::Node* layered = content->SpawnPrefab("layered", &parent);
  ASSERT_NE(layered, nullptr);
  EXPECT_EQ(layered->Parent(), &parent);
  EXPECT_EQ(layered->Layer(), Platform::Layers::kUi);
  EXPECT_EQ(layered->Child(0)->Layer(), Platform::Layers::kUi) << "the whole copy moves to the parent's layer";

  // A parent on the template's own layer leaves each node's layer as authored.
  Platform::Node& plain = app->GetScene().CreateNode("Plain");
  Platform::Node* kept = content->SpawnPrefab("layered", &plain);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Child(0)->Layer(), Platform::Layers::Named("Water"));

  Platform::Node* sleeper = content->SpawnPrefab("sleeper");
  ASSERT_NE(sleeper, nullptr);
  EXPECT_TRUE(sleeper->ActiveSelf());
  EXPECT_TRUE(Logged("Prefab's initial state was disabled, enabling. AssetBundle: things, Prefab: sleeper"));

  EXPECT_NE(content->SpawnPrefab<Platform::SpriteView>("thing"), nullptr);
  EXPECT_EQ(content->SpawnPrefab("nothing"), nullptr);
}

TEST_F(ContentLoadingTest, AsynchronousSpawnsRejectOnlyForUnknownNames) {
  auto unknown = content->SpawnPrefabAsync("nothing");
  EXPECT_TRUE(unknown.IsRejected()) << "before any frame passes";
  unknown.Catch([](std::exception_ptr) {});

  auto thing = content->SpawnPrefabAsync("thing");
  EXPECT_TRUE(thing.IsPending());
  ASSERT_TRUE(app->WaitUntil([&] { return !thing.IsPending(); }, 10));
  Platform::Handle<Platform::Node> spawned;
  thing.Then([&](const Platform::Handle<Platform::Node>& node) { spawned = node; });
  ASSERT_TRUE(spawned);
  EXPECT_EQ(spawned->Name(), "Thing");

  // The template is there but lacks the component: the promise resolves with nothing, after a log.
  auto wrong = content->SpawnPrefabAsync<TextureLoader>("thing");
  ASSERT_TRUE(app->WaitUntil([&] { return !wrong.IsPending(); }, 10));
  ASSERT_TRUE(wrong.IsResolved());
  Platform::Handle<TextureLoader> loader;
  wrong.Then([&](const Platform::Handle<TextureLoader>& found) { loader = found; });
  EXPECT_FALSE(loader);
  EXPECT_TRUE(
      Logged("Could not find component on prefab loaded from AssetBundle. AssetBundle: things, Prefab: thing, "
             "Component: Orrindel.Client.TextureLoader"));

  // A template whose bundle is not loaded spawns nothing, and the old-style wait reports it the same way.
  auto operation = content->SpawnPrefabAsyncOld("elsewhere");
  ASSERT_NE(operation, nullptr);
  EXPECT_FALSE(operation->KeepWaiting());
  EXPECT_FALSE(operation->Prefab);
  EXPECT_TRUE(Logged("Could not instantiate loaded prefab from AssetBundle. AssetBundle: unshipped, Asset: elsewhere"));
}

TEST_F(ContentLoadingTest, AnAsynchronousSpawnSettlesOnTheFrameItsCopyJoinsTheParent) {
  // A parent may die on any later frame (a rig with its fallen character): the copy must reach the waiter first.
  Platform::Node& parent = app->GetScene().CreateNode("Rig");
  auto thing = content->SpawnPrefabAsync("thing", &parent);
  Platform::Handle<Platform::Node> spawned;
  thing.Then([&](const Platform::Handle<Platform::Node>& node) { spawned = node; });
  for (int frame = 0; frame < 10 && parent.ChildCount() == 0; ++frame) {
    EXPECT_TRUE(thing.IsPending()) << "settled before its copy was made, on frame " << frame;
    app->Step();
  }
  ASSERT_EQ(parent.ChildCount(), 1u) << "the copy was never made";
  EXPECT_FALSE(thing.IsPending()) << "the copy stood under its parent while its promise still waited";
  EXPECT_EQ(spawned.Get(), parent.Child(0));
}

TEST_F(ContentLoadingTest, ThePreloaderDrawsEachDistinctPictureOnceAFrame) {
  Platform::Node& node = app->GetScene().CreateNode("Loader");
  auto& camera = app->GetScene().CreateNode("Camera", &node).AddComponent<Platform::Camera>();
  auto& quad = app->GetScene().CreateNode("Quad", &node).AddComponent<Platform::SpriteView>();
  node.SetActive(false);
  auto& loader = node.AddComponent<TextureLoader>();
  loader.myCamera = Platform::HandleOf(&camera);
  loader.targetRenderer = Platform::HandleOf(&quad);
  node.SetActive(true);

  std::vector<double> progress;
  int owner = 0;
  auto listener =
      Common::EventManager::HandleEventDelegate::Of(&owner, [&](std::string_view, Object*, const std::any& e) {
        progress.push_back(std::any_cast<ContentManager::UpdateEventData>(e).Progress);
      });
  Common::GlobalEventManager::Instance().AddListener(ContentManager::ProgressUpdatedEvent, listener);

  // Unknown names and templates without pictures are nothing to do.
  EXPECT_TRUE(loader.Execute({"nothing", "layered"}).IsResolved());

  // "thing" and "pair" share the dot; "pair" adds the ring, and its inactive child's star is not drawn.
  auto done = loader.Execute({"thing", "pair"});
  EXPECT_TRUE(done.IsPending());
  app->Step();
  EXPECT_TRUE(done.IsPending());
  app->Step();
  EXPECT_TRUE(done.IsResolved()) << "two distinct pictures take two frames";
  EXPECT_EQ(loader.LoadedCount(), 2u);
  // After the start-up load the counters stand at 5 of 6: the preload takes the bar from there to full.
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_DOUBLE_EQ(progress[0], 0.5 / 6 + 5.0 / 6);
  EXPECT_DOUBLE_EQ(progress[1], 1.0);
  EXPECT_EQ(content->LoadingOperationCount, 2);
  Common::GlobalEventManager::Instance().RemoveListener(ContentManager::ProgressUpdatedEvent, listener);
}

}  // namespace Orrindel::Client::Testing
