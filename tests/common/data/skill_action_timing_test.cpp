/*
 * Checks the values of a skill action that depend on who performs it: range, projectile, impact
 * delay, action delay and cast time. The fixture installs one document before each test and builds
 * characters from its monster rows, so the actor's weapon, reach and projectile all come from the
 * same data as the action. Range is settled first, because an action with the default range takes
 * the actor's projectile while one with its own range keeps its own. The projectile then decides
 * the impact delay, and the caster animation decides the delay and the cast time.
 */
#include <gtest/gtest.h>

#include "common/data/animation_definition.h"
#include "common/data/character_definition.h"
#include "common/data/projectile_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/simulation/character.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::TuningTest;

// The projectile speeds are 10, 5 and 20, so a flight time tells which projectile was used.
// "archer" has a projectile on its own row, "knight" gets one through the sword's visuals, and
// "peasant" has none. The projectile "stuck" has no Speed.
constexpr std::string_view kDocument = R"({
  "General Tuning": [{"PlayerFootprint": 0.5, "RangedWeaponRange": 8}],
  "Curves": {"flat": {"Values": [1]}},
  "Item Rarities": {"common": {"Id": "common"}},
  "Item Stacking": [{}, {"stat": [{"Common": -1}]}],
  "Monster Definitions": {
    "archer": {"Id": "archer", "AttackRange": "Ranged", "Projectile": "arrow",
               "StatRanges": [{"Stat": "Health", "Min": 100, "Max": 100, "curve": "flat"}]},
    "knight": {"Id": "knight", "inventory": ["sword"],
               "StatRanges": [{"Stat": "Health", "Min": 100, "Max": 100, "curve": "flat"}]},
    "peasant": {"Id": "peasant", "AttackRange": "Melee",
                "StatRanges": [{"Stat": "Health", "Min": 100, "Max": 100, "curve": "flat"}]}
  },
  "Item Definitions": {"sword": {"Id": "sword", "Slot": 3, "visualsId": "sword_look", "rarity": "common",
                                 "Range": 1}},
  "Item Visuals": {"sword_look": {"Id": "sword_look", "Animations": "sword_set", "Projectile": "bolt"}},
  "Animation Sets": {"sword_set": {"CriticalAttack": "crit"}},
  "Animations": {
    "spark": {"Id": "spark", "StartupTime": 0.3, "TotalTime": 1.25},
    "smite": {"Id": "smite", "UseAttackAnimation": true, "StartupTime": 0.5, "TotalTime": 2},
    "crit": {"Id": "crit", "StartupTime": 0.2, "TotalTime": 0.8}
  },
  "Projectiles": {"arrow": {"Id": "arrow", "Speed": 10}, "bolt": {"Id": "bolt", "Speed": 5},
                  "dart": {"Id": "dart", "Speed": 20}, "stuck": {"Id": "stuck"}},
  "Skill Actions": {
    "default_shot": {"Id": "default_shot", "RangeType": 0, "Projectile": "dart", "TargetAnimation": "spark"},
    "ranged_shot": {"Id": "ranged_shot", "RangeType": 2, "Projectile": "dart"},
    "hex": {"Id": "hex", "RangeType": 2, "TargetAnimation": "spark", "CasterAnimation": "spark"},
    "smite": {"Id": "smite", "CasterAnimation": "smite"},
    "bare": {"Id": "bare"},
    "stuck": {"Id": "stuck", "RangeType": 2, "Projectile": "stuck"}
  }
})";

class SkillActionTimingTest : public TuningTest {
 protected:
  // Runs before each test, so no test sees a document or a character left by another.
  void SetUp() override { tuning = Install(kDocument); }

  // The position is set after creation, since Create does not take one. Tests that don't measure
  // distance can leave it at the default.
  std::shared_ptr<Character> Make(const char* id, Vector position = {}) {
    auto character = Character::Create(0, 1, Row(tuning->MonsterDefinitions, id), nullptr);
    character->Position = position;
    return character;
  }
  // The reference stays valid after the pointer from Row is gone because the fixture's tuning
  // keeps the sheet and its rows alive for the whole test.
  const SkillActionDefinition& Action(const char* id) { return *Row(tuning->SkillActions, id); }

  std::shared_ptr<Tuning> tuning;
};

