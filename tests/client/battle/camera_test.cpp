// The follow camera and the shaker on the main camera of the world scene.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle_fixture.h"
#include "client/battle/battle_ui.h"
#include "client/battle/camera_fixed_width.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/camera_shaker.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/view_band_frame.h"
#include "common/data/camera_parameters.h"
#include "common/data/dungeon_definition.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::CharacterFaction;
constexpr int kAttacker = static_cast<int>(CharacterFaction::Attacker);

// Tests of the zoom and the shake work on the camera's components alone. Those of following call
// Follow to get a room, a HUD and a hero, then move the hero with Place and compare where the
// camera is or wants to be.
class CameraTest : public BattleFixture {
 protected:
  // The hero is added under the room's own ActorId, which makes it the local character and so the
  // camera's target. The follow pointer is null until this has run.
  CharacterPtr Follow(const std::string& dungeonId, Common::Vector at) {
    MakeDungeon(dungeonId);
    controller = std::make_unique<DungeonController>(dungeon, CharacterFaction::Attacker);
    Step();
    auto hero = AddHero(dungeon->ActorId, kAttacker, at);
    follow = Camera().Find<CameraFollowCharacter>();
    return hero;
  }
  Platform::Vec2 CameraAt() const {
    return {Camera().Position().X, Camera().Position().Y};
  }  // Puts the character and its view at once where it is to stand, then lets the camera follow.
  // The destination is set along with the position so that the character has nowhere left to walk,
  // and the view keeps its own depth. One frame is the default, which lets a test tell a jump from
  // a single step of easing.
  void Place(const CharacterPtr& c, Common::Vector at, int frames = 1) {
    c->Position = c->Destination = at;
    Platform::Node& view = ViewOf(c)->GetNode();
    view.SetPosition({at.X, at.Y, view.Position().Z});
    Step(frames);
  }
  std::unique_ptr<DungeonController> controller;
  CameraFollowCharacter* follow = nullptr;
};

TEST_F(CameraTest, TheZoomKeepsTheVisibleWidthOnEveryScreen) {
  auto& fixed = *Camera().Find<CameraFixedWidth>();
  fixed.SetZoom(1.5f);
  double halfHeight = Camera().Find<Platform::Camera>()->HalfHeight;
  // Half the height times the screen's aspect is half the visible width, which has to equal the
  // base aspect times the zoom.
  EXPECT_NEAR(halfHeight * 1280.0 / 720.0, fixed.baseAspectRatio * 1.5, 1e-4);
}

TEST_F(CameraTest, AWidestAspectKeepsItsHeightOnWiderScreensAndTheWidthOnNarrowerOnes) {
  auto& fixed = *Camera().Find<CameraFixedWidth>();
  const float zoom = 1.45f, widest = 16.0f / 9.0f;
  // The base aspect times the zoom is half the visible width, hence the factor of two. The height
  // at the widest aspect is the least the view may shrink to when such an aspect is given.
  const float width = 2 * fixed.baseAspectRatio * zoom, heightAtWidest = width / widest;
  struct Case {
    float aspect;
    std::optional<float> widest;
    // At 20:9 with a widest of 16:9 the height stays at 9/16 of the width, so the view grows to
    // 9/16 times 20/9, or 1.25 times the width. Without a widest aspect the width stays and the
    // height drops to 9/20 of it.
    float visibleWidth, visibleHeight;
  } cases[] = {{4.0f / 3, widest, width, width * 3 / 4},
               {16.0f / 9, widest, width, heightAtWidest},
               {20.0f / 9, widest, heightAtWidest * 20 / 9, heightAtWidest},
               {20.0f / 9, std::nullopt, width, width * 9 / 20}};
  for (const auto& k : cases) {
    float half = fixed.HalfHeightFor(k.aspect, zoom, k.widest);
    EXPECT_NEAR(2 * half * k.aspect, k.visibleWidth, 1e-4) << "width at aspect " << k.aspect;
    EXPECT_NEAR(2 * half, k.visibleHeight, 1e-4) << "height at aspect " << k.aspect;
  }
}

