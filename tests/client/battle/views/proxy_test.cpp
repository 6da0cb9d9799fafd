// A rig wrapped by its proxy: dressing, facing, attachment points, flashes, animation definitions, effects.
#include <gtest/gtest.h>

#include "base/log.h"

#include "client/battle/views/one_time_animation.h"
#include "client/battle/views/projectile.h"
#include "common/data/animation_definition.h"
#include "common/data/projectile_definition.h"
#include "view_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using State = CharacterAnimationState;

// Builds rigs directly through their proxy, with no character behind them, so a test controls
// every state, skin and effect itself.
struct ProxyTest : ViewFixture {
  SkeletalModelProxy Spawn(const std::string& rig) {
    // Each proxy gets a holder node of its own, which stays in the scene after the proxy object is
    // gone.
    Platform::Node& holder = scene.CreateNode("Holder", &world->GetNode());
    holder.SetLocalPosition({4, 1, 0.5});
    return SkeletalModelProxy(rig, holder, "Character");
  }
  static std::string PictureOf(SkeletalModelProxy& proxy, const std::string& slot) {
    Platform::RigView& rig = *proxy.RigRenderer();
    const Platform::RigPicture* picture = rig.Pose().PictureOf(rig.Data()->FindSlot(slot));
    // An empty string means that the slot shows no picture at all.
    return picture ? picture->Image.string() : "";
  }
};

TEST_F(ProxyTest, LaterSkinsWinWhereTheyOverlapAndAnEmptyListKeepsTheLook) {
  SkeletalModelProxy hero = Spawn("hero");
  // Both weapon skins fill the same slot and the hammer comes later, so it wins, while the hair
  // between them is kept.
  hero.SetSkins({"weapon_sword_common", "hair_short_brown", "weapon_hammer_epic"});
  EXPECT_EQ(PictureOf(hero, "weapon"), "hammer_epic.svg");
  EXPECT_EQ(PictureOf(hero, "hair"), "hair_short.svg");
  hero.SetSkins({});
  EXPECT_EQ(PictureOf(hero, "weapon"), "hammer_epic.svg");
  hero.SetSkins({"no_such_skin"});  // an empty composite: only the default skin shows
  EXPECT_EQ(PictureOf(hero, "weapon"), "");
}

TEST_F(ProxyTest, ATintColoursExactlyTheSlotsItsPrefixNames) {
  SkeletalModelProxy hero = Spawn("hero");
  hero.SetSkins({"hair_short_brown"});
  hero.ApplyTint({"#FF0000", "hair"});
  Platform::RigPose& pose = hero.RigRenderer()->Pose();
  const auto& slots = hero.RigRenderer()->Data()->Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slots outside the prefix must keep the colour from the rig's data, so a tint that spills
    // over fails with the slot's name.
    Platform::Color expected = slots[i].Name.starts_with("hair") ? Platform::Color{1, 0, 0, 1} : slots[i].Color;
    EXPECT_EQ(pose.Slots()[i].BaseColor, expected) << slots[i].Name;
  }
  // A colour that can't be parsed resets the slots to white; the red from before does not stay.
  hero.ApplyTint({"not a colour", "hair"});
  EXPECT_EQ(pose.Slots()[static_cast<size_t>(hero.RigRenderer()->Data()->FindSlot("hair"))].BaseColor,
            Platform::Color::White());
}

TEST_F(ProxyTest, FacingIsAHalfTurnAndNamesWithoutAPointFallBackToTheRig) {
  SkeletalModelProxy goblin = Spawn("goblin");
  // The 7 degrees serve as a marker: they would be lost if setting an unchanged facing rewrote the
  // rotation, or if the turn replaced more than Y.
  goblin.Root()->SetLocalEuler({0, 0, 7});
  goblin.SetShouldFlipX(false);  // the value it has: untouched
  EXPECT_EQ(goblin.Root()->LocalEuler().Z, 7);
  goblin.SetShouldFlipX(true);
  EXPECT_EQ(goblin.Root()->LocalEuler().Y, 180);
  EXPECT_EQ(goblin.Root()->LocalEuler().Z, 7);
  EXPECT_EQ(goblin.FindAttachment("head").Name(), "head");
  // The goblin has no such point, so the rig's own node comes back. Comparing addresses proves it
  // is that very node.
  EXPECT_EQ(&goblin.FindAttachment("weapon_tip"), goblin.RigNode());
}

