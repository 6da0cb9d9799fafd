// The rules of a view taken one at a time on single characters: how it moves, how deep it lies, when it turns,
// what it wears, its status-effect visuals, and its life from creation to removal.
#include <gtest/gtest.h>

#include "common/data/animation_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/status_effect_definition.h"
#include "common/simulation/effect_base.h"
#include "view_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using State = CharacterAnimationState;

// ShowOverlays is not called here, so the world has no layer and these views carry no overlays.
struct ViewRules : ViewFixture {
  void SetUp() override {
    ViewFixture::SetUp();
    dungeon = MakeDungeon();
    world->Simulate = false;  // positions are set by hand, as the room would send them
  }
  std::shared_ptr<Common::Character> Monster(const std::string& id, Common::Vector at,
                                             Common::CharacterFaction faction = Common::CharacterFaction::Defender) {
    auto c = AddMonster(*dungeon, id, at, faction);
    // One frame lets the new view update itself once before the test looks at it.
    app.Step(1);
    return c;
  }
  std::shared_ptr<Common::Dungeon> dungeon;
};

TEST_F(ViewRules, AViewCatchesUpFastFromFarAndLandsExactlyWhenClose) {
  // Takes the place of the dungeon made in SetUp, both in this fixture and as the one the world
  // watches.
  dungeon = MakeDungeon("town_hall");  // one walking speed everywhere
  auto wolf = Monster("wolf", {20, 1});
  CharacterView& view = ViewOf(wolf);
  app.Step(60);  // past its entrance
  double speed = wolf->WalkSpeed();
  ASSERT_GT(speed, 0);
  double dt = Orrindel::Testing::TestApp::kFrameSeconds;
  struct Case {
    double distance;  // in walk speeds
    double expectedStep;
  };
  // Beyond three walk speeds it jumps; beyond one it runs at twice the speed; closer than a step it lands.
  const Case cases[] = {{4, 4 * speed}, {2, 2 * speed * dt}, {0.5, speed * dt}, {0.5 * dt, 0.5 * dt * speed}};
  for (const Case& c : cases) {
    double from = view.GetNode().LocalPosition().X;
    // Measured from where the view stands now, not from a fixed point, so the error of one case
    // does not carry into the next. With distance 2 the gap is two walk speeds, and one frame
    // closes 2 * speed * dt of it.
    wolf->Position = {from + c.distance * speed, 1};
    app.Step(1);
    EXPECT_NEAR(view.GetNode().LocalPosition().X - from, c.expectedStep, 1e-4) << c.distance << " walk speeds";
    // Puts the character back under its view, so the next case starts with no gap left to close.
    wolf->Position = {view.GetNode().LocalPosition().X, 1};
    app.Step(1);
  }
  // Standing on its character, it idles.
  app.Step(1);
  EXPECT_EQ(view.ActiveModelProxy()->CurrentState(), State::Idle);
}

TEST_F(ViewRules, TheLocalPlayerItsTargetAndItsAlliesAreDrawnNearer) {
  auto hero = AddHero(*dungeon, {2, 2}, R"({"Name": "Rowan"})");
  local = hero;
  auto target = Monster("goblin", {3, 2});
  auto other = Monster("goblin", {4, 2});
  auto ally = Monster("slime_minion", {5, 2}, Common::CharacterFaction::Attacker);
  hero->SetTarget(target);
  app.Step(2);
  // This goblin is neither the player, its target nor an ally, and it stands at the same y of 2.
  // Its depth is the base from which the other three are measured.
  double plain = ViewOf(other).GetNode().LocalPosition().Z;
  Common::BoundingBox bounds = dungeon->BattleBounds();
  // Depth is the height within the battle bounds as a fraction: 0 at the lowest y and 1 at the
  // highest. Someone standing lower therefore lies nearer to the camera and covers those behind.
  EXPECT_NEAR(plain, (2 - bounds.Min.Y) / (bounds.Max.Y - bounds.Min.Y), 1e-9);
  EXPECT_NEAR(ViewOf(hero).GetNode().LocalPosition().Z, plain - 0.05, 1e-9);
  EXPECT_NEAR(ViewOf(target).GetNode().LocalPosition().Z, plain - 0.01, 1e-9);
  // The ally's offset is so small that it settles ties at equal y and hardly competes with a real
  // difference in height. The tolerance is tightened to match.
  EXPECT_NEAR(ViewOf(ally).GetNode().LocalPosition().Z, plain - 0.000001, 1e-12);
  EXPECT_LT(ViewOf(ally).GetNode().LocalPosition().Z, plain);
}

TEST_F(ViewRules, ASmallSidewaysDifferenceDoesNotTurnTheView) {
  auto goblin = Monster("goblin", {5, 1});
  auto dummy = Monster("slime", {3, 1});
  dummy->AddStatusCondition(Common::StatusCondition::Immobilized);  // its view jumps to wherever it is put
  goblin->SetTarget(dummy);
  app.Step(2);
  CharacterView& view = ViewOf(goblin);
  EXPECT_TRUE(view.IsFacingLeft());
  double deadzone = Common::Tuning::Current()->General()->CharacterFlipDeadzone;
  // The goblin stands at x 5. Half a dead zone to its right is not enough to turn it, though the
  // target is already on the other side; three dead zones are.
  dummy->Position = {5 + deadzone / 2, 1};  // inside the dead zone: keeps facing left
  app.Step(2);
  EXPECT_TRUE(view.IsFacingLeft());
  dummy->Position = {5 + deadzone * 3, 1};
  app.Step(2);
  EXPECT_FALSE(view.IsFacingLeft());
  // Facing right is the rig's unturned position, with a rotation of 0 about y.
  EXPECT_EQ(view.ActiveModelProxy()->Root()->LocalEuler().Y, 0);
}

