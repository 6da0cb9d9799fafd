/*
 * Checks how the render manager arranges preview stages and how a character preview holds on to
 * one. Renderers are created and destroyed first to see the grid close up; then a preview element
 * takes a stage, changes its character on it and gives it up when the element is destroyed. The
 * view spawner and the current tuning are global, so the test replaces both and resets them at the
 * end.
 */
#include <gtest/gtest.h>

#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/previews/ui_scene_render_manager.h"
#include "client/framework/previews/ui_scene_renderer.h"
#include "common/data/character_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "platform/graphics/texture.h"
#include "support/fixture.h"
#include "widgets/widget_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using PreviewTest = WidgetFixture;

// The render manager lives once a run, so its cases share one test.
TEST_F(PreviewTest, StagesSitInAGridAndAPreviewKeepsItsStageAcrossCharacters) {
  auto& manager = *UISceneRenderManager::Instance();
  std::vector<UISceneRenderer*> five;
  five.reserve(5);
  for (int i = 0; i < 5; ++i) five.push_back(&manager.CreateRenderer(64, 64));
  // Five stages fill two columns of three rows, 10 apart and centred on the origin: x is -5 or 5,
  // y is 10, 0 or -10. The fifth starts the last row on the left and is not centred in it.
  const Platform::Vec3 grid[] = {{-5, 10, 0}, {5, 10, 0}, {-5, 0, 0}, {5, 0, 0}, {-5, -10, 0}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(five[size_t(i)]->GetNode().LocalPosition(), grid[i]) << "stage " << i;
  EXPECT_EQ(five[0]->Texture()->Width(), 64);
  for (int i = 4; i >= 3; --i) manager.DestroyRenderer(five[size_t(i)]);
  // Stages 0 and 2 remain and become one column of two rows, so y is 5 and -5. From here the other
  // pointers in the vector refer to destroyed renderers and must not be used.
  manager.DestroyRenderer(five[1]);  // the middle one of three
  manager.DestroyRenderer(nullptr);
  EXPECT_EQ(manager.Count(), 2u);
  EXPECT_EQ(five[0]->GetNode().LocalPosition(), Platform::Vec3(0, 5, 0));
  EXPECT_EQ(five[2]->GetNode().LocalPosition(), Platform::Vec3(0, -5, 0));
  manager.DestroyRenderer(five[0]);
  EXPECT_EQ(five[2]->GetNode().LocalPosition(), Platform::Vec3(0, 0, 0)) << "one stage sits at the origin";

  std::vector<std::string> spawned;
  // Records the id, facing and loading mode of each request and hands back an empty node under the
  // given root, so no character art is needed.
  UICharacterPreview::SpawnView = [&](Platform::Node& root, const std::shared_ptr<Common::Character>& c, bool faceLeft,
                                      bool async) -> Platform::Node* {
    spawned.push_back(c->Definition()->Id + (faceLeft ? " left" : " right") + (async ? " async" : ""));
    return &scene.CreateNode("view", &root);
  };
  Platform::Node& element = scene.CreateNode("Portrait", canvas);
  // The size is set before Init because the stage's texture takes its 300 by 400 from the element.
  element.AddComponent<Platform::UiRect>().Size = {300, 400};
  auto& preview = element.AddComponent<UICharacterPreview>();
  Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(Orrindel::Testing::ReadFixture("simulation_tuning.json")));
  auto def = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, "goblin");
  preview.Init(def, true, 1.5);
  ASSERT_NE(preview.SceneRenderer(), nullptr);
  auto texture = preview.SceneRenderer()->Texture();
  EXPECT_EQ(texture->Width(), 300);
  EXPECT_EQ(texture->Height(), 400);
  EXPECT_EQ(preview.SceneRenderer()->cam->HalfHeight, 1.5);
  EXPECT_EQ(element.Find<Platform::RawImage>()->Source, texture);
  EXPECT_FALSE(element.Find<Platform::RawImage>()->BlocksInput);
  EXPECT_EQ(preview.GetCharacter()->Id, 0);
  // A handle turns empty once its node is destroyed, so the replacement can be tested afterwards;
  // a raw pointer could not tell.
  auto firstView = Platform::HandleOf(preview.CharacterView());

  preview.InitAsync(def, false, 2, {0.5, 0, 0});
  EXPECT_EQ(preview.SceneRenderer()->Texture(), texture) << "the stage is kept";
  EXPECT_FALSE(firstView) << "and the view replaced";
  EXPECT_EQ(preview.CharacterView()->LocalPosition(), Platform::Vec3(0.5, 0, 0));
  EXPECT_EQ(spawned, (std::vector<std::string>{"goblin left", "goblin right async"}));

  auto stage = Platform::HandleOf(preview.SceneRenderer());
  element.Destroy();
  EXPECT_FALSE(stage) << "the stage goes with its element";
  preview.InitAsync(def, false, 2);
  EXPECT_EQ(spawned.size(), 2u) << "a destroyed preview shows nothing more";
  UICharacterPreview::SpawnView = {};
  Common::Tuning::SetCurrentTuning(nullptr);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
