// Presses on the world: picking the character under the finger, walks while a press is held, and what the
// release does.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/movement_cursor.h"
#include "client/battle/player_input.h"
#include "client/battle/world_targets.h"
#include "common/data/interaction_definition.h"
#include "common/data/tuning.h"
#include "platform/input/hit_area.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::CharacterFaction;
// The fixture's spawn helpers take the faction as a plain number, so the enum is converted once
// here.
constexpr int kAttacker = static_cast<int>(CharacterFaction::Attacker);
constexpr int kDefender = static_cast<int>(CharacterFaction::Defender);

// A well in the town: tapping it makes the hero use it.
class TestWell : public Platform::Component, public IInteractableObject {
 public:
  std::shared_ptr<Common::InteractionDefinition> Interaction() const override { return interaction; }
  // A fixed point, whatever character asks. It is deliberately unrelated to where a test puts the
  // well's node.
  Common::Vector GetInteractionPosition(const Common::Character&) const override { return {12, 2}; }
  // May be null: the object then still catches presses but has nothing to offer.
  std::shared_ptr<Common::InteractionDefinition> interaction;
};

// Gives the tests a running town dungeon with the player's hero at (30, 1.5) and the input
// component that turns presses into commands. The commands are read back as text from
// ai->commands.
class PlayerInputTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    MakeDungeon("town_hall");
    // The controller needs the dungeon, and the hero is added only after it has run a frame. The
    // hero takes the dungeon's ActorId, which makes it the player's own character.
    controller = std::make_unique<DungeonController>(dungeon, CharacterFaction::Attacker);
    Step();
    hero = AddHero(dungeon->ActorId, kAttacker, {30, 1.5});
    Step(2);
    // The scene owns this component; the fixture only borrows the pointer, so it is looked up anew
    // for each test.
    input = app.GetScene().FindFirst<PlayerInput>();
  }
  // The screen point of a world point on the ground.
  Platform::Vec2 At(double x, double y) { return ScreenOf({x, y}); }

  std::unique_ptr<DungeonController> controller;
  CharacterPtr hero;
  PlayerInput* input = nullptr;
};

// A weight multiplies the distance from the finger and the lowest product is picked. So 5 makes a
// character harder to hit and 0.25 easier. Fainting swaps the preference: a fallen ally becomes
// the easy target and a fallen enemy the hard one.
TEST_F(PlayerInputTest, PickWeightsFavourStandingAlliesAndFaintedEnemies) {
  auto ally = AddHero(3, kAttacker, {31, 2}, "Ally");
  auto enemy = AddMonster("slime", kDefender, {32, 2});
  // Created without a dungeon, so it gets the neutral weight of 1.
  auto outside = Common::Character::Create(0, 1, *player, nullptr);
  EXPECT_FLOAT_EQ(input->GetTargetWeightMultiplier(*outside), 1);
  EXPECT_FLOAT_EQ(input->GetTargetWeightMultiplier(*ally), 5);
  EXPECT_FLOAT_EQ(input->GetTargetWeightMultiplier(*enemy), 1);
  ally->AddStatusCondition(Common::StatusCondition::Faint);
  enemy->AddStatusCondition(Common::StatusCondition::Faint);
  EXPECT_FLOAT_EQ(input->GetTargetWeightMultiplier(*ally), 0.25);
  EXPECT_FLOAT_EQ(input->GetTargetWeightMultiplier(*enemy), 5);
}

TEST_F(PlayerInputTest, TheLowestWeightedDistanceUnderTheFingerWins) {
  auto enemy = AddMonster("slime", kDefender, {33, 1.5});
  auto ally = AddHero(3, kAttacker, {33.3, 1.5}, "Ally");
  Step(3);
  // Uses the middle of the drawn rig and not the ground position, since distances are measured on
  // the picture. The views have to exist first, hence the steps before it.
  auto centre = [&](const CharacterPtr& c) {
    Platform::Vec3 p = ViewOf(c)->RigRenderer()->GetBounds().Center();
    return Common::Vector(p.X, p.Y);
  };
  // On the enemy's centre: a standing enemy 0 away against a standing ally nearby, weighed 5.
  Common::Vector onEnemy = centre(enemy);
  app.Press(At(onEnemy.X, onEnemy.Y));
  EXPECT_EQ(input->SelectedCharacterView(), ViewOf(enemy));
  EXPECT_EQ(RingOf(ViewOf(enemy)), "highlight");
  app.Release(At(onEnemy.X, onEnemy.Y));
  // The press only selects and rings the character; the command is issued on release.
  EXPECT_EQ(ai->commands, std::vector<std::string>({"tap Slime"}));
  EXPECT_EQ(RingOf(ViewOf(enemy)), "none") << "the release gives the ring back";
  // Halfway between the two centres: the standing ally loses (5 against 1), the fainted one wins (0.25).
  Common::Vector between = (centre(enemy) + centre(ally)) * 0.5;
  app.Press(At(between.X, between.Y));
  EXPECT_EQ(input->SelectedCharacterView(), ViewOf(enemy));
  app.Release(At(between.X, between.Y));
  ally->AddStatusCondition(Common::StatusCondition::Faint);
  app.Press(At(between.X, between.Y));
  EXPECT_EQ(input->SelectedCharacterView(), ViewOf(ally));
  app.Release(At(between.X, between.Y));
}

