// One basic attack (walk, counters, splash) and one skill use per state.
#include "common/simulation/ai/attack_states.h"
#include "ai_fixture.h"
#include "common/data/perk_definition.h"
#include "common/data/skill_definition.h"
#include "common/simulation/actions/character_attack.h"

namespace Orrindel::Common {
namespace {

using O = DungeonOperationId;

// Exercises the states for one basic attack and for one skill use by updating them directly,
// without an attached AI. No room frames run here, so characters stay where they were put and a
// walk shows up just as a sent move. An attack's outcome is settled when it is sent, and Attacks
// picks these out of the record in sending order, which puts the main blow before its splashes.
// Counters wait in the target's queue of delayed actions until a test advances that queue.
std::vector<std::shared_ptr<CharacterAttack>> Attacks(const std::vector<std::shared_ptr<SynchronizedAction>>& sent) {
  std::vector<std::shared_ptr<CharacterAttack>> attacks;
  for (const auto& a : sent)
    if (auto attack = std::dynamic_pointer_cast<CharacterAttack>(a)) attacks.push_back(attack);
  return attacks;
}

// The third constructor argument forces the attack and the fourth makes it follow threat. Both
// states see the same situation, an enemy 10 units away and 5 seconds of cooldown, so the flag
// alone explains the difference.
TEST_F(AITest, OnlyAForcedAttackWalksWhileTheAttackCoolsDown) {
  auto goblin = Add("goblin", kAttackers, Vector(5, 5));
  auto archer = Add("archer", kDefenders, Vector(15, 5));
  goblin->AttackCooldown = 5;
  StateAttackTarget waiting(goblin, archer, false, false);
  waiting.Update(kFrame);
  EXPECT_EQ(SentCount(O::CharacterMove), 0);
  StateAttackTarget forced(goblin, archer, true, false);
  forced.Update(kFrame);
  EXPECT_EQ(SentCount(O::CharacterMove), 1);
}

TEST_F(AITest, AnAttackStateEndsAfterItsOneAttackAndNeverStartsWithoutAnAttackRate) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  // At 0.9 units the archer is within melee reach, so one update attacks without walking first.
  auto archer = Add("archer", kDefenders, Vector(10.9, 5));
  StateAttackTarget attack(goblin, archer, false, false);
  ASSERT_TRUE(attack.IsValid());
  attack.Update(kFrame);
  EXPECT_EQ(Attacks(sent).size(), 1u);
  EXPECT_FALSE(attack.IsValid());
  // The attack starts the cooldown at the full attack rate, which is what spaces out attacks made
  // by successive states.
  EXPECT_EQ(goblin->AttackCooldown, goblin->AttackRate());
  auto boss = Add("boss", kAttackers, Vector(10, 6));  // no attack speed
  EXPECT_FALSE(StateAttackTarget(boss, archer, false, false).IsValid());
}

TEST_F(AITest, AnAttackFollowingThreatEndsWhenTheThreatIsSomeoneElse) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto archer = Add("archer", kDefenders, Vector(14, 5));
  auto other = Add("archer", kDefenders, Vector(16, 5));
  StateAttackTarget attack(goblin, archer, false, true);
  EXPECT_TRUE(attack.IsValid());
  // An empty threat list leaves the state valid, as the check above shows; it ends once the
  // highest threat names somebody other than its target.
  goblin->ApplyThreat(other, ThreatPriority::High);
  EXPECT_FALSE(attack.IsValid());
}

TEST_F(AITest, AHitOnACounteringTargetIsCounteredAndTheCounterStartsWhenTheBlowWouldLand) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto archer = Add("archer", kDefenders, Vector(10.9, 5));
  archer->AddPerk(Tuning::GetDefById(Tuning::Current()->Perks, std::string("riposte")));
  StateAttackTarget attack(goblin, archer, false, false);
  attack.Update(kFrame);
  auto attacks = Attacks(sent);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0]->GetAttackInfo()->Result, AttackResult::Countered);
  // The result is already Countered, but the counter skill merely waits in the archer's queue.
  // Sending it now would let the archer answer a blow that has not landed yet.
  ASSERT_EQ(archer->QueuedActionCount(), 1u);
  EXPECT_EQ(SentCount(O::CharacterSkill), 0);
  // Startup time plus impact delay is the moment the blow would land, and advancing the queue by
  // exactly that much releases the skill.
  archer->UpdateDelayedActions(attacks[0]->GetAttackInfo()->StartupTime() + attacks[0]->GetAttackInfo()->ImpactDelay);
  EXPECT_EQ(SentCount(O::CharacterSkill), 1);

  // A miss never triggers the counter.
  sent.clear();
  size_t queued = archer->QueuedActionCount();         // the counter skill's own steps
  goblin->AddStatusCondition(StatusCondition::Blind);  // the tuning's blind attackers always miss
  // The first attack set the cooldown, which would otherwise keep the second state from attacking.
  goblin->AttackCooldown = 0;
  StateAttackTarget blind(goblin, archer, false, false);
  blind.Update(kFrame);
  attacks = Attacks(sent);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0]->GetAttackInfo()->Result, AttackResult::Miss);
  EXPECT_EQ(archer->QueuedActionCount(), queued);
}