TEST_F(SkillActionTimingTest, DefaultRangeTakesTheActorsReachAndProjectile) {
  auto archer = Make("archer");
  auto peasant = Make("peasant");
  // Range type 0 means Default and defers to the actor, so the archer makes it Ranged. With no
  // actor it stays Default. A range set on the action, as in "ranged_shot", wins even over a melee
  // actor.
  EXPECT_EQ(Action("default_shot").GetRange(archer.get()), RangeType::Ranged);
  EXPECT_EQ(Action("default_shot").GetRange(nullptr), RangeType::Default);
  EXPECT_EQ(Action("ranged_shot").GetRange(peasant.get()), RangeType::Ranged);

  // With the default range the actor's arrow replaces the action's own dart; the dart is used only
  // when the actor has no projectile or there is no actor.
  EXPECT_EQ(Action("default_shot").GetProjectile(archer.get())->Id, "arrow");
  EXPECT_EQ(Action("default_shot").GetProjectile(peasant.get())->Id, "dart");  // the actor has none
  EXPECT_EQ(Action("default_shot").GetProjectile(nullptr)->Id, "dart");
  // This action sets its own range, so the same archer's arrow is ignored and the dart stays.
  EXPECT_EQ(Action("ranged_shot").GetProjectile(archer.get())->Id, "dart");
  EXPECT_EQ(Action("default_shot").GetProjectile(Make("knight").get())->Id, "bolt");  // the weapon's
  EXPECT_EQ(Action("bare").GetProjectile(nullptr), nullptr);
}

TEST_F(SkillActionTimingTest, ImpactDelayIsTheFlightOrTheTargetAnimationsStartup) {
  auto archer = Make("archer", Vector(0, 0));
  auto target = Make("peasant", Vector(15, 0));
  // Distance over speed: the arrow covers 15 at speed 10 in 1.5, the dart at speed 20 in 0.75.
  // "default_shot" also has a target animation with a startup of 0.3, so 1.5 shows that the flight
  // replaces the startup and is not added to it.
  EXPECT_DOUBLE_EQ(Action("default_shot").ImpactDelayForTarget(archer.get(), target.get()), 1.5);
  EXPECT_DOUBLE_EQ(Action("ranged_shot").ImpactDelayForTarget(archer.get(), target.get()), 0.75);
  // Without a target the delay is 0, and the startup of the target animation is not used either.
  EXPECT_EQ(Action("default_shot").ImpactDelayForTarget(archer.get(), nullptr), 0);
  // Without an actor the projectile does not count.
  EXPECT_EQ(Action("default_shot").ImpactDelayForLocation(nullptr, Vector(15, 0)), 0.3);
  // "hex" has its own range and no projectile. Had the archer's arrow counted, the result would be
  // 1.5; instead the startup of "spark" applies.
  EXPECT_EQ(Action("hex").ImpactDelayForTarget(archer.get(), target.get()), 0.3);
  EXPECT_EQ(Action("bare").ImpactDelayForTarget(target.get(), archer.get()), 0);
  EXPECT_DOUBLE_EQ(Action("bare").ImpactDelayForTarget(archer.get(), target.get()), 1.5);  // the archer's arrow
  // A skill area acting has no projectile of its own: only the step's counts.
  auto area = std::make_shared<DungeonEntity>(7, nullptr);
  // Moves the area off the target's axis. The distance is the root of 15² + 5², about 15.81, which
  // at the dart's speed of 20 gives roughly 0.79.
  area->Position = Vector(0, 5);
  EXPECT_DOUBLE_EQ(Action("default_shot").ImpactDelayForTarget(area.get(), target.get()),
                   Vector(0, 5).GetDistance(Vector(15, 0)) / 20);
  EXPECT_EQ(Action("bare").ImpactDelayForTarget(area.get(), target.get()), 0);
  // A projectile without a speed cannot give a flight time, and this throws instead of returning a
  // delay.
  EXPECT_THROW(Action("stuck").ImpactDelayForTarget(archer.get(), target.get()), InvalidOperationError);
}

TEST_F(SkillActionTimingTest, DelayAndCastTimeComeFromTheAnimationForTheActorsWeapon) {
  auto knight = Make("knight");
  auto peasant = Make("peasant");
  // This overload takes the actor and finds the weapon itself: the knight's sword leads to "crit",
  // which is combined with "smite".
  auto borrowed = Action("smite").GetAnimation(knight.get());
  ASSERT_TRUE(borrowed);
  EXPECT_EQ(borrowed->Id, "crit::smite");
  // The action delay is the animation's startup and the cast time its total. Both come from the
  // borrowed "crit" (0.2 and 0.8), not from the 0.5 and 2 on the "smite" row.
  EXPECT_EQ(Action("smite").GetActionDelay(knight.get()), 0.2);
  EXPECT_EQ(Action("smite").GetCastTime(knight.get()), 0.8);
  EXPECT_EQ(Action("smite").GetAnimation(peasant.get()), nullptr);  // no weapon to borrow from
  // When no animation can be built the time is 0 and not an error, so an unarmed actor or a null
  // one can still be asked.
  EXPECT_EQ(Action("smite").GetCastTime(peasant.get()), 0);
  EXPECT_EQ(Action("smite").GetCastTime(nullptr), 0);
  // "spark" does not borrow, so its times hold for a null actor and an unarmed one alike.
  EXPECT_EQ(Action("hex").GetActionDelay(nullptr), 0.3);
  EXPECT_EQ(Action("hex").GetCastTime(peasant.get()), 1.25);
  EXPECT_EQ(Action("bare").GetCastTime(knight.get()), 0);
}

}  // namespace
}  // namespace Orrindel::Common