TEST_F(ProxyTest, AFlashGoesToItsColourAndBackOnceThenRests) {
  SkeletalModelProxy slime = Spawn("slime");
  slime.FlashColor(Platform::Color::White(), {1, 0, 0, 1}, 0.1f, 1);
  Platform::RigPose& pose = slime.RigRenderer()->Pose();
  // At 60 frames a second, 0.1 s is 6 frames out and 6 back, so the seventh frame below takes the
  // flash past its end.
  app.Step(6);  // 0.1 s: at the far colour
  EXPECT_NEAR(pose.Color().G, 0, 0.05);
  app.Step(7);  // back past the start
  EXPECT_FALSE(slime.ColorFlash()->Enabled());
  EXPECT_EQ(pose.Color(), Platform::Color::White());
}

TEST_F(ProxyTest, ADefinitionWithoutAClipCallsBackAfterItsTimeAndLeavesTheStateAlone) {
  SkeletalModelProxy goblin = Spawn("goblin");
  goblin.SetState(State::Idle);
  auto def = std::make_shared<Common::AnimationDefinition>();
  // No clip is named, so only this time decides when the callback comes: 0.25 s is 15 frames,
  // which means none after 10 and one after 20.
  def->TotalTime = 0.25;
  int calls = 0;
  goblin.PlayAnimation(
      State::Skill, def, [&] { ++calls; }, 1);
  EXPECT_EQ(goblin.CurrentState(), State::Idle);
  app.Step(10);
  EXPECT_EQ(calls, 0);
  app.Step(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(ProxyTest, EffectsWaitTheirDelaySitAtTheirPointAndCanBeCancelled) {
  SkeletalModelProxy goblin = Spawn("goblin");
  auto def = std::make_shared<Common::AnimationDefinition>();
  def->SkeletonAnimation = "attack";
  // The delay of 0.1 s is 6 frames: nothing is active right after the call, and the effect is
  // there after 8.
  def->Effects.push_back(std::make_shared<Common::VisualEffectDefinition>(
      Common::VisualEffectDefinition{"vfx_impact", "impact", false, 0.1}));
  def->Effects.push_back(std::make_shared<Common::VisualEffectDefinition>(
      Common::VisualEffectDefinition{"no_such_effect", "impact", false, 0}));
  def->Sounds.push_back({"sfx_hit_blunt", 0.3});
  goblin.PlayAnimation(State::Attack, def, {}, 1);
  // The sound is already recorded before the first frame, while the impact effect still waits.
  EXPECT_EQ(sounds, (std::vector<std::string>{"sfx_hit_blunt"}));
  EXPECT_EQ(goblin.ActiveVisualEffectCount(), 0u);
  app.Step(8);
  ASSERT_EQ(goblin.ActiveVisualEffectCount(), 1u);  // the missing one was only logged
  EXPECT_NE(goblin.FindAttachment("impact").FindDown<OneTimeAnimation>(), nullptr);
  goblin.CancelActiveVisualEffects();
  EXPECT_EQ(goblin.ActiveVisualEffectCount(), 0u);
  // Cancelling takes the node out of the rig at once, not only out of the count.
  EXPECT_EQ(goblin.FindAttachment("impact").FindDown<OneTimeAnimation>(), nullptr);
}

TEST_F(ProxyTest, AnEffectStillWaitingWhenItsRigGoesIsDroppedWithIt) {
  std::vector<std::string> errors;
  // Collects only errors, so a late effect that fails on its missing rig is noticed even if
  // nothing crashes.
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  Platform::Node* holder = nullptr;
  {
    // The inner block ends the proxy while its effect still has 0.1 s to wait; the holder is
    // remembered outside so that the rig's nodes can be destroyed afterwards.
    SkeletalModelProxy goblin = Spawn("goblin");
    holder = goblin.RigNode()->Parent();
    goblin.PlayAnimatedEffect(std::make_shared<Common::VisualEffectDefinition>(
        Common::VisualEffectDefinition{"vfx_impact", "impact", false, 0.1}));
  }
  holder->Destroy();
  // 20 frames are a third of a second, well past the delay, so the effect's moment has come and
  // gone.
  app.Step(20);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(app.GetScene().FindFirst<OneTimeAnimation>(), nullptr) << "the effect came after its rig was gone";
}

TEST_F(ProxyTest, AOneTimeEffectRemovesItselfWhenItHasPlayed) {
  SkeletalModelProxy goblin = Spawn("goblin");
  goblin.PlayAnimatedEffect(std::make_shared<Common::VisualEffectDefinition>(
      Common::VisualEffectDefinition{"vfx_impact", "impact", false, 0}));
  app.Step(3);
  // Seen alive first; otherwise an effect that never started would pass the wait below.
  ASSERT_EQ(goblin.ActiveVisualEffectCount(), 1u);
  ASSERT_TRUE(app.WaitUntil([&] { return goblin.ActiveVisualEffectCount() == 0; }, 120));
}

}  // namespace
}  // namespace Orrindel::Client::Testing