TEST_F(CameraTest, AScreenWiderThanTheWidestViewIsDrawnInACentredBandOfThatShapeUnlessThePlaceKeepsItsHeight) {
  auto& fixed = *Camera().Find<CameraFixedWidth>();
  auto& camera = *Camera().Find<Platform::Camera>();
  const float zoom = 1.3f, band = 1.5f;  // narrower than the test's 16:9 screen
  const float saved = fixed.widestViewAspect;
  fixed.widestViewAspect = band;
  fixed.SetZoom(zoom);
  // 1.5 over 16:9 is 0.84375, so the band takes 1080 of the 1280 pixels and leaves 100 on each
  // side, an X of 0.078125.
  const double share = band / (1280.0 / 720.0);
  EXPECT_NEAR(camera.Viewport.Width, share, 1e-6);
  EXPECT_NEAR(camera.Viewport.X, (1 - share) / 2, 1e-6) << "centred";
  EXPECT_NEAR(camera.Viewport.Height, 1, 1e-6);
  EXPECT_NEAR(2 * camera.HalfHeight * band, 2 * fixed.baseAspectRatio * zoom, 1e-4) << "the same width";
  EXPECT_NEAR(camera.PixelRect().Width / camera.PixelRect().Height, band, 1e-4);

  // The field still holds 1.5 at this point, so it is the aspect passed in the call that lifts the
  // band.
  fixed.SetZoom(zoom, 16.0f / 9.0f);  // a place that keeps its height past 16:9, as the town does
  EXPECT_NEAR(camera.Viewport.Width, 1, 1e-6) << "the whole screen";
  EXPECT_NEAR(camera.Viewport.X, 0, 1e-6);
  fixed.widestViewAspect = saved;
  fixed.SetZoom(zoom);
  EXPECT_NEAR(camera.Viewport.Width, 1, 1e-6) << "a 16:9 screen is not banded";
}

