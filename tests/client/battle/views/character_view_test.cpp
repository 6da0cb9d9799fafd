#include <gtest/gtest.h>

#include "view_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using State = CharacterAnimationState;
constexpr const char* kHero = R"({"Name": "Rowan", "Level": 1})";

TEST_F(ViewFixture, ViewShowsItsRigIdlesAndFollowsItsCharacterTowardItsTarget) {
  auto dungeon = MakeDungeon();
  auto hero = AddHero(*dungeon, {3, 1.5}, kHero);
  local = hero;
  auto goblin = AddMonster(*dungeon, "goblin", {8, 2});
  app.Step(2);

  CharacterView& heroView = ViewOf(hero);
  CharacterView& goblinView = ViewOf(goblin);
  ASSERT_NE(heroView.RigRenderer(), nullptr);
  EXPECT_TRUE(heroView.RigRenderer()->HasRig());
  EXPECT_EQ(heroView.GetNode().LocalPosition().X, 3);
  // Spawned characters play their spawn clip first, then settle into their idle loop.
  ASSERT_TRUE(app.WaitUntil([&] { return goblinView.ActiveModelProxy()->CurrentState() == State::Idle; }, 120));

  // Once the hero has recovered from its entrance it walks toward the goblin: the view runs after it, facing where it
  // goes, and stops on it.
  ASSERT_TRUE(app.WaitUntil([&] { return !hero->IsRecovering(); }, 120));
  hero->Destination = {5.2, 1.6};
  app.Step(3);
  EXPECT_EQ(heroView.ActiveModelProxy()->CurrentState(), State::Run);
  EXPECT_GT(heroView.GetNode().LocalPosition().X, 3);
  EXPECT_FALSE(heroView.IsFacingLeft());
  ASSERT_TRUE(app.WaitUntil([&] { return heroView.ActiveModelProxy()->CurrentState() == State::Idle; }, 400));
  EXPECT_NEAR(heroView.GetNode().LocalPosition().X, 5.2, 1e-6);
  EXPECT_NEAR(heroView.GetNode().LocalPosition().Y, 1.6, 1e-6);

  // Each takes the other as its target and turns to face it.
  hero->SetTarget(goblin);
  goblin->SetTarget(hero);
  app.Step(2);
  EXPECT_FALSE(heroView.IsFacingLeft());
  EXPECT_EQ(heroView.ActiveModelProxy()->Root()->LocalEuler().Y, 0);
  EXPECT_EQ(goblinView.ActiveModelProxy()->Root()->LocalEuler().Y, 180);
  app.SaveScreenshot("views_follow_and_face");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
