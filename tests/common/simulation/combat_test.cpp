/*
 * Sets two opposing goblins against each other and checks what an attack does to its target: the
 * result and damage after adjustment, the health lost, the events raised and the moment of impact.
 * GenerateAttack hands back an adjusted attack, InflictAttack applies one at once, and
 * PerformAttack starts one whose impact comes in a later Dungeon::Update. Tests that use
 * PerformAttack must therefore advance the dungeon before they look at health. The last two tests
 * need no dungeon and pin the two JSON forms of AttackInfo.
 */
#include <string>
#include <vector>

#include "common/data/perk_definition.h"
#include "common/player/quest_events.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using CombatTest = SimulationTest;

// Feeds a fixed stat through the aggregator, so the combat code reads it as part of the
// character's stats. No test takes it out again, so it stays for the rest of that test.
void AddStat(Character& c, Stat stat, double value) {
  c.GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(stat, value)});
}

// All rows share one attacker and one target, so a row has to leave the target as it found it.
TEST_F(CombatTest, RollsAdjustForTheTarget) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  struct Case {
    const char* name;
    StatusCondition condition;
    AttackResult given;
    double damage;
    AttackResult expected;
    double expectedDamage;
  };
  // The minimum of one point lifts 0.2 to 1, yet invincibility still brings 10 down to 0 and
  // leaves the result at Skill. Reversal replaces the Critical result, and the doubling goes with
  // it: 10 stays 10, where the first row turns the same input into 20.
  const Case cases[] = {
      {"critical doubles", StatusCondition::None, AttackResult::Critical, 10, AttackResult::Critical, 20},
      {"skill damage", StatusCondition::None, AttackResult::Skill, 7, AttackResult::Skill, 7},
      {"at least one", StatusCondition::None, AttackResult::Skill, 0.2, AttackResult::Skill, 1},
      {"invincible", StatusCondition::Invincible, AttackResult::Skill, 10, AttackResult::Skill, 0},
      {"reversed", StatusCondition::ReverseDamage, AttackResult::Critical, 10, AttackResult::Reversed, 10},
  };
  for (const Case& c : cases) {
    // The expectations below are shared by the rows, so the trace is what names the failing one.
    SCOPED_TRACE(c.name);
    if (c.condition != StatusCondition::None) target->AddStatusCondition(c.condition);
    auto info = attacker->GenerateAttack(target, c.given, c.damage, nullptr, ThreatPriority::None, 0);
    EXPECT_EQ(info->Result, c.expected);
    EXPECT_EQ(info->Damage, c.expectedDamage);
    // A condition left behind would spoil the next row: with Invincible still on, the reversed row
    // could not be expected to keep its 10 damage.
    if (c.condition != StatusCondition::None) target->RemoveStatusCondition(c.condition);
  }
}

// Miss and block chances are both set to 1, so the outcome does not hang on a random roll.
TEST_F(CombatTest, BlindAttackersMissAndBlockersBlockOnlyUncriticalHits) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  attacker->AddStatusCondition(StatusCondition::Blind);  // BlindMissChance 1
  auto missed = attacker->GenerateAttack(target, AttackResult::Normal, 10, nullptr, ThreatPriority::Normal, 0);
  EXPECT_EQ(missed->Result, AttackResult::Miss);
  EXPECT_EQ(missed->Damage, 0);
  // The attacker is still blind here, and the same blindness that turned a Normal attack into a
  // Miss leaves a Critical as it is.
  auto critical = attacker->GenerateAttack(target, AttackResult::Critical, 10, nullptr, ThreatPriority::Normal, 0);
  EXPECT_EQ(critical->Result, AttackResult::Critical);
  // Blindness goes before blocking is tried, since a certain miss would compete with the block for
  // the result.
  attacker->RemoveStatusCondition(StatusCondition::Blind);
  AddStat(*target, Stat::BlockChance, 1);
  auto blocked = attacker->GenerateAttack(target, AttackResult::Normal, 10, nullptr, ThreatPriority::Normal, 0);
  EXPECT_EQ(blocked->Result, AttackResult::Block);
}

