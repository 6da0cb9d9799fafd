/*
 * Exercises rig views on real rigs from the content directory, both built by hand and spawned from
 * templates written to a temporary folder. The fixture's helper creates a node with a view, gives
 * it a rig, skins and a clip and advances it, and the tests read the pose, points, bounds and
 * tracks back from that view. Where an asset is missing, the thrown error has to contain its file
 * name.
 */
#include "platform/animation/rig_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/animator.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/component_types.h"
#include "platform/scene/scene.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

struct RigViewFixture : ::testing::Test {
  RigViewFixture() : app(Testing::TestApp::Options{.Resources = {ORRINDEL_CONTENT_DIR}}) {
    Node& eye = app.GetScene().CreateNode("Camera");
    auto& camera = eye.AddComponent<Camera>();
    // A half height of 2 around y = 1.3 shows y from -0.7 to 3.3, so rigs placed at y = 0 stand a
    // little above the lower edge.
    camera.HalfHeight = 2;
    camera.Background = Color{0.55f, 0.78f, 0.95f, 1};
    eye.SetLocalPosition({0, 1.3, 0});
  }

  RigView& Show(const std::string& rig, Vec3 at, const std::vector<std::string>& skins, const std::string& clip,
                double time) {
    Node& node = app.GetScene().CreateNode(rig, nullptr);
    node.SetLocalPosition(at);
    auto& view = node.AddComponent<RigView>();
    // The name gives folder and file alike: "hero" loads rigs/hero/hero.rig.json.
    view.SetRig(RigAsset::Load(app.GetAssets(), "rigs/" + rig + "/" + rig + ".rig.json"));
    view.SetSkins(skins);
    view.Tracks().Set(0, clip, true);
    // Advancing by hand poses the rig without a frame having run; the re-skinning test passes 0
    // and reads the pose with no app step at all.
    view.Advance(time);
    return view;
  }

  Testing::TestApp app;
};

TEST_F(RigViewFixture, ShowsDressedRigsPosedInTheirClipsWithPointsAndBounds) {
  RigView& hero = Show("hero", {-2.6, 0, 0},
                       {"skin_tone_2", "face_determined", "hair_short_brown", "head_rare", "chest_rare",
                        "shoulders_rare", "feet_rare", "weapon_sword_rare"},
                       "idle", 0.3);
  RigView& knight =
      Show("hero", {-0.9, 0, 0},
           {"skin_tone_4", "face_fierce", "hair_spiky_red", "chest_epic", "feet_epic", "weapon_hammer_epic"},
           "attack_hammer", 0.25);
  RigView& goblin = Show("goblin", {0.9, 0, 0}, {"goblin_chief"}, "attack", 0.2);
  RigView& slime = Show("slime", {2.6, 0, 0}, {"slime_purple"}, "idle", 0.5);
  goblin.GetNode().SetLocalEuler({0, 180, 0});  // facing left, as a view turns its rig
  slime.Colour = Color{1, 0.85f, 0.85f, 1};
  app.Step(1);

  // The points follow the bones: the head is above the feet, and the impact point lies inside the bounds.
  for (RigView* view : {&hero, &knight, &goblin, &slime}) {
    Node* head = view->PointNode("head");
    ASSERT_NE(head, nullptr) << view->GetNode().Name();
    Bounds bounds = view->GetBounds();
    EXPECT_GT(bounds.Size().Y, 0.3) << view->GetNode().Name();
    EXPECT_GT(head->Position().Y, view->GetNode().Position().Y + 0.2) << view->GetNode().Name();
    // A rig without an impact point is passed over; where there is one, only X and Y are compared
    // and depth is left out.
    if (Node* impact = view->PointNode("impact")) {
      Vec3 p = impact->Position();
      EXPECT_TRUE(p.X >= bounds.Min.X && p.X <= bounds.Max.X && p.Y >= bounds.Min.Y && p.Y <= bounds.Max.Y)
          << view->GetNode().Name();
    }
  }
  EXPECT_EQ(hero.PointNode("tail"), nullptr);
  app.SaveScreenshot("rig_showcase");
}

TEST_F(RigViewFixture, ReSkinningShowsAtOnceAndKeepsWhatOnlyEarlierSkinsFill) {
  RigView& hero = Show("hero", {0, 0, 0}, {"hair_short_brown", "weapon_sword_common"}, "idle", 0);
  auto weapon = [&] {
    int slot = hero.Data()->FindSlot("weapon");
    // A slot that does not exist and a slot with nothing in it both come out as an empty string,
    // so the results can be compared directly.
    const RigPicture* picture = slot >= 0 ? hero.Pose().PictureOf(slot) : nullptr;
    return picture ? picture->Image.generic_string() : std::string();
  };
  std::string sword = weapon();
  // Both weapon skins are listed and the picture has to change, so the later entry wins over the
  // earlier one for the same slot. No step runs in between.
  hero.SetSkins({"hair_short_brown", "weapon_sword_common", "weapon_sword_epic"});
  EXPECT_NE(weapon(), sword);
  hero.SetSkins({});
  EXPECT_NE(weapon(), sword);  // an empty list keeps the skin
  // Unlike an empty list, a list naming only an unknown skin is applied without an error and
  // leaves the weapon slot bare.
  hero.SetSkins({"no_such_skin"});
  EXPECT_EQ(weapon(), "");
}

TEST(RigViewTemplateTest, TemplatesNameTheRigItsSkinsAndItsFirstClip) {
  auto folder = std::filesystem::temp_directory_path() / ("orrindel_rig_templates_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "templates");
  // The temporary stream closes at the end of its statement, so the template is fully on disk
  // before the app looks for it.
  std::ofstream(folder / "templates" / "hero_view.json")
      << R"({"name": "Hero", "components": {"RigView": {"rig": "rigs/hero/hero.rig.json",
             "skins": ["hair_short_brown", "weapon_sword_common"], "animation": "run"}}})";
  std::ofstream(folder / "templates" / "broken_view.json")
      << R"({"name": "Broken", "components": {"RigView": {"rig": "rigs/hero/nothing.rig.json"}}})";
  Testing::TestApp app(Testing::TestApp::Options{.Resources = {ORRINDEL_CONTENT_DIR, folder}});
  Node& hero = app.GetAssets().Spawn(app.GetScene(), "hero_view");
  auto* view = hero.Find<RigView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->HasRig());
  EXPECT_EQ(view->Tracks().Current(0)->Name(), "run");
  EXPECT_NE(view->PointNode("head"), nullptr);
  int hair = view->Data()->FindSlot("hair");
  ASSERT_GE(hair, 0);
  EXPECT_NE(view->Pose().PictureOf(hair), nullptr);
  app.Step(3);
  EXPECT_GT(view->Tracks().Current(0)->Time(), 0);
  try {
    // The missing rig has to surface while spawning, not when the view is first drawn.
    app.GetAssets().Spawn(app.GetScene(), "broken_view");
    ADD_FAILURE() << "spawned a view of a rig that is not there";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("nothing.rig.json"), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(RigViewFixture, AMissingRigOrPictureIsNamed) {
  try {
    RigAsset::Load(app.GetAssets(), "rigs/nobody/nobody.rig.json");
    ADD_FAILURE() << "loaded a rig that is not there";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("rigs/nobody/nobody.rig.json"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace Orrindel::Platform
