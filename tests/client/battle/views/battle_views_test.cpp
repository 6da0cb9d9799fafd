// A small fight played through the simulation with the views of every character watching: walks, a melee
// swing, a ranged shot, a cast with its projectile and burn, hits, a faint, a respawn and a death.
#include <gtest/gtest.h>

#include "client/battle/views/projectile.h"
#include "common/data/skill_definition.h"
#include "common/simulation/skill_utils.h"
#include "view_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using State = CharacterAnimationState;

constexpr const char* kArmouredHero = R"({"Name": "Rowan", "Level": 1, "Inventory": [
    {"Id": "1", "DefinitionId": "weapon_sword_rare", "IsEquipped": true, "IsVisible": true, "Level": 1},
    {"Id": "2", "DefinitionId": "armor_chest_rare", "IsEquipped": true, "IsVisible": true, "Level": 1},
    {"Id": "3", "DefinitionId": "armor_shoulders_rare", "IsEquipped": true, "IsVisible": true, "Level": 1},
    {"Id": "4", "DefinitionId": "armor_feet_rare", "IsEquipped": true, "IsVisible": true, "Level": 1}]})";

size_t ProjectilesInFlight(Platform::Node& root) { return root.FindAllDown<Projectile>().size(); }

TEST_F(ViewFixture, AFightThroughTheSimulationShowsOnTheRigs) {
  ShowOverlays();
  auto dungeon = MakeDungeon();
  auto hero = AddHero(*dungeon, {3, 1.4}, kArmouredHero);
  local = hero;
  auto goblin = AddMonster(*dungeon, "goblin", {7.2, 2.0});
  auto skeleton = AddMonster(*dungeon, "skeleton", {9.6, 1.0});
  auto slime = AddMonster(*dungeon, "slime", {6.4, 0.6});
  app.Step(60);
  CharacterView& heroView = ViewOf(hero);
  heroView.ShowPlayerRing();  // what the world controller does once the player's character is known
  Common::GlobalEventManager::Instance().SendEvent("WorldController:PlayerCharacterSet", nullptr, {});
  CharacterView& goblinView = ViewOf(goblin);
  CharacterView& slimeView = ViewOf(slime);

  // Walk up to the goblin.
  hero->Destination = {5.4, 1.6};
  app.Step(2);
  EXPECT_EQ(heroView.ActiveModelProxy()->CurrentState(), State::Run);
  ASSERT_TRUE(app.WaitUntil([&] { return heroView.ActiveModelProxy()->CurrentState() == State::Idle; }, 300));
  EXPECT_NEAR(heroView.GetNode().LocalPosition().X, 5.4, 1e-6);

  // A melee swing: the clip plays, and when the blow lands the goblin flinches and flashes.
  hero->SetTarget(goblin);
  skeleton->SetTarget(hero);
  goblin->SetTarget(hero);
  int goblinHealth = goblin->Health;
  hero->PerformAttack(goblin, hero->GenerateAttack(goblin));
  EXPECT_EQ(heroView.ActiveModelProxy()->CurrentState(), State::Attack);
  app.Step(12);
  app.SaveScreenshot("views_melee_swing");
  ASSERT_TRUE(app.WaitUntil([&] { return goblin->Health < goblinHealth; }, 120));
  app.Step(1);
  EXPECT_TRUE(goblinView.ActiveModelProxy()->ColorFlash()->Enabled());

  // A ranged shot: the bone leaves the skeleton's hand when its throw lands and is gone when the hit lands.
  int hits = 0;
  hero->OnDamage.Add(Delegate<std::shared_ptr<Common::Character>, Common::DamageInfo&>::Of(
      &hits, [&hits](const std::shared_ptr<Common::Character>&, Common::DamageInfo&) { ++hits; }));
  skeleton->PerformAttack(hero, skeleton->GenerateAttack(hero));
  ASSERT_TRUE(app.WaitUntil([&] { return ProjectilesInFlight(world->GetNode()) > 0; }, 120));
  app.Step(4);
  app.SaveScreenshot("views_projectile_in_flight");
  ASSERT_TRUE(app.WaitUntil([&] { return ProjectilesInFlight(world->GetNode()) == 0; }, 120));
  app.Step(2);
  EXPECT_EQ(hits, 1);

  // A cast: the fireball flies from the hero's hand and the goblin burns.
  auto fireball = Common::Tuning::GetDefById(Common::Tuning::Current()->SkillDefinitions, "fireball");
  Common::SkillUtils::ExecuteSkill(fireball, hero, goblin);
  EXPECT_EQ(heroView.ActiveModelProxy()->CurrentState(), State::Skill);
  app.Step(14);
  app.SaveScreenshot("views_mid_cast");
  ASSERT_TRUE(app.WaitUntil([&] { return ProjectilesInFlight(world->GetNode()) > 0; }, 120));
  ASSERT_TRUE(app.WaitUntil([&] { return !goblinView.OverlayAnimations().empty(); }, 180));

  // The slime faints where it stands and stays; the hero faints too, and comes back at its spawn.
  Platform::Vec3 slimeAt = slimeView.GetNode().LocalPosition();
  slime->Faint();
  hero->Faint();
  app.Step(90);
  EXPECT_EQ(slimeView.GetNode().LocalPosition().X, slimeAt.X);
  EXPECT_NE(world->GetCharacterView(*slime), nullptr);
  app.SaveScreenshot("views_fainted");
  hero->Respawn({3, 1.4});
  app.Step(1);
  EXPECT_NEAR(heroView.GetNode().Position().X, 3, 1e-6);

  // A death: the goblin's view plays its death and then removes itself.
  dungeon->RemoveCharacter(goblin, Common::Dungeon::RemovalReason::Death);
  app.Step(2);
  EXPECT_TRUE(goblinView.IsDying());
  ASSERT_TRUE(app.WaitUntil([&] { return world->GetCharacterView(*goblin) == nullptr; }, 240));
  app.SaveScreenshot("views_after_death");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