// Two hits of 25 meet a target with 10 health. The first is reported as the 10 it really took, the
// second as 0, and depletion is raised for the first alone, while the attack event is raised for
// both.
TEST_F(CombatTest, DamageReportsTheHealthLostAndDepletesOnce) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  target->Health = 10;
  std::vector<int> damages;
  int depleted = 0;
  target->OnDamage.Add(Listener<CharacterPtr, DamageInfo&>(
      this, [&](const CharacterPtr&, DamageInfo& d) { damages.push_back(d.Damage); }));
  target->OnHealthDepleted.Add(Listener<CharacterPtr>(this, [&](const CharacterPtr&) { ++depleted; }));
  int attackEvents = 0;
  attacker->GetEventManager().AddListener(
      Character::AttackEvent, EventManager::HandleEventDelegate::Of(this, [&](auto, auto, auto&) { ++attackEvents; }));
  AddStat(*attacker, Stat::LifeLeechPercentage, 0.5);
  // Starts well below the maximum of 100 so that the leeched health has room to show. Leech on the
  // full 25 would give more than the expected 5.
  attacker->Health = 50;
  AttackInfo hit(25, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0);
  target->InflictAttack(attacker, hit);
  target->InflictAttack(attacker, hit);
  EXPECT_EQ(damages, (std::vector<int>{10, 0}));
  EXPECT_EQ(depleted, 1);
  EXPECT_EQ(attackEvents, 2);
  EXPECT_EQ(attacker->Health, 55);  // 10 lost x 0.5 leech, then 0
  // Nothing here sets a threat by hand; the hits themselves made the attacker the current one.
  EXPECT_EQ(target->CurrentThreat(), attacker);
}

TEST_F(CombatTest, ALandedHitIsAQuestEventWithItsDamage) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  QuestParameters seen;
  // Starts as null, so an event that is not raised fails the sender check.
  Object* sender = nullptr;
  dungeon->EventManager.AddListener(
      QuestEvents::Attack, EventManager::HandleEventDelegate::Of(this, [&](auto, Object* from, const std::any& data) {
        sender = from;
        // any_cast needs the exact stored type and throws otherwise, so this also pins
        // QuestParameters as the payload.
        seen = std::any_cast<QuestParameters>(data);
      }));
  target->InflictAttack(attacker, AttackInfo(7, AttackResult::Critical, true, ThreatPriority::Normal, nullptr, 0));
  EXPECT_EQ(sender, attacker.get());
  // Fatal on purpose: the lookups below need the key to exist.
  ASSERT_TRUE(seen.Contains("damage"));
  // The damage must be stored as a double; std::get throws if the variant holds an int, even one
  // equal to 7.
  EXPECT_EQ(std::get<double>(seen.At("damage")), 7);
  EXPECT_EQ(std::get<bool>(seen.At("critical")), true);
}

// Follows one health value through both reversals: 40 rises to 55, drops to 35, then climbs to the
// maximum.
TEST_F(CombatTest, ReversedDamageHealsAndReversedHealingHurts) {
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  target->Health = 40;
  int damageEvents = 0;
  target->OnDamage.Add(
      Listener<CharacterPtr, DamageInfo&>(this, [&](const CharacterPtr&, DamageInfo&) { ++damageEvents; }));
  DamageInfo reversed{nullptr, 30, AttackResult::Reversed, true};
  // Reversed damage becomes healing at half its size and does not raise OnDamage.
  target->ApplyDamage(reversed);
  EXPECT_EQ(target->Health, 55);  // 30 x ReverseDamagePercentage 0.5
  EXPECT_EQ(damageEvents, 0);
  target->AddStatusCondition(StatusCondition::ReverseHeal);
  // Reversed healing is not halved: the full 20 comes off 55, and this time OnDamage is raised.
  target->ApplyHealth(20);
  EXPECT_EQ(target->Health, 35);
  EXPECT_EQ(damageEvents, 1);
  target->AddStatusCondition(StatusCondition::ReverseDamage);  // both: normal healing
  // With both conditions on, 35 + 500 is healing again and stops at the maximum of 100.
  target->ApplyHealth(500);
  EXPECT_EQ(target->Health, 100);
}

TEST_F(CombatTest, AnAttackLandsAfterItsDelayUnlessCounteredOrTheAttackerLeaves) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  int started = 0;
  attacker->OnAttack.Add(
      Delegate<CharacterPtr, CharacterPtr, std::shared_ptr<AttackInfo>, std::shared_ptr<ProjectileDefinition>>::Of(
          this, [&](auto, auto, auto, auto) { ++started; }));
  auto hit = std::make_shared<AttackInfo>(15, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0.5);
  // The delay is 0.5, so the first quarter second changes nothing and the second brings the
  // impact, 100 - 15 = 85. Quarters add up exactly in binary, so the impact does not slip to a
  // later update through rounding.
  attacker->PerformAttack(target, hit);
  dungeon->Update(0.25);
  EXPECT_EQ(target->Health, 100);
  dungeon->Update(0.25);
  EXPECT_EQ(target->Health, 85);

  // A countered attack still counts as started but has no impact, even with no delay to wait for.
  auto countered = std::make_shared<AttackInfo>(15, AttackResult::Countered, true, ThreatPriority::Normal, nullptr, 0);
  attacker->PerformAttack(target, countered);
  dungeon->Update(0.1);
  EXPECT_EQ(target->Health, 85);

  attacker->PerformAttack(target, hit);
  // The attacker leaves while its hit is pending. The update of 1 runs well past the 0.5 delay, so
  // a surviving impact would bring 85 down to 70.
  dungeon->RemoveCharacter(attacker, Dungeon::RemovalReason::Despawn);
  dungeon->Update(1);
  EXPECT_EQ(target->Health, 85);
  EXPECT_EQ(started, 3);
}

