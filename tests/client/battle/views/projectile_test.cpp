/*
 * Fires arrows from a hero's view and checks where they start, how they are turned, how fast they
 * fly and when they disappear. The fixture sets up a dungeon with one hero and turns the world's
 * simulation off before any frame is stepped. Tests work out the launch point from the rig's
 * weapon tip, spawn an arrow and look it up again among the world's nodes.
 */
#include <gtest/gtest.h>

#include "client/battle/views/projectile.h"
#include "common/data/projectile_definition.h"
#include "view_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

struct ProjectileTest : ViewFixture {
  void SetUp() override {
    ViewFixture::SetUp();
    dungeon = MakeDungeon();
    world->Simulate = false;
    hero = AddHero(*dungeon, {3, 1}, R"({"Name": "Rowan"})");
    app.Step(1);
    arrow = Common::Tuning::GetDefById(Common::Tuning::Current()->Projectiles, "arrow");
  }
  // Searches afresh on each call and gives null once nothing flies. A pointer kept from before the
  // arrival must not be used after it.
  Projectile* Flying() const {
    auto all = world->GetNode().FindAllDown<Projectile>();
    return all.empty() ? nullptr : all.front();
  }
  Platform::Vec3 Start(bool left) {
    Platform::Node& tip = ViewOf(hero).ActiveModelProxy()->FindAttachment("weapon_tip");
    Platform::Vec3 local = tip.LocalPosition(), parent = tip.Parent()->Position();
    // Facing left mirrors the tip about its parent: with the parent at 3 and the tip 0.4 away, the
    // shot starts at 2.6, not 3.4.
    return {parent.X + (left ? -local.X : local.X), parent.Y + local.Y, parent.Z + local.Z};
  }
  std::shared_ptr<Common::Dungeon> dungeon;
  std::shared_ptr<Common::Character> hero;
  std::shared_ptr<Common::ProjectileDefinition> arrow;
};

TEST_F(ProjectileTest, ItCoversItsDistanceInItsFlightTimeAndVanishesOnArrival) {
  Platform::Vec3 start = Start(false);
  ViewOf(hero).SpawnProjectile(arrow, Platform::Vec3{start.X + 5, start.Y, start.Z}, 0.5f);
  Projectile* flying = Flying();
  ASSERT_NE(flying, nullptr);
  // 5 units in 0.5 s.
  EXPECT_NEAR(flying->Velocity(), 10, 1e-4);
  EXPECT_NEAR(flying->GetNode().LocalPosition().X, start.X, 1e-6);
  EXPECT_NEAR(flying->GetNode().LocalEuler().Z, 0, 1e-9);
  int frames = 0;
  // The cap ends the loop if the arrow never arrives.
  while (Flying() && frames < 100) {
    app.Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1);  // 0.5 s at 60 frames a second
}

TEST_F(ProjectileTest, ALeftFacingShooterLaunchesFromTheMirroredSideAndAShotUpwardTurnsUp) {
  CharacterView& view = ViewOf(hero);
  view.SetTrackingStyle(CharacterView::TrackingStyle::EmoteOnly, true, std::nullopt);  // faces left, stands still
  view.SetTrackingStyle(CharacterView::TrackingStyle::Full, true, std::nullopt);
  ASSERT_TRUE(view.IsFacingLeft());
  Platform::Vec3 start = Start(true);
  // Straight above the mirrored point, so the angle is exactly 90; a launch from the other side
  // would lean.
  view.SpawnProjectile(arrow, Platform::Vec3{start.X, start.Y + 3, start.Z}, 1.0f);
  Projectile* flying = Flying();
  ASSERT_NE(flying, nullptr);
  EXPECT_NEAR(flying->GetNode().LocalPosition().X, start.X, 1e-6);
  EXPECT_LT(flying->GetNode().LocalPosition().X, view.GetNode().Position().X);  // in front, on the left
  EXPECT_NEAR(flying->GetNode().LocalEuler().Z, 90, 1e-9);
}

TEST_F(ProjectileTest, NoFlightTimeArrivesAtOnceAndATargetWithoutAViewGetsNothing) {
  Platform::Vec3 start = Start(false);
  ViewOf(hero).SpawnProjectile(arrow, Platform::Vec3{start.X + 2, start.Y, start.Z}, 0);
  // Even with no flight time the arrow exists until the next frame.
  ASSERT_NE(Flying(), nullptr);
  app.Step(1);
  EXPECT_EQ(Flying(), nullptr);
  auto def = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, "goblin");
  // Created on its own and never added to the dungeon, so the world has no view to aim at.
  auto stranger = Common::Character::Create(0, 1, def, nullptr);
  ViewOf(hero).SpawnProjectile(arrow, stranger, 0.5f);
  EXPECT_EQ(Flying(), nullptr);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