TEST_F(AITest, AHitSplashesEveryOtherOpponentNearTheTargetForItsShare) {
  auto brute = Add("brute", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(10.9, 5));
  auto near = Add("goblin", kDefenders, Vector(12, 5));
  auto far = Add("goblin", kDefenders, Vector(18, 5));
  auto friendly = Add("goblin", kAttackers, Vector(11, 6));
  StateAttackTarget attack(brute, target, false, false);
  attack.Update(kFrame);
  auto attacks = Attacks(sent);
  ASSERT_EQ(attacks.size(), 2u);
  EXPECT_EQ(attacks[0]->GetTarget(), target);
  EXPECT_TRUE(attacks[0]->ShouldAssignTarget());
  EXPECT_EQ(attacks[1]->GetTarget(), near);
  EXPECT_FALSE(attacks[1]->ShouldAssignTarget());
  const AttackInfo& main = *attacks[0]->GetAttackInfo();
  const AttackInfo& splash = *attacks[1]->GetAttackInfo();
  // The share is taken from the main blow's actual damage, which may itself be critical: 10 gives
  // 5, 20 gives 10. The splash then rolls its own critical, which doubles its share.
  double expected = main.Damage * 0.5;
  if (splash.Result == AttackResult::Critical) expected *= 2;
  EXPECT_EQ(splash.Damage, expected);
  // The splash has to wait out the main blow's startup as well as its impact delay, so that both
  // land together.
  EXPECT_EQ(splash.ImpactDelay, main.StartupTime() + main.ImpactDelay);
  EXPECT_EQ(splash.ThreatPriority, ThreatPriority::None);
  (void)far;
  (void)friendly;
}

TEST_F(AITest, ACounteredHitDoesNotSplash) {
  auto brute = Add("brute", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(10.9, 5));
  // This goblin is 1.1 from the target and would be splashed by a normal hit, so the single attack
  // shows that the counter suppressed the splash.
  Add("goblin", kDefenders, Vector(12, 5));
  target->AddPerk(Tuning::GetDefById(Tuning::Current()->Perks, std::string("riposte")));
  StateAttackTarget attack(brute, target, false, false);
  attack.Update(kFrame);
  EXPECT_EQ(Attacks(sent).size(), 1u);
}

TEST_F(AITest, ASkillIsCastInRangeAtOnceAndAimedAtTheNearestTarget) {
  auto caster = Add("caster", kAttackers, Vector(10, 5));
  // The farther goblin is added first, so picking by order of arrival instead of distance would
  // fail the test.
  Add("goblin", kDefenders, Vector(14, 5));
  auto nearest = Add("goblin", kDefenders, Vector(12, 5));
  auto bolt = Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string("bolt"));
  // With a null target the state looks for one itself and makes the enemy it finds the caster's
  // target.
  StateUseSkill use(caster, nullptr, bolt);
  use.Update(kFrame);
  EXPECT_EQ(SentCount(O::CharacterSkill), 1);
  EXPECT_EQ(caster->Target(), nearest);
  EXPECT_FALSE(use.IsValid());
}

TEST_F(AITest, ASkillStateWalksIntoRangeAndIsAbandonedOutsideTheBattleArea) {
  auto caster = Add("caster", kAttackers, Vector(2, 5));
  Add("goblin", kDefenders, Vector(11.5, 5));  // within the engage range, beyond a ranged reach
  auto bolt = Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string("bolt"));
  StateUseSkill use(caster, nullptr, bolt);
  // The goblin is 9.5 units away, so the update sends a move in place of the skill and the state
  // stays valid for a later try.
  use.Update(kFrame);
  EXPECT_EQ(SentCount(O::CharacterSkill), 0);
  EXPECT_EQ(SentCount(O::CharacterMove), 1);
  EXPECT_TRUE(use.IsValid());
  // The first wave's area ends at 20. It is the caster's own position that counts here, not that
  // of its target.
  caster->SetInitialPosition(Vector(25, 5));
  EXPECT_FALSE(use.IsValid());
}

TEST_F(AITest, AFriendlyTargetOfASkillIsNotMadeTheOwnersTarget) {
  auto caster = Add("caster", kAttackers, Vector(10, 5));
  auto ally = Add("goblin", kAttackers, Vector(12, 5));
  auto bolt = Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string("bolt"));
  // The state keeps the ally as its own target, while the caster's Target stays empty so that it
  // does not turn its basic attacks on a friend.
  StateUseSkill use(caster, ally, bolt);
  EXPECT_EQ(caster->Target(), nullptr);
  EXPECT_EQ(use.Target(), ally);
}

}  // namespace
}  // namespace Orrindel::Common
