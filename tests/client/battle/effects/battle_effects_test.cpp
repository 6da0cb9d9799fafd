/*
 * Runs the battle effects inside a simulated game and checks the scene nodes they leave behind. A
 * test spawns a prefab or adds a component, binds it with Init or a similar call, advances time
 * with app.Step, and then reads positions, scales, colours or activity. One step is a sixtieth of
 * a second, so frame counts stand for durations: 60 steps are one second. The camera, canvas,
 * dungeon and layer node come from the shared fixture. Effects that end by destroying themselves
 * are watched through handles. The last test only produces screenshots.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle_scene.h"
#include "client/battle/effects/battle_area_mask.h"
#include "client/battle/effects/death_effect.h"
#include "client/battle/effects/environment_darken.h"
#include "client/battle/effects/loot_drop_spark.h"
#include "client/battle/effects/player_arrow.h"
#include "client/battle/effects/skill_area_markers.h"
#include "client/battle/overlays/character_healthbar.h"
#include "client/battle/overlays/character_info_ticker.h"
#include "common/data/dungeon_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/player/loot_result.h"
#include "common/player/player_resource.h"
#include "common/simulation/skill_area.h"

namespace Orrindel::Client::Testing {
namespace {

using BattleEffectsTest = BattleWidgetFixture;

// Spawns a new spark under the fixture's layer node on each call. The caller still has to call
// Init, which supplies the reward and the world point.
LootDropSpark& Spark(BattleWidgetFixture& f) {
  return SceneObjectUtils::SpawnPrefab<LootDropSpark>("ui/dungeons/loot_drop_spark", f.layerNode);
}

// The amount won goes into loot.Amount, while the resource object carries its own figure of 100.
// The tests expect the label to show the first: Resource("gold", 25) reads 25, not 100.
Common::LootResult Resource(const char* id, int amount) {
  Common::LootResult loot;
  loot.Type = Common::LootType::Resource;
  loot.Amount = amount;
  loot.Resource = std::make_shared<Common::PlayerResource>(1, id, 100);
  return loot;
}

TEST_F(BattleEffectsTest, ALootSparkShowsTheRewardWithItsSpriteAndColour) {
  Common::LootResult experience;
  experience.Type = Common::LootType::Experience;
  experience.ExperienceDelta = 1250;
  Common::LootResult item;
  item.Type = Common::LootType::Item;
  struct Case {
    Common::LootResult Loot;
    std::string Text;
    // A pointer to member lets the expected colour be read from the very spark under test, so
    // recolouring the prefab does not break the cases.
    Platform::Color LootDropSpark::*Colour;
  };
  // Gold, gems and experience have a sprite tag before the number, while wood falls back to the
  // bare amount and the general resource colour. Experience takes its number from ExperienceDelta
  // and groups the thousands, so 1250 reads 1,250.
  for (const Case& c : {Case{Resource("gold", 25), "<sprite name=\"gold\"> 25", &LootDropSpark::goldColor},
                        Case{Resource("gem", 3), "<sprite name=\"gem\"> 3", &LootDropSpark::gemColor},
                        Case{Resource("wood", 7), "7", &LootDropSpark::resourceColor},
                        Case{experience, "<sprite name=\"experience\"> 1,250", &LootDropSpark::experienceColor}}) {
    auto& spark = Spark(*this);
    spark.Init(c.Loot, {0, 0});
    EXPECT_EQ(spark.label->Text, c.Text);
    EXPECT_EQ(spark.label->Colour, spark.*c.Colour) << c.Text;
    EXPECT_EQ(spark.icon->Colour, spark.*c.Colour) << c.Text;
    // The sideways slide may go left or right, so only its size is held to the range 50 to 150.
    EXPECT_GE(std::fabs(spark.Offset()), 50);
    EXPECT_LE(std::fabs(spark.Offset()), 150);
  }
  auto& spark = Spark(*this);
  spark.Init(item, {0, 0});
  EXPECT_EQ(spark.label->Text, "0") << "any other reward shows a white 0";
  EXPECT_EQ(spark.label->Colour, Platform::Color::White());
}

TEST_F(BattleEffectsTest, ASparkSlidesAsideInItsFirstThirdOfASecondThenStaysOverTheKill) {
  auto& spark = Spark(*this);
  auto& rect = *spark.GetNode().Find<Platform::UiRect>();
  spark.Init(Resource("gold", 25), {1, 0});
  // The start is read after Init, because Init is what places the spark over its world point.
  double start = rect.Offset.X;
  // Twenty frames are a third of a second, just enough for the slide to cover its whole Offset.
  app.Step(20);
  EXPECT_NEAR(rect.Offset.X - start, spark.Offset(), 1e-3);
  camera->GetNode().SetPosition({2, 0, 0});  // the camera moves on
  app.Step(1);
  // The canvas is 1080 units high and the camera sees twice HalfHeight. With a HalfHeight of 5,
  // one world unit would be 1080 / 10 = 108 canvas units, and a camera move of 2 to the right
  // would shift the spark 216 to the left.
  double perUnit = 1080 / (2 * camera->HalfHeight);  // canvas units per world unit
  EXPECT_NEAR(rect.Offset.X - start, spark.Offset() - 2 * perUnit, 1e-3);
  spark.OnCollectComplete();
  EXPECT_TRUE(spark.IsDestroyed());
}

TEST_F(BattleEffectsTest, AWarningScalesItsMarkerToTheRadiusAndGoesWhenItsTimeIsUp) {
  // Zero and negative radii must leave the marker at scale 1, since using them directly would
  // flatten or mirror it. A radius of 2.5 becomes the scale as it is.
  for (double radius : {0.0, -1.0, 2.5}) {
    auto& marker = SceneObjectUtils::SpawnPrefab<SkillWarningMarker>("effects/skill_warning");
    marker.Init(2, Common::Vector(3, 1), radius, 0.5);
    EXPECT_EQ(marker.GetNode().LocalPosition(), Platform::Vec3(3, 1, 0));
    EXPECT_EQ(marker.areaMarker->LocalScale().X, radius > 0 ? radius : 1) << "radius " << radius;
    // The marker destroys itself during the steps below, so its life is followed through a handle.
    // After 29 frames 0.483 s have passed, short of 0.5; after 31 it is 0.517 s and the handle is
    // empty.
    auto handle = Platform::HandleOf(&marker);
    app.Step(29);
    EXPECT_TRUE(handle);
    app.Step(2);
    EXPECT_FALSE(handle);
  }
}

TEST_F(BattleEffectsTest, ASkillAreaViewLiesOnTheGroundAtItsFootprint) {
  auto def = std::make_shared<Common::SkillAreaDefinition>();
  // Equal ends leave 3 as the one radius the range can give, which keeps the expected scale
  // simple.
  def->Radius.Min = def->Radius.Max = 3;
  def->Radius.SetCurveId("flat");
  auto area = std::make_shared<Common::SkillArea>(5, dungeon, def, Common::Vector(4, 2), 1, 1.0);
  auto& view = SceneObjectUtils::SpawnPrefab<SkillAreaView>("effects/skill_area_enemy");
  view.Init(area);
  // The area's position has only X and Y; the view adds the depth of 99 itself. Its scale is the
  // radius divided by the prefab's own baseSize, so the drawn size matches the radius.
  EXPECT_EQ(view.GetNode().LocalPosition(), Platform::Vec3(4, 2, 99));
  EXPECT_NEAR(view.GetNode().LocalScale().X, 3 / view.baseSize, 1e-9);
}

TEST_F(BattleEffectsTest, TheGreyOutReachesFullStrengthAfterTwoSecondsAndStays) {
  auto& effect = camera->GetNode().AddComponent<DeathEffect>();
  // One second of the two gives half strength. The next 61 frames bring the total to 121, one past
  // the full 120, so the value must be exactly 1 and must not climb further.
  app.Step(60);
  EXPECT_NEAR(camera->Grey, 0.5, 0.02);
  app.Step(61);
  EXPECT_EQ(camera->Grey, 1);
  app.Step(60);
  EXPECT_EQ(camera->Grey, 1);
  // The camera outlives the effect, so Destroy has to put Grey back to 0 itself, and at once: no
  // frame runs before the check.
  effect.Destroy();
  EXPECT_EQ(camera->Grey, 0) << "the colours come back with the next place";
}

TEST_F(BattleEffectsTest, TheDarkeningShowsForItsAnimationAndHidesAtItsEnd) {
  auto& darken = SceneObjectUtils::SpawnPrefab<EnvironmentDarken>("ui/effects/environment_darken");
  // Starting from a hidden node shows that Play activates it without help from the caller.
  darken.GetNode().SetActive(false);
  darken.Play();
  EXPECT_TRUE(darken.GetNode().ActiveSelf());
  EXPECT_TRUE(darken.GetNode().Find<Platform::Animator>()->IsInState("screen_overlay_darken"));
  // The wait ends as soon as the node goes inactive and gives up after 180 frames, or three
  // seconds.
  ASSERT_TRUE(app.WaitUntil([&] { return !darken.GetNode().ActiveSelf(); }, 180)) << "its animation calls Complete";
}

TEST_F(BattleEffectsTest, TheMaskCoversTheCameraRangeOutsideTheBattleArea) {
  dungeon->Definition()->CameraWidth = {-10, 50};
  auto& mask = SceneObjectUtils::SpawnPrefab<BattleAreaMask>("effects/battle_area_mask");
  // A frame passes before Init on purpose: a mask with no dungeon must get through it with its
  // fills unchanged.
  app.Step();
  EXPECT_EQ(mask.leftFill->GetNode().LocalScale().X, 1) << "unbound, the mask does nothing";
  mask.Init(dungeon);
  mask.Fit();
  Common::BoundingBox b = dungeon->BattleBounds();
  EXPECT_EQ(mask.leftEdge->GetNode().LocalPosition().X, b.Min.X);
  Platform::Bounds left = mask.leftFill->GetBounds(), right = mask.rightFill->GetBounds();
  // The left fill runs from the camera limit at -10 to the outer side of the left edge piece, and
  // the right one from its edge piece to 50. The shared borders leave neither a gap nor an
  // overlap.
  EXPECT_NEAR(left.Min.X, -10, 1e-6);
  EXPECT_NEAR(left.Max.X, mask.leftEdge->GetBounds().Min.X, 1e-6);
  EXPECT_NEAR(right.Max.X, 50, 1e-6);
  EXPECT_NEAR(right.Min.X, mask.rightEdge->GetBounds().Max.X, 1e-6);

  dungeon->Definition()->CameraWidth = {b.Min.X, 50};  // the area reaches the camera's left limit
  // Fit is called by hand because no frame runs after the change. With no room left of the area
  // the fill's width becomes 0, not negative.
  mask.Fit();
  EXPECT_EQ(mask.leftFill->GetNode().LocalScale().X, 0);
}

TEST_F(BattleEffectsTest, TheArrowPointsAtACharacterOffScreenShowsItsEmotesAndGoesWithIt) {
  auto& arrow = SceneObjectUtils::SpawnPrefab<PlayerArrow>("ui/overlays/player_arrow", canvas);
  // The death at the end of the test destroys the arrow, so the handle is taken while it is still
  // alive.
  auto handle = Platform::HandleOf(&arrow);
  app.Step();
  EXPECT_FALSE(arrow.container->ActiveSelf()) << "no target, no arrow";
  auto goblin = Monster("goblin", 2, Common::Vector(-20, 0));
  goblin->SetName(std::string("Grub <b>the</b> Bold"));
  arrow.SetTarget(goblin);
  app.Step();
  EXPECT_TRUE(arrow.container->ActiveSelf());
  EXPECT_EQ(arrow.icon->GetNode().LocalScale().X, -1) << "mirrored on the left edge";
  auto& rect = *arrow.GetNode().Find<Platform::UiRect>();
  EXPECT_EQ(rect.AnchorMin.X, 0);
  // On the left side both the anchor and the pivot have X 0, which keeps the whole arrow inside
  // the canvas; on the right the anchor moves to X 1.
  EXPECT_EQ(rect.Pivot, (Platform::Vec2{0, 0}));
  EXPECT_EQ(arrow.label->ShownText(), "Grub <b>the</b> Bold") << "a name shows literally";

  goblin->Position = Common::Vector(camera->VisibleWorldRect().Right(), 0);
  app.Step();
  EXPECT_FALSE(arrow.container->ActiveSelf()) << "exactly on the view's edge is on screen";
  goblin->Position = Common::Vector(20, 0);
  app.Step();
  EXPECT_EQ(arrow.icon->GetNode().LocalScale().X, 1);
  EXPECT_EQ(rect.AnchorMin.X, 1);

  auto wave = std::make_shared<Common::EmoteDefinition>();
  wave->SpeechBubbleIcon = "wave";
  wave->DisplayOffscreen = true;
  wave->IconDuration = 0.5;
  goblin->OnEmote.Invoke(goblin, nullptr);  // an emote nobody knows
  EXPECT_FALSE(arrow.emoteBubble->ActiveSelf());
  goblin->OnEmote.Invoke(goblin, wave);
  EXPECT_TRUE(arrow.emoteBubble->ActiveSelf());
  EXPECT_NE(arrow.emoteIcon->Picture, nullptr);
  // The icon lasts 0.5 s, or 30 frames, so the 31st must find the bubble closed.
  app.Step(31);
  EXPECT_FALSE(arrow.emoteBubble->ActiveSelf());

  goblin->OnDeath.Invoke(goblin);
  EXPECT_FALSE(handle);
  // The arrow has to unsubscribe while OnDeath is still being invoked; a callback left behind
  // would point at a destroyed component.
  EXPECT_EQ(goblin->OnDeath.Count(), 0u) << "the arrow let go of its target";
}

// Nothing is asserted here: the test lays out a full battle scene and saves two pictures of it.
TEST_F(BattleEffectsTest, Screenshots) {
  camera->GetNode().SetPosition({0, 0, -10});
  AddBackdrop(app, {0, 0});
  using Style = CharacterOverlayUI::VisualStyle;
  auto hero = AddFighter(*this, "hero",
                         {"skin_tone_2", "hair_spiky_brown", "face_determined", "chest_rare", "shoulders_rare",
                          "feet_rare", "weapon_sword_rare"},
                         {-3, -1.6, 0}, false, Style::Player, "Rowan");
  auto ally = AddFighter(*this, "hero",
                         {"skin_tone_4", "hair_long_red", "face_happy", "outfit_robe_blue", "weapon_staff_common"},
                         {-4.6, -1.2, 0.4}, false, Style::Ally, "Mira");
  auto goblin = AddFighter(*this, "goblin", {"goblin_scout"}, {2.2, -1.5, 0}, true, Style::Enemy, "Goblin Scout");
  auto slime = AddFighter(*this, "slime", {"slime_blue"}, {4.2, -1.9, -0.2}, true, Style::Enemy, "Blue Slime");

  auto def = std::make_shared<Common::SkillAreaDefinition>();
  def->Radius.Min = def->Radius.Max = 1.6;
  def->Radius.SetCurveId("flat");
  auto area = std::make_shared<Common::SkillArea>(9, dungeon, def, Common::Vector(3.2, -1.9), 2, 1.0);
  SceneObjectUtils::SpawnPrefab<SkillAreaView>("effects/skill_area_enemy").Init(area);
  // The warning lasts 30 seconds, far longer than the 160 frames this test runs, so it is present
  // in both pictures.
  SceneObjectUtils::SpawnPrefab<SkillWarningMarker>("effects/skill_warning")
      .Init(2, Common::Vector(-3.3, -1.8), 1.3, 30);

  app.Step(10);
  goblin.Overlay->SetHealthPercentage(0.45);
  slime.Overlay->SetHealthPercentage(0.8);
  ally.Overlay->SetHealthPercentage(0.6);
  hero.Overlay->SetHealthPercentage(0.7);
  goblin.Overlay->GetNode().FindDown<CharacterInfoTicker>()->Show(Common::AttackResult::Critical);
  ally.Overlay->ShowMessage("emotes/cheer", 5);
  // Loot rises from where a kill fell, on the ground between the fighters, as the game spawns it.
  Spark(*this).Init(Resource("gold", 25), {0.5, -1.7});
  app.Step(20);
  app.SaveScreenshot("battle_overlays");

  // The grey takes 120 frames to reach full strength, so 130 are enough for the second picture.
  camera->GetNode().AddComponent<DeathEffect>();
  app.Step(130);
  app.SaveScreenshot("battle_grey_out");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