// The handler removes the target from the dungeon while the hit that emptied it is still being
// applied, so the damage code must keep the character alive until it is done.
TEST_F(CombatTest, ACharacterRemovedByItsOwnDepletionHandlerFinishesTheHit) {
  auto attacker = Add("goblin", kAttackers, Vector(10, 5));
  auto target = Add("goblin", kDefenders, Vector(11, 5));
  dungeon->OnCharacterHealthDepleted.Add(Listener<CharacterPtr>(
      this, [&](const CharacterPtr& c) { dungeon->RemoveCharacter(c, Dungeon::RemovalReason::Death); }));
  std::weak_ptr<Character> weakTarget = target;
  auto hit = std::make_shared<AttackInfo>(500, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0);
  attacker->SetTarget(target);
  attacker->PerformAttack(target, hit);
  // The test's own reference has to go, or the weak pointer could not expire. From here the target
  // lives through references held elsewhere, such as the dungeon's registry.
  target.reset();
  dungeon->Update(0.1);
  EXPECT_EQ(dungeon->Characters.Count(), 1u);
  // The attacker had chosen this target, so removal must clear that too.
  EXPECT_EQ(attacker->Target(), nullptr);
  EXPECT_TRUE(weakTarget.expired());
}

TEST(AttackInfoTextTest, TheOperationFormUsesNamesAndTakesOnlyTheListedKinds) {
  AttackInfo info(12, AttackResult::Critical, true, ThreatPriority::Normal, nullptr, 0.25);
  std::string text = info.ToOperationText();
  // Compares the whole string, which fixes key order, number format and enum names. The missing
  // animation leaves no key at all here, unlike the null in the other form.
  EXPECT_EQ(text,
            R"({"Damage":12.0,"Result":"Critical","ThreatPriority":"Normal","ImpactDelay":0.25,"IgnoresArmor":true})");
  AttackInfo back = AttackInfo::FromOperationText(text);
  EXPECT_EQ(back.Damage, 12);
  EXPECT_EQ(back.Result, AttackResult::Critical);
  EXPECT_EQ(back.ImpactDelay, 0.25);
  EXPECT_FALSE(back.AnimationId.has_value());
  // An integer token is not a floating-point number, and a number is not a name.
  AttackInfo odd = AttackInfo::FromOperationText(R"({"Damage":12,"Result":1,"IgnoresArmor":"yes"})");
  // Fields of the wrong kind are passed over without an error and stay at 0, Normal and false.
  EXPECT_EQ(odd.Damage, 0);
  EXPECT_EQ(odd.Result, AttackResult::Normal);
  EXPECT_FALSE(odd.IgnoresArmor);
  // The right kind with an unknown value is an error: names are matched with their case, so
  // "critical" is not "Critical". Text that breaks off is a JSON error instead.
  EXPECT_THROW(AttackInfo::FromOperationText(R"({"Result":"critical"})"), FormatError);
  EXPECT_THROW(AttackInfo::FromOperationText("{\"Damage\":"), JsonError);
}

TEST(AttackInfoTextTest, TheOutcomeFormWritesNumbersAndNulls) {
  AttackInfo info(3, AttackResult::Skill, true, ThreatPriority::None, nullptr, 0);
  EXPECT_EQ(info.ToJson().Dump(),
            R"({"Damage":3.0,"Result":2,"ThreatPriority":0,"ImpactDelay":0.0,"IgnoresArmor":true,"animation":null})");
  // Reading is wider than writing: the integer 3 serves as damage, and an enum may come as a name
  // or as a number, so "Skill" and 1 both work.
  auto back = AttackInfo::FromJson(Json::Parse(R"({"Damage":3,"Result":"Skill","ThreatPriority":1,"ImpactDelay":0,
                                                 "IgnoresArmor":true,"animation":null})"));
  EXPECT_EQ(back->Result, AttackResult::Skill);
  EXPECT_EQ(back->ThreatPriority, ThreatPriority::Low);
  // A JSON null gives a null pointer, while an object with fields left out throws. The operation
  // form above accepts missing fields.
  EXPECT_EQ(AttackInfo::FromJson(Json()), nullptr);
  EXPECT_THROW(AttackInfo::FromJson(Json::Parse(R"({"Damage":3})")), JsonError);
}

}  // namespace
}  // namespace Orrindel::Common
