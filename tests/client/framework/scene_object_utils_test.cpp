// Loads of built-in resources that settle on later frames, and the spawns and screens built on them.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/audio/audio_clip.h"
#include "ui_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;

using LaterLoadTest = UiFixture;

TEST_F(LaterLoadTest, AResourceArrivesOnALaterFrameAndAMissingOrEscapingOneArrivesEmpty) {
  std::vector<std::string> arrived;
  // The returned callback takes any asset type, so one helper serves templates, sprites and
  // sounds. It copies the label, because it runs on a later frame when the argument is gone, but
  // refers to the shared list.
  auto note = [&arrived](const std::string& what) {
    return [&arrived, what](const auto& asset) { arrived.push_back(what + (asset ? " found" : " empty")); };
  };
  SceneObjectUtils::LoadResourceAsync<Platform::Template>("test/popup", note("template"));
  SceneObjectUtils::LoadResourceAsync<Platform::Sprite>("chests/chest_common_open", note("picture"));
  SceneObjectUtils::LoadResourceAsync<Platform::Template>("test/missing", note("missing"));
  // Sounds by id go this road too (the audio manager's tests play them); a missing one is no error.
  SceneObjectUtils::LoadResourceAsync<Platform::SoundClip>("sounds/no_such_sound", note("no sound"));
  // Names the same popup that the first load finds, but by a path that climbs out of the
  // resources, so it has to arrive empty like a missing one.
  SceneObjectUtils::LoadResourceAsync<Platform::Template>("../templates/test/popup", note("escaping"));
  EXPECT_TRUE(arrived.empty()) << "a load settled in the frame it was asked for";
  // Misses call back too, with an empty asset, so all five requests must arrive. The wait is
  // bounded at 60, and the unordered comparison after it leaves the loads free to finish in any
  // order.
  app.WaitUntil([&] { return arrived.size() == 5; }, 60);
  EXPECT_THAT(arrived, ::testing::UnorderedElementsAre("template found", "picture found", "no sound empty",
                                                       "missing empty", "escaping empty"));
}

TEST_F(LaterLoadTest, AnAsynchronousScreenClosesTheCurrentOneAtOnceAndArrivesLater) {
  ui->SpawnUIScreen<TestScreen>("test/screen");
  std::vector<std::string> arrived;
  ui->SpawnUIScreenAsync<OtherTestScreen>("test/other_screen", false,
                                          [&](OtherTestScreen& screen) { arrived.push_back(screen.GetNode().Name()); });
  // Between the request and the arrival no screen is open at all, a gap that code using the
  // asynchronous call has to cope with.
  EXPECT_TRUE(Open().empty()) << "the current screen stayed while the next one loads";
  EXPECT_TRUE(arrived.empty());
  app.WaitUntil([&] { return !arrived.empty(); }, 60);
  EXPECT_THAT(arrived, ElementsAre("OtherScreen"));
  EXPECT_THAT(Open(), ElementsAre("OtherScreen"));
  ASSERT_NE(ui->CurrentScreen(), nullptr);
  EXPECT_EQ(ui->CurrentScreen()->GetNode().Name(), "OtherScreen");
  EXPECT_THAT(events, ElementsAre("opened Screen", "closed Screen", "opened OtherScreen"));

  // A failed screen load makes no callback, unlike LoadResourceAsync, which reports a miss with an
  // empty asset. This callback takes a reference, so there is nothing it could be given, and a
  // caller cannot wait on it to learn of a failure.
  ui->SpawnUIScreenAsync<TestScreen>("test/missing", true, [&](TestScreen&) { arrived.push_back("missing"); });
  ui->SpawnUIScreenAsync<TestScreen>("../templates/test/screen", true, [&](TestScreen&) { arrived.push_back("out"); });
  // Something that must not happen cannot be waited for, so a fixed number of frames gives a wrong
  // callback the chance to show.
  app.Step(10);
  EXPECT_THAT(arrived, ElementsAre("OtherScreen")) << "a missing template called back";
  EXPECT_THAT(Open(), ElementsAre("OtherScreen"));
}

TEST_F(LaterLoadTest, AnAsynchronousSpawnUnderAParentDestroyedMeanwhileSpawnsNothing) {
  Platform::Node& parent = scene.CreateNode("Parent");
  int calls = 0;
  SceneObjectUtils::SpawnPrefabAsync<TestPopup>("test/popup", &parent, {}, [&](TestPopup&) { ++calls; });
  // Destroyed in the same frame as the request, before the load can settle, so the arriving
  // template finds its parent gone.
  parent.Destroy();
  app.Step(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(scene.FindAll<TestPopup>().size(), 0u);

  // The same spawn under a living parent succeeds, which shows that the first one was stopped by
  // the lost parent and not by the template.
  Platform::Node& kept = scene.CreateNode("Kept");
  kept.SetLayer(Platform::Layers::kUi);
  TestPopup* spawned = nullptr;
  SceneObjectUtils::SpawnPrefabAsync<TestPopup>("test/popup", &kept, {}, [&](TestPopup& p) { spawned = &p; });
  app.WaitUntil([&] { return spawned != nullptr; }, 60);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->GetNode().Parent(), &kept);
}

TEST_F(LaterLoadTest, TheTemplateSearchNamesEveryTemplateWithTheComponentAndWakesNoneOfThem) {
  std::string found = EngineUtils::DebugShowPrefabsContaining<TestScreen>("test");
  EXPECT_EQ(found,
            "PREFABS WITH COMPONENT Orrindel.Client.Testing.TestScreen: \n"
            "test/headed_screen (child: HeadedScreen)\n"
            "test/other_screen (child: OtherScreen)\n"
            "test/screen (child: Screen)\n");
  // Two frames let an opening that was put off by the search still reach the event list.
  app.Step(2);
  // The message is evaluated only when the check fails, and then the list has a first entry to
  // read.
  EXPECT_TRUE(events.empty()) << "a searched template was opened: " << events.front();
  EXPECT_TRUE(scene.FindAll<TestScreen>(true).empty());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