TEST_F(ViewRules, MonstersWearTheirVariantsOnTheOtherSideAndTheirOwnSkinsOnThePlayersSide) {
  auto enemy = Monster("slime", {2, 1});
  auto friendly = Monster("slime", {3, 1}, Common::CharacterFaction::Attacker);
  // Defender is the side opposite to the world's player faction, so this slime wears the variants,
  // while the Attacker one wears its own skin.
  EXPECT_EQ(ViewOf(enemy).SkinIds(), (std::vector<std::string>{"slime_red", "slime_purple"}));
  EXPECT_EQ(ViewOf(friendly).SkinIds(), (std::vector<std::string>{"slime_blue"}));
  // The list is compared right after the call, so the choice must take effect without a frame in
  // between.
  ViewOf(enemy).SetForceUseDefaultSkin(true);
  EXPECT_EQ(ViewOf(enemy).SkinIds(), (std::vector<std::string>{"slime_blue"}));
}

TEST_F(ViewRules, AHeroWearsItsLooksAndOnlyItsVisibleEquipment) {
  // Both pieces are equipped, but only the sword is visible, so being equipped alone must not put
  // a piece on the rig.
  auto hero = AddHero(*dungeon, {2, 1}, R"({"Name": "Rowan", "Inventory": [
      {"Id": "1", "DefinitionId": "weapon_sword_rare", "IsEquipped": true, "IsVisible": true, "Level": 1},
      {"Id": "2", "DefinitionId": "armor_head_rare", "IsEquipped": true, "IsVisible": false, "Level": 1}]})");
  app.Step(1);
  std::vector<std::string> skins = ViewOf(hero).SkinIds();
  ASSERT_FALSE(skins.empty());
  // Equipment comes after the looks in the list, so the sword is its last entry.
  EXPECT_EQ(skins.back(), "weapon_sword_rare");
  EXPECT_EQ(std::count(skins.begin(), skins.end(), "head_rare"), 0);
  hero->SetCustomizations(std::nullopt);  // no looks at all: only the visible sword is left
  EXPECT_EQ(ViewOf(hero).SkinIds(), (std::vector<std::string>{"weapon_sword_rare"}));
}

TEST_F(ViewRules, AStatusVisualAskedForTwiceIsOneEffectUntilBothAreGone) {
  auto goblin = Monster("goblin", {2, 1});
  CharacterView& view = ViewOf(goblin);
  auto stun = Common::Tuning::GetDefById(Common::Tuning::Current()->StatusEffects, "status_stun");
  auto visual = stun->OverlayEffectAnimation;
  view.AddOverlayAnimation(visual);
  view.AddOverlayAnimation(visual);
  ASSERT_EQ(view.OverlayAnimations().size(), 1u);
  EXPECT_EQ(view.OverlayAnimations().begin()->second.ReferenceCount, 2);
  // The count runs 1, 2, 1, 0 over the two additions and two removals. The effect has to outlive
  // the first removal, as something else may still be asking for it.
  view.RemoveOverlayAnimation(visual);
  EXPECT_EQ(view.OverlayAnimations().size(), 1u);
  view.RemoveOverlayAnimation(visual);
  EXPECT_TRUE(view.OverlayAnimations().empty());
  view.AddOverlayAnimation(visual);
  view.SetTrackingStyle(CharacterView::TrackingStyle::EmoteOnly, false, std::nullopt);  // leaving Full clears them
  EXPECT_TRUE(view.OverlayAnimations().empty());
}

TEST_F(ViewRules, ACharacterAtNoHealthIsShownFaintedAndAFaintedViewStaysPut) {
  auto def = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, "goblin");
  // Built by hand and not with Monster, because the health and the Faint status must be in place
  // before the view is made. The reason Exist also keeps the entrance from playing.
  auto goblin = dungeon->InstantiateCharacter(def, 1, static_cast<int>(Common::CharacterFaction::Defender));
  goblin->SetInitialPosition({3, 1});
  goblin->Health = 0;
  goblin->AddStatusCondition(Common::StatusCondition::Faint);
  dungeon->ExecuteAction(Common::Links::CharacterSpawn(goblin, Common::Dungeon::AdditionReason::Exist));
  CharacterView& view = ViewOf(goblin);
  // Checked before a frame is stepped: the view must already lie down when its creation is
  // finished.
  EXPECT_EQ(view.ActiveModelProxy()->CurrentState(), State::Death);
  goblin->Position = {6, 1};
  app.Step(3);
  // The character was moved to x 6, yet after three frames the view is still at 3, where it was
  // created.
  EXPECT_EQ(view.GetNode().LocalPosition().X, 3);
}

TEST_F(ViewRules, ABossLiesOnAfterItsDeathWhileOthersRemoveThemselves) {
  auto golem = Monster("golem", {3, 1});
  auto goblin = Monster("goblin", {5, 1});
  dungeon->RemoveCharacter(golem, Common::Dungeon::RemovalReason::Death);
  dungeon->RemoveCharacter(goblin, Common::Dungeon::RemovalReason::Death);
  // Long enough for the goblin's view to finish its death and destroy itself. Both removals have
  // the same reason, so the difference lies in the views and not in how they were asked.
  app.Step(200);
  EXPECT_NE(world->GetCharacterView(*golem), nullptr);
  // The world's entry for the goblin is still there; its handle gives null because the view behind
  // it is gone.
  EXPECT_EQ(world->GetCharacterView(*goblin), nullptr);
  EXPECT_TRUE(ViewOf(golem).IsDying());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
