/*
 * Exercises how a character's skill cooldowns start, run down and shorten, what forbids a skill,
 * what a passive one gives and how resistance rolls come out. Each test adds at least one goblin
 * to the fixture's simulation, drives it through Character calls and reads the result back through
 * Remaining or the Can and Should queries. Skills are looked up by id in the current tuning, so
 * the expected numbers hold only for the rows installed there.
 */
#include "common/data/skill_definition.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

class SkillTest : public SimulationTest {
 protected:
  static std::shared_ptr<SkillDefinition> Skill(const std::string& id) {
    return Tuning::GetDefById(Tuning::Current()->SkillDefinitions, id);
  }
  // A skill with no cooldown record reads as 0, the same as one whose time has run out. The id
  // must exist in the tuning, because the definition is dereferenced.
  static double Remaining(const Character& c, const std::string& id) {
    auto record = c.GetSkillCooldown(*Skill(id));
    return record ? record->RemainingTime : 0;
  }
};

TEST_F(SkillTest, UsingASkillStartsItsCooldownAndTheGlobalOne) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  // Both skills are equipped before the first use, because the global cooldown reaches equipped
  // skills only.
  caster->EquipSkill(Skill("bolt"));
  caster->EquipSkill(Skill("quick"));
  caster->UseSkill(Skill("bolt"));
  EXPECT_EQ(Remaining(*caster, "bolt"), 10);
  EXPECT_EQ(Remaining(*caster, "quick"), 1);  // GlobalSkillCooldown
  caster->UseSkill(Skill("quick"));           // no cooldown of its own: only the global one, also on itself
  EXPECT_EQ(Remaining(*caster, "quick"), 1);
  EXPECT_EQ(Remaining(*caster, "bolt"), 10);  // never shortened by setting
}

TEST_F(SkillTest, AResetMakesTheCooldownHalfASecondOrTheGlobalOne) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  caster->EquipSkill(Skill("lucky"));
  caster->UseSkill(Skill("lucky"));
  // The reset alone would leave 0.5, but the longer global cooldown of 1 wins on an equipped
  // skill.
  EXPECT_EQ(Remaining(*caster, "lucky"), 1);
  auto loner = Add("goblin", kAttackers, Vector(11, 5));
  loner->UseSkill(Skill("lucky"));  // not equipped: no global cooldown
  EXPECT_EQ(Remaining(*loner, "lucky"), 0.5);
}

TEST_F(SkillTest, TheCooldownStatSpeedsCooldownsUpToAHundredfold) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  caster->EquipSkill(Skill("bolt"));
  caster->UseSkill(Skill("bolt"));
  caster->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::ActiveCooldown, 0.5)});
  // With 0.5 of the stat one second counts double, as 1 / (1 - 0.5) gives, so 10 becomes 8.
  caster->ReduceCooldowns(1, true);
  EXPECT_DOUBLE_EQ(Remaining(*caster, "bolt"), 8);
  caster->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::ActiveCooldown, 1.5)});
  // The stat now sums to 2, and the speed stops at a factor of 100: 0.05 seconds take off 5, and 8
  // becomes 3.
  caster->ReduceCooldowns(0.05, true);
  EXPECT_NEAR(Remaining(*caster, "bolt"), 3, 1e-9);
  // Passing false leaves the stat out, so one second takes off exactly 1.
  caster->ReduceCooldowns(1, false);
  EXPECT_NEAR(Remaining(*caster, "bolt"), 2, 1e-9);
}

TEST_F(SkillTest, RespawningShortensRunningCooldownsWithoutTheMultiplier) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  caster->EquipSkill(Skill("bolt"));
  caster->UseSkill(Skill("bolt"));
  caster->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::ActiveCooldown, 0.5)});
  caster->Faint();
  caster->Respawn(Vector(5, 5));
  // With the stat applied, the reduction of 2 would count double and leave 6.
  EXPECT_EQ(Remaining(*caster, "bolt"), 8);  // RespawnCooldownReduction 2
}

TEST_F(SkillTest, SilenceFaintPolymorphAndPassivityForbidSkills) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  EXPECT_FALSE(caster->CanUseSkill(*Skill("inner_rage")));  // passive
  caster->AddStatusCondition(StatusCondition::Silence);
  EXPECT_FALSE(caster->CanUseSkill(*Skill("bolt")));
  EXPECT_FALSE(caster->ShouldUseSkill(*Skill("bolt")));
  caster->RemoveStatusCondition(StatusCondition::Silence);
  caster->AddStatusCondition(StatusCondition::Polymorphed);
  EXPECT_FALSE(caster->CanUseSkill(*Skill("shout")));
  caster->RemoveStatusCondition(StatusCondition::Polymorphed);
  caster->Faint();
  EXPECT_FALSE(caster->CanUseSkill(*Skill("shout")));
  caster->UseSkill(Skill("bolt"));
  EXPECT_FALSE(caster->CanUseSkill(*Skill("bolt")));  // cooling down
}

TEST_F(SkillTest, APassiveSkillGivesItsPerks) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  caster->Health = 30;
  // Equipping is enough: the passive is never used, yet its perk is active and shows in the
  // damage.
  caster->EquipSkill(Skill("inner_rage"));
  EXPECT_EQ(caster->DebugActivePerks().size(), 1u);
  EXPECT_EQ(caster->Damage(), 20);
}

TEST_F(SkillTest, ResistanceAndAIUseRules) {
  auto target = Add("goblin", kDefenders, Vector(10, 5));
  target->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::SkillResistance, 0.3)});
  // The last argument is the roll, which resists only when it lies below the stat: 0.3 against 0.3
  // does not, 0.29 does.
  EXPECT_EQ(target->CheckSkillResistRoll(*Skill("bolt"), nullptr, 0.3), SkillResistanceOutcome::None);
  EXPECT_EQ(target->CheckSkillResistRoll(*Skill("bolt"), nullptr, 0.29), SkillResistanceOutcome::Resist);
  // The two amounts sum to 1, where the outcome is Immune instead of Resist, even for a roll of
  // 0.99.
  target->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::SkillResistance, 0.7)});
  EXPECT_EQ(target->CheckSkillResistRoll(*Skill("bolt"), nullptr, 0.99), SkillResistanceOutcome::Immune);

  // These definitions set nothing but the AI type, so the target's health decides the answers
  // below.
  SkillDefinition healthy;
  healthy.AIType = SkillAIType::HealthyOnly;
  SkillDefinition wounded;
  wounded.AIType = SkillAIType::WoundedOnly;
  target->Health = 25;
  EXPECT_FALSE(target->ShouldUseSkillOnTarget(healthy, *target));
  target->Health = 75;
  EXPECT_FALSE(target->ShouldUseSkillOnTarget(wounded, *target));
  EXPECT_TRUE(target->ShouldUseSkillOnTarget(healthy, *target));
}

}  // namespace
}  // namespace Orrindel::Common
