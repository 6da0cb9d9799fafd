/*
 * Follows perks as they move between a character's dormant and active lists when health, tags or
 * the current target change. An active perk applies its bonuses and statuses, and a dormant one is
 * still held but has no effect. The tests change one condition at a time, then look at both the
 * lists and the resulting damage, since either could be wrong alone.
 */
#include <algorithm>

#include "common/data/perk_definition.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using PerkTest = SimulationTest;

std::shared_ptr<PerkDefinition> Perk(const std::string& id) { return Tuning::GetDefById(Tuning::Current()->Perks, id); }

// Compares pointers, so a perk is found only if the list holds the same definition object that
// Perk looked up.
bool Holds(const Character::PerkList& list, const std::shared_ptr<PerkDefinition>& perk) {
  return std::count(list.begin(), list.end(), perk) > 0;
}

TEST_F(PerkTest, AHealthWindowSwitchesThePerkWithDamageAndHealing) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto rage = Perk("rage");  // health 0 to 0.5: +100% damage
  // 60 of 100 health lies outside the window, so the perk starts dormant. The hit of 10 brings it
  // to 50, and the upper bound counts as inside.
  goblin->Health = 60;
  goblin->AddPerk(rage);
  EXPECT_TRUE(Holds(goblin->DebugDormantPerks(), rage));
  DamageInfo hit{nullptr, 10, AttackResult::Normal, true};
  goblin->ApplyDamage(hit);  // exactly 50%
  EXPECT_TRUE(Holds(goblin->DebugActivePerks(), rage));
  EXPECT_EQ(goblin->Damage(), 20);
  // 51 health is just past the bound, so a single point of healing switches the perk off and
  // damage returns from 20 to 10.
  goblin->ApplyHealth(1);
  EXPECT_TRUE(Holds(goblin->DebugDormantPerks(), rage));
  EXPECT_FALSE(Holds(goblin->DebugActivePerks(), rage));
  EXPECT_EQ(goblin->Damage(), 10);
  goblin->RemovePerk(Perk("undead_bane"));  // not held: nothing
  goblin->RemovePerk(rage);
  EXPECT_TRUE(goblin->DebugDormantPerks().empty());
}

TEST_F(PerkTest, TargetTagsCountOnlyDuringTheRoll) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto undead = Add("goblin", kDefenders, Vector(11, 5));
  undead->AddTags({"undead"});
  auto bane = Perk("undead_bane");  // against undead targets: the attacker holds "stun"
  attacker->AddPerk(bane);
  EXPECT_TRUE(Holds(attacker->DebugDormantPerks(), bane));
  int activations = 0;
  // The stun is gone again by the time GenerateAttack returns, so a listener has to count it while
  // the roll runs. Other conditions add 0.
  attacker->OnStatusConditionAdded.Add(Delegate<CharacterPtr, StatusCondition>::Of(
      this,
      [&](const CharacterPtr&, StatusCondition condition) { activations += condition == StatusCondition::Stun; }));
  auto info = attacker->GenerateAttack(undead, AttackResult::Skill, 10, nullptr, ThreatPriority::None, 0);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(Holds(attacker->DebugDormantPerks(), bane));
  EXPECT_FALSE(attacker->CheckStatusCondition(StatusCondition::Stun));
  // The tags that attacker and target lend each other for the roll must be cleared on both sides,
  // or the perk would stay active after the attack.
  EXPECT_TRUE(attacker->DebugTargetTags().empty());
  EXPECT_TRUE(undead->DebugAggressorTags().empty());
  EXPECT_EQ(info->Damage, 10);
}

TEST_F(PerkTest, APerkWhoseStatusAddsTagsIsActivatedOnce) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto fury = Perk("marked_fury");  // needs "angry"; its status "marked" adds the tag "marked"
  goblin->AddPerk(fury);
  goblin->AddTags({"angry"});
  // Activating the perk adds a status whose tag changes the character's tags in turn. That must
  // not activate the same perk a second time, which would give 30 damage and a status count of 2.
  EXPECT_EQ(std::count(goblin->DebugActivePerks().begin(), goblin->DebugActivePerks().end(), fury), 1);
  EXPECT_EQ(goblin->Damage(), 20);
  EXPECT_EQ(goblin->StatusEffects().At("marked").Count, 1);
  // Losing "angry" undoes the whole chain: the bonus, the status, and the tag that the status
  // brought.
  goblin->RemoveTags({"angry"});
  EXPECT_EQ(goblin->Damage(), 10);
  EXPECT_FALSE(goblin->StatusEffects().Contains("marked"));
  EXPECT_TRUE(Holds(goblin->DebugDormantPerks(), fury));
  EXPECT_FALSE(goblin->CheckTags({"marked"}));
}

TEST_F(PerkTest, APerkHeldTwiceCountsTwice) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  goblin->AddTags({"angry"});
  goblin->AddPerk(Perk("marked_fury"));
  goblin->AddPerk(Perk("marked_fury"));
  // The bonuses add up: 10 plus twice 100% is 30, not 40 as doubling twice would give.
  EXPECT_EQ(goblin->Damage(), 30);
  goblin->RemoveTags({"angry"});
  EXPECT_EQ(goblin->Damage(), 10);
  // Both copies come back to the dormant list as separate entries.
  EXPECT_EQ(goblin->DebugDormantPerks().size(), 2u);
}

}  // namespace
}  // namespace Orrindel::Common