// The HUD's side posts cover exactly what lies beside the band, and nothing on a screen the band fills; the HUD's
// controls stay inside the band, clear of the posts.
TEST_F(CameraTest, TheHudFramesTheSidesBesideTheBandAndKeepsItsControlsInsideIt) {
  Follow("meadow_path", {4, 2});
  ASSERT_NE(controller->HUD(), nullptr);
  auto* frame = controller->HUD()->GetNode().FindDown<ViewBandFrame>();
  ASSERT_NE(frame, nullptr) << "the battle HUD has no frame for the band";
  auto& fixed = *Camera().Find<CameraFixedWidth>();
  auto& camera = *Camera().Find<Platform::Camera>();
  const float saved = fixed.widestViewAspect;
  fixed.widestViewAspect = 1.5f;  // narrower than the test's 16:9 screen
  fixed.SetZoom(1.3f);
  // The frame takes its measures from the camera's viewport, so Fit has to come after SetZoom,
  // both here and when the band is taken away again.
  frame->Fit();
  const double width = 1280, bandLeft = camera.Viewport.X * width, bandRight = bandLeft + camera.Viewport.Width * width;
  // Makes sure there is a band at all: with an aspect of 1.5 its left edge lies near pixel 100 and
  // its right edge near 1180. Without one the panel checks would say nothing.
  ASSERT_GT(bandLeft, 1);
  Platform::Node &left = *frame->left, &right = *frame->right;
  ASSERT_TRUE(left.ActiveInHierarchy() && right.ActiveInHierarchy()) << "a side beside the band is left bare";
  Platform::Rect l = left.Find<Platform::UiRect>()->ScreenRect(), r = right.Find<Platform::UiRect>()->ScreenRect();
  EXPECT_NEAR(l.X, 0, 0.5);
  EXPECT_NEAR(l.Right(), bandLeft, 0.5) << "the left panel reaches the band and no further";
  EXPECT_NEAR(r.X, bandRight, 0.5) << "the right panel starts where the band ends";
  EXPECT_NEAR(r.Right(), width, 0.5);
  EXPECT_NEAR(l.Height, 720, 0.5);
  ASSERT_TRUE(frame->band);
  Platform::Rect hud = frame->band->Find<Platform::UiRect>()->ScreenRect();
  EXPECT_NEAR(hud.X, bandLeft, 0.5) << "the HUD's rectangle starts where the band does";
  EXPECT_NEAR(hud.Right(), bandRight, 0.5) << "the HUD's rectangle ends where the band does";
  // The name plate, the emote tray and the skill buttons' places, among the others; not the characters' overlays,
  // which follow their characters.
  const Platform::Node* overlays = &controller->HUD()->CharacterUILayer()->GetNode();
  Step();  // the canvas lays the controls out in the frame
  int controls = 0;
  for (const auto* control : frame->band->FindAllDown<Platform::UiRect>()) {
    // Hidden controls are passed over, and so are the overlays, which may leave the band with
    // their characters.
    if (!control->GetNode().ActiveInHierarchy() || control->GetNode().IsDescendantOf(overlays)) continue;
    ++controls;
    Platform::Rect shown = control->ScreenRect();
    EXPECT_GE(shown.X, bandLeft - 0.5) << control->GetNode().Name() << " reaches over the left post";
    EXPECT_LE(shown.Right(), bandRight + 0.5) << control->GetNode().Name() << " reaches over the right post";
  }
  // Guards against a loop that skipped everything and so checked nothing.
  EXPECT_GT(controls, 5);

  // Giving the field its old value changes nothing on screen by itself; the zoom has to be set and
  // the frame fitted again before the posts go.
  fixed.widestViewAspect = saved;
  fixed.SetZoom(1.3f);
  frame->Fit();
  EXPECT_FALSE(left.ActiveSelf() || right.ActiveSelf()) << "a frame shows on a screen the band fills";
  hud = frame->band->Find<Platform::UiRect>()->ScreenRect();
  EXPECT_NEAR(hud.X, 0, 0.5);
  EXPECT_NEAR(hud.Width, width, 0.5) << "the HUD takes the whole screen again";
}

TEST_F(CameraTest, LimitsNarrowerThanTheViewFixTheCameraAtTheirLowerEdge) {
  auto hero = Follow("meadow_path", {4, 2});
  float halfW = follow->HalfWidth();
  double s = Camera().Find<Platform::Camera>()->HalfHeight;
  // The box is 2 wide and 1 high, less than the view in both directions. The lowest and highest
  // camera positions then fall together half a view in from the lower edge, so the view starts at
  // X 10 and Y 0 wherever the hero stands.
  follow->SetLimits(Common::BoundingBox(10, 0, 12, 1));
  EXPECT_NEAR(follow->Limits().Min.X, 10 + halfW, 1e-4);
  EXPECT_NEAR(follow->Limits().Max.X, 10 + halfW, 1e-4);
  EXPECT_NEAR(follow->Limits().Max.Y, s, 1e-4);
  Place(hero, {30, 2});
  EXPECT_NEAR(CameraAt().X, 10 + halfW, 1e-4);
}