TEST_F(PlayerInputTest, ATapPressedAndReleasedWithinOneFrameStillPicksTheCharacterUnderIt) {
  auto enemy = AddMonster("slime", kDefender, {33, 1.5});
  Step(3);
  Platform::Vec3 centre = ViewOf(enemy)->RigRenderer()->GetBounds().Center();
  // Press and release arrive together, so no held frame has made a selection yet. The release must
  // do the picking itself and leave nothing selected.
  app.QuickTapAt(At(centre.X, centre.Y));
  EXPECT_EQ(ai->commands, std::vector<std::string>({"tap Slime"})) << "the tap went to the ground under the enemy";
  EXPECT_EQ(input->SelectedCharacterView(), nullptr);
}

TEST_F(PlayerInputTest, TheOwnViewIsNeverPicked) {
  // The hero's feet are at Y 1.5, so this point lies on its body. The press must fall through to
  // the ground instead of selecting the hero.
  app.Press(At(30, 2.4));
  EXPECT_EQ(input->SelectedCharacterView(), nullptr);
  app.Release(At(30, 2.4));
  // Stops the test before the index below if no command came.
  ASSERT_EQ(ai->commands.size(), 1u);
  EXPECT_EQ(ai->commands[0].rfind("ground", 0), 0u) << ai->commands[0];
}

TEST_F(PlayerInputTest, AShortTapAlwaysWalksAndAHeldPressOnlyBeyondOneUnit) {
  hero->Destination = {30, 1.5};
  // Only 0.5 from the destination, so holding gives no walk, yet the release still sends one.
  app.Press(At(30.5, 1.5));
  EXPECT_TRUE(ai->commands.empty()) << "within 1.0 of the destination the held press waits";
  app.Release(At(30.5, 1.5));
  EXPECT_EQ(ai->commands, std::vector<std::string>({"ground 30.5 1.5"}));
  ASSERT_NE(input->Cursor(), nullptr);
  EXPECT_EQ(input->Cursor()->GetNode().Position().Z, PlayerInput::kCursorDepth);

  ai->commands.clear();
  // A drag: the press walks beyond 1.0, moving within 1.0 of that walk issues nothing, the release walks.
  app.Drag(At(33, 1.5), At(33.8, 1.5), 4);
  EXPECT_EQ(ai->commands, std::vector<std::string>({"ground 33.0 1.5", "ground 33.8 1.5"}));
}

TEST_F(PlayerInputTest, APressOnAnInteractableIssuesNoWalksAndItsReleaseUsesIt) {
  Platform::Node& node = app.GetScene().CreateNode("Well");
  node.SetLayer(Platform::Layers::Named("Interactable"));
  node.SetPosition({34, 2, 0});
  node.AddComponent<Platform::HitArea>().Size = {1, 1};
  auto& well = node.AddComponent<TestWell>();
  well.interaction = Common::Tuning::GetDefById(Common::Tuning::Current()->Interactions, "revive");
  // The well is about 4 units from this destination, far enough for a held press on bare ground to
  // walk. The empty list therefore proves that the well blocks it.
  hero->Destination = {30, 1.5};
  app.Press(At(34, 2));
  Step(3);
  EXPECT_TRUE(ai->commands.empty());
  app.Release(At(34, 2));
  EXPECT_EQ(ai->commands, std::vector<std::string>({"interact revive"}));
  well.interaction = nullptr;
  app.TapAt(At(34, 2));
  // The count stays at the one command from before: the tap neither uses the object nor passes
  // through to the ground as a walk.
  EXPECT_EQ(ai->commands.size(), 1u) << "an object without an interaction takes the tap";
}

TEST_F(PlayerInputTest, AnUnboundInputIssuesNothing) {
  // Reset unbinds the input from its battle. A tap must then be harmless and must not leave a
  // press marked as active.
  input->Reset();
  app.TapAt(At(33, 1.5));
  EXPECT_TRUE(ai->commands.empty());
  EXPECT_FALSE(input->IsTapActive());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