TEST_F(CameraTest, ANewTargetJumpsAndLaterMovesEaseOrJump) {
  auto hero = Follow("town_hall", {30, 1.5});  // no waves here
  ASSERT_NE(follow->Target(), nullptr);
  Platform::Vec2 start = CameraAt();
  EXPECT_NEAR(start.X, 30, 1e-4) << "the new target is jumped to";
  Place(hero, {30.5, 1.5});
  EXPECT_NEAR(CameraAt().X, start.X, 1e-6) << "inside the dead zone the camera stays";
  // The hero is 4 units from where the camera stands, too far for the dead zone and too near for a
  // jump. After one frame the camera has to lie between 30 and 32.5, the latter being 1.5 short of
  // the hero.
  Place(hero, {34, 1.5});
  double eased = CameraAt().X;
  EXPECT_GT(eased, start.X);
  EXPECT_LT(eased, 34 - 1.5) << "it eases toward the edge of the dead zone";
  Place(hero, {55, 1.5});
  // Compared with the desired position and not with 55, since what matters is that one frame
  // covers the whole way.
  EXPECT_NEAR(CameraAt().X, follow->DesiredPosition()->X, 1e-4) << "far away it jumps";
}

TEST_F(CameraTest, InAWaveDungeonTheBattleAreaIsKeptInView) {
  auto hero = Follow("meadow_path", {4, 2});
  float halfW = follow->HalfWidth();
  double c = dungeon->BattleBounds().Center().X;
  struct Case {
    double offset;  // from the battle area's centre, in half view widths
    double expected;
  } cases[] = {{0.5, c},
               {-1.0, c},
               {1.5, c + 1.5 * halfW - (halfW - 1)},
               {-1.5, c - 1.5 * halfW + (halfW - 1)},
               {2.5, c + 2.5 * halfW}};
  for (const auto& k : cases) {
    Place(hero, {c + k.offset * halfW, 2});
    // The room's limits also bind the desired position, so the expected value is clamped the same
    // way.
    double expected = std::clamp(k.expected, follow->Limits().Min.X, follow->Limits().Max.X);
    EXPECT_NEAR(follow->DesiredPosition()->X, expected, 1e-3) << k.offset << " half widths away";
  }
  hero->AddStatusCondition(Common::StatusCondition::Faint);
  // The same place moved the camera off the centre for a standing hero in the third case; fainted,
  // it stays at c.
  Place(hero, {c + 1.5 * halfW, 2});
  EXPECT_NEAR(follow->DesiredPosition()->X, c, 1e-3) << "a fainted character sees the battle";
}

TEST_F(CameraTest, TheHorizonOffsetGrowsWithDepthAndStopsAtItsEnds) {
  auto hero = Follow("town_hall", {30, 0});
  auto parameters = dungeon->Definition()->CameraParameters();
  const auto& horizon = *parameters->HorizonOffset;
  // Limits this wide keep the clamping from hiding the offset at the outer depths.
  follow->SetLimits(Common::BoundingBox(-100, -100, 100, 100));
  struct Case {
    double y, offset;
  } cases[] = {
      {0, horizon.Min}, {4, horizon.Max}, {2, (horizon.Min + horizon.Max) / 2}, {-3, horizon.Min}, {9, horizon.Max}};
  for (const auto& k : cases) {
    Place(hero, {30, k.y});
    EXPECT_NEAR(follow->DesiredPosition()->Y - k.y, k.offset, 1e-4) << "at depth " << k.y;
  }
}

TEST_F(CameraTest, ASecondShakeReplacesTheFirstAndOffsetsAddUp) {
  auto& shaker = *Camera().Find<CameraShaker>();
  Platform::Vec3 rest = Camera().Position();
  shaker.StartShake(0.2f, 0.3f);
  Step(6);
  shaker.StartShake(0.5f, 1.0f);
  // The second call's length counts from its own start: 1.0, with nothing carried over from the
  // first shake's 0.3.
  EXPECT_FLOAT_EQ(shaker.ShakeDuration(), 1.0f);
  Step(3);
  EXPECT_NE(Camera().Position().X, rest.X);
  EXPECT_EQ(Camera().Position().Z, rest.Z);
  // With the 3 steps before, 73 have passed since the second shake began, more than its one second
  // at sixty steps a second. The camera then has to hold still over five more steps.
  Step(70);
  Platform::Vec3 after = Camera().Position();
  Step(5);
  EXPECT_EQ(Camera().Position(), after) << "over once the time is up";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
