/*
 * Tests the two halves of a skill effect apart: GenerateOutcome works out numbers and random
 * results without touching the target, and GenerateAction returns a callback that applies them
 * when called. That is why many lines end in a second pair of parentheses. The later tests cover
 * the JSON form of these outcomes, which refers to definitions by id, and the reading of skill
 * definitions. Small definitions are written inline, while those that must be found by id come
 * from the tuning.
 */
#include <gtest/gtest.h>

#include "base/fields.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/simulation/action_over_time_effect.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_area_outcome.h"
#include "common/simulation/skill_executors.h"
#include "common/simulation/skill_info.h"
#include "common/simulation/status_effect.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

// The room is opened again over a tuning with one more monster, "stubborn", a goblin that fully
// resists stuns. Caster and target are plain goblins on opposing sides, 1 apart.
class SkillOutcomeTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    Json doc = Json::Parse(Testing::ReadFixture("simulation_tuning.json"));
    Json& monsters = *doc.Find("Monster Definitions");
    // A copy, so the plain goblin keeps no resistance; the status test relies on that difference.
    // Its Id is changed to match the key it is stored under.
    Json stubborn = monsters["goblin"];
    stubborn.Set("Id", "stubborn");
    stubborn.Set("StatusResistances", Json::Parse(R"({"Stun": 1.0})"));
    monsters.Set("stubborn", std::move(stubborn));
    Tuning::SetCurrentTuning(Tuning::FromJson(doc));
    dungeon = std::make_shared<Dungeon>("battle");
    caster = Add("goblin", kAttackers, {0, 0});
    target = Add("goblin", kDefenders, {1, 0});
  }
  // Builds a definition straight from JSON without adding it to the tuning, so it can be used
  // directly but not looked up by id.
  static std::shared_ptr<SkillActionDefinition> Action(const char* json) {
    return std::make_shared<SkillActionDefinition>(FromJson<SkillActionDefinition>(Json::Parse(json)));
  }
  CharacterPtr caster;
  CharacterPtr target;
};

TEST_F(SkillOutcomeTest, AHealCarriesThePotencyTimesTheMultiplierTruncated) {
  SkillInfo info(nullptr, Action(R"({"Id": "mend", "Type": "Heal", "Potency": 10})"), 1.25, 1);
  // 10 times 1.25 is 12.5, cut to 12. The heal below applies the stored amount, so 50 becomes 62.
  EXPECT_EQ(ExecuteHealSkill::GenerateOutcome(info, target)->Amount, 12);
  target->Health = 50;
  ExecuteHealSkill::GenerateAction(ExecuteHealSkill::GenerateOutcome(info, target), target)();
  EXPECT_EQ(target->Health, 62);
}

TEST_F(SkillOutcomeTest, OverTimeOutcomesMultiplyPotencyAndDurationButNotTheInterval) {
  // The last two arguments multiply potency and duration: 4 * 1.5 = 6 and 2 * 2 = 4. The frequency
  // of 0.5 becomes the interval as it is, so a longer effect ticks more often in total, not more
  // slowly.
  SkillInfo info(nullptr, Action(R"({"Id": "venom", "PeriodicPotency": 4, "Frequency": 0.5, "Duration": 2})"), 1.5, 2);
  auto data = ExecutePoisonSkill::GenerateOutcome(info, target);
  EXPECT_DOUBLE_EQ(data->Potency, 6);
  EXPECT_DOUBLE_EQ(data->Duration, 4);
  EXPECT_DOUBLE_EQ(data->Interval, 0.5);
  ExecutePoisonSkill::GenerateAction(data, target)();
  // The same skill info serves for both effects; the executor decides whether it harms or heals.
  // The poison is applied first, which fixes the order checked below.
  ExecuteRegenSkill::GenerateAction(ExecuteRegenSkill::GenerateOutcome(info, target), target)();
  ASSERT_EQ(target->Effects.size(), 2u);
  EXPECT_EQ(target->Effects[0]->Type, EffectType::Poison);
  EXPECT_EQ(target->Effects[1]->Type, EffectType::Regen);
}

TEST_F(SkillOutcomeTest, StatusesAreTimedOrCountedAndFullResistanceResistsThem) {
  // Both statuses get the duration 2 * 1.5 = 3 and no expiry event, as the action names none.
  SkillInfo timed(nullptr, Action(R"({"Id": "daze", "Duration": 2, "statusEffects": ["stun", "marked"]})"), 1, 1.5);
  StatusOutcomeList outcomes = ExecuteStatusEffectSkill::GenerateOutcome(timed, target);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_DOUBLE_EQ(outcomes[0]->Duration, 3);
  EXPECT_FALSE(outcomes[0]->StatusExpireEvent);

  SkillInfo counted(nullptr, Action(R"({"Id": "hex", "Duration": 2, "statusEffects": ["marked"],
                               "StatusExpireEvent": "damaged", "StatusEventCount": 2})"),
                    1, 1);
  StatusOutcomeList hex = ExecuteStatusEffectSkill::GenerateOutcome(counted, target);
  ASSERT_EQ(hex.size(), 1u);
  // With an expiry event the status is counted, not timed, so the duration of 2 in the definition
  // is dropped and 0 is stored.
  EXPECT_EQ(hex[0]->Duration, 0);
  EXPECT_EQ(hex[0]->StatusExpireEvent, "damaged");
  EXPECT_EQ(hex[0]->StatusEventCount, 2);
  ExecuteStatusEffectSkill::GenerateAction(hex, target)();
  ASSERT_EQ(target->Effects.size(), 1u);
  EXPECT_EQ(target->Effects[0]->ExpireEvent, "damaged");

  // A resistance of 1 resists the stun; the status without conditions has no resistance and draws nothing.
  CharacterPtr stubborn = Add("stubborn", kDefenders, {2, 0});
  // Remembers the first draw of this seed, then seeds again. If the next draw after
  // GenerateOutcome still equals it, nothing was drawn in between; if it differs, the random
  // sequence was used.
  RandomUtils::Seed(3);
  double first = RandomUtils::GetDouble();
  RandomUtils::Seed(3);
  StatusOutcomeList resisted = ExecuteStatusEffectSkill::GenerateOutcome(timed, stubborn);
  // The stun is left out of the list altogether, so a resisted status leaves no entry behind.
  ASSERT_EQ(resisted.size(), 1u);
  EXPECT_EQ(resisted[0]->DefinitionId, "marked");
  EXPECT_NE(RandomUtils::GetDouble(), first) << "the resisted stun should have drawn once";
  // The same check on a goblin without resistance. An extra draw here would shift the random
  // results that follow, even for characters that resist nothing.
  RandomUtils::Seed(3);
  ExecuteStatusEffectSkill::GenerateOutcome(timed, target);
  EXPECT_EQ(RandomUtils::GetDouble(), first) << "no resistance must draw nothing";
}

TEST_F(SkillOutcomeTest, ArcaneDamageFromACharacterNeverMissesAndFromAnAreaIgnoresArmor) {
  auto arcane = Action(R"({"Id": "zap", "Potency": 5, "PrimaryStat": "Arcane"})");
  SkillInfo info(nullptr, arcane, 2, 1);
  // Repeated because a single roll could hit by luck even if arcane attacks were able to miss.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(ExecuteDamageSkill::GenerateOutcome(info, caster, target)->Result, AttackResult::Skill);
  // A null attacker stands for an area. The damage is then potency times multiplier, 5 * 2 = 10,
  // without a character's stat.
  auto fromArea = ExecuteDamageSkill::GenerateOutcome(info, nullptr, target);
  EXPECT_EQ(fromArea->Result, AttackResult::Skill);
  EXPECT_TRUE(fromArea->IgnoresArmor);
  EXPECT_DOUBLE_EQ(fromArea->Damage, 10);
  SkillInfo plain(nullptr, Action(R"({"Id": "poke", "Potency": 5})"), 1, 1);
  auto poke = ExecuteDamageSkill::GenerateOutcome(plain, nullptr, target);
  // Without the arcane stat an area's damage is an ordinary hit, and armor counts again.
  EXPECT_EQ(poke->Result, AttackResult::Normal);
  EXPECT_FALSE(poke->IgnoresArmor);
}

TEST_F(SkillOutcomeTest, AnAreaOutcomeNeedsACharacterAndTakesItsStatAsPower) {
  SkillInfo info(nullptr, Action(R"({"Id": "pool", "Duration": 4, "PrimaryStat": "Damage"})"), 3, 1.5);
  auto outcome = ExecuteSkillAreaSkill::GenerateOutcome(info, caster, {2, 3});
  ASSERT_NE(outcome, nullptr);
  EXPECT_EQ(outcome->Position, Vector(2, 3));
  // The duration bonus applies, 4 * 1.5 = 6, but the potency multiplier of 3 does not show in the
  // power, which is the caster's plain stat.
  EXPECT_DOUBLE_EQ(outcome->Duration, 6);
  EXPECT_DOUBLE_EQ(outcome->Power, caster->GetStatValue(Stat::Damage));
  // An area cannot create another area: without a character there is no stat to take as power, and
  // the outcome is null.
  EXPECT_EQ(ExecuteSkillAreaSkill::GenerateOutcome(info, nullptr, {2, 3}), nullptr);
}

TEST_F(SkillOutcomeTest, ASummonLivesForTheActionsDurationWhateverTheBonus) {
  // The duration bonus is 3, yet the lifespan checked below is 10 and not 30.
  auto info =
      std::make_shared<SkillInfo>(nullptr, Action(R"({"Id": "call", "Duration": 10, "summon": "ally_frog"})"), 1, 3);
  std::vector<SummonParameters> requests;
  // The summon is not created by the skill itself; it raises this event and leaves the spawning to
  // a listener. The cast must name the exact type stored in the argument, otherwise it throws.
  dungeon->EventManager.AddListener("request_summon_spawn",
                                    Listener<std::string_view, Object*, const std::any&>(
                                        this, [&](std::string_view, Object* sender, const std::any& argument) {
                                          EXPECT_EQ(sender, caster.get());
                                          requests.push_back(std::any_cast<SummonParameters>(argument));
                                        }));
  ExecuteSummonSkill::GenerateAction(info, caster, {4, 1})();
  ExecuteSummonSkill::GenerateAction(info, nullptr, {4, 1})();  // an area summons nothing
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_DOUBLE_EQ(requests[0].Lifespan, 10);
  EXPECT_EQ(requests[0].Position, Vector(4, 1));
  ASSERT_NE(requests[0].Definition, nullptr);
  EXPECT_EQ(requests[0].Definition->Id, "ally_frog");
}

TEST_F(SkillOutcomeTest, AWarningShowsWhereTheCasterStandsAtImpactAndAnAreaIsRequestedThere) {
  auto info =
      std::make_shared<SkillInfo>(nullptr, Action(R"({"Id": "slam", "AOERange": 2.5, "DropTarget": true})"), 1, 1);
  std::vector<Vector> shown;
  dungeon->OnSkillWarning.Add(Listener<std::shared_ptr<DungeonEntity>, Vector, int, double, double>(
      this, [&](const std::shared_ptr<DungeonEntity>& source, Vector at, int faction, double radius, double) {
        EXPECT_EQ(source, caster);
        EXPECT_EQ(faction, kAttackers);
        EXPECT_DOUBLE_EQ(radius, 2.5);
        shown.push_back(at);
      }));
  caster->SetTarget(target);
  // The callback is made while the caster stands at (0, 0) and is handed (5, 5). The caster then
  // moves to (3, 1), and that is what the warning shows, so the position is read when the callback
  // runs and not when it is made.
  SkillCallback warn = ExecuteWarningSkill::GenerateAction(info, caster, {5, 5});
  caster->Position = {3, 1};
  warn();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Vector(3, 1));
  // DropTarget takes effect along with the warning, clearing the target set above.
  EXPECT_EQ(caster->Target(), nullptr);

  std::vector<SkillAreaSpawnParameters> requests;
  dungeon->EventManager.AddListener("request_skillarea_spawn",
                                    Listener<std::string_view, Object*, const std::any&>(
                                        this, [&](std::string_view, Object*, const std::any& argument) {
                                          requests.push_back(std::any_cast<SkillAreaSpawnParameters>(argument));
                                        }));
  auto outcome = std::make_shared<SkillAreaOutcome>();
  outcome->Position = {4, 2};
  outcome->Duration = 3;
  outcome->Power = 7;
  // Position, duration and power are taken from the outcome, not from the caster, who stands at
  // (3, 1). The second call has no caster and requests nothing, so one request remains.
  ExecuteSkillAreaSkill::GenerateAction(info, outcome, caster)();
  ExecuteSkillAreaSkill::GenerateAction(info, outcome, nullptr)();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Position, Vector(4, 2));
  EXPECT_DOUBLE_EQ(requests[0].Power, 7);
  EXPECT_DOUBLE_EQ(requests[0].Duration, 3);
}

TEST_F(SkillOutcomeTest, ASkillInfoReadsBackFromItsJson) {
  auto stun = Tuning::GetDefById(Tuning::Current()->StatusEffects, "stun");
  // The skill and action come from the tuning, since the JSON stores just their ids and the copy
  // has to find them again by those ids.
  SkillInfo info(Tuning::GetDefById(Tuning::Current()->SkillDefinitions, "bolt"),
                 Tuning::GetDefById(Tuning::Current()->SkillActions, "bolt_hit"), 1.5, 2);
  auto outcome = std::make_shared<SkillOutcome>();
  outcome->Location = {1, -2.5};
  outcome->DamageOutcome =
      std::make_shared<AttackInfo>(7.5, AttackResult::Critical, false, ThreatPriority::None, nullptr, 0.25);
  outcome->HealOutcome = std::make_shared<HealOutcome>();
  outcome->HealOutcome->Amount = 3;
  outcome->PoisonOutcome = std::make_shared<ActionOverTimeData>(ActionOverTimeData{3, 1, 2});
  // The status list is optional and starts out absent, so it has to be created before anything is
  // added. The two entries cover both forms: timed by 1.5, and counted by two "healed" events.
  outcome->StatusOutcome.emplace();
  outcome->StatusOutcome->push_back(std::make_shared<StatusOutcome>(stun, 1.5));
  outcome->StatusOutcome->push_back(std::make_shared<StatusOutcome>(stun, "healed", 2));
  outcome->AreaOutcome = std::make_shared<SkillAreaOutcome>();
  // The invalid vector is a special value that must survive being written and read like any other
  // position.
  outcome->AreaOutcome->Position = Vector::InvalidVector();
  outcome->ResistOutcome = SkillResistanceOutcome::Resist;
  info.SkillOutcomes[12] = outcome;
  // An outcome with nothing filled in checks that absent parts can be read back as well.
  info.SkillOutcomes[3] = std::make_shared<SkillOutcome>();

  std::string text = info.ToJson().Dump();
  // Finding the text at position 0 fixes both the order of the first fields and the number format:
  // the whole number 2 is written as 2.0.
  EXPECT_EQ(text.find(R"({"SkillId":"bolt","ActionId":"bolt_hit","PotencyMultiplier":1.5,"DurationMultiplier":2.0,)"),
            0u)
      << text;
  // Absent parts are written as null and not left out.
  EXPECT_NE(text.find(R"("RegenOutcome":null,)"), std::string::npos) << text;
  std::shared_ptr<SkillInfo> back = SkillInfo::FromJson(Json::Parse(text));
  // The original is adjusted inside the lambda, after the text was taken from it, so the copy was
  // still read from the unadjusted form.
  EXPECT_EQ(back->ToJson().Dump(), [&] {
    // An outcome without statuses reads back with an empty list.
    info.SkillOutcomes[3]->StatusOutcome.emplace();
    return info.ToJson().Dump();
  }());
  EXPECT_EQ(back->Skill()->Id, "bolt");
  EXPECT_EQ(back->SkillOutcomes.at(12)->StatusOutcome->at(0)->Definition()->Id, "stun");

  // Resistance by name as well as by number.
  Json named = Json::Parse(text);
  named.Find("SkillOutcomes")->Find("12")->Set("ResistOutcome", "Immune");
  EXPECT_EQ(SkillInfo::FromJson(named)->SkillOutcomes.at(12)->ResistOutcome, SkillResistanceOutcome::Immune);
}

TEST_F(SkillOutcomeTest, UnknownIdsAndBrokenOutcomesFailWhenRead) {
  auto info = SkillInfo::FromJson(Json::Parse(
      R"({"SkillId":"nope","ActionId":"bolt_hit","PotencyMultiplier":1.0,"DurationMultiplier":1.0,"SkillOutcomes":{}})"));
  // An unknown id does not fail while reading but when the definition is first asked for. The
  // valid action id in the same info still resolves.
  EXPECT_THROW(info->Skill(), KeyNotFoundError);
  EXPECT_EQ(info->Action()->Id, "bolt_hit");
  EXPECT_THROW(SkillInfo(nullptr, nullptr, 1, 1), ArgumentNullError);
  // Three kinds of damage: a key that is not a number, an outcome without a location, and a heal
  // without an amount. The skill id is left out of the surrounding text.
  for (const char* outcomes : {R"({"x1":null})", R"({"1":{"ResistOutcome":0}})",
                               R"({"1":{"Location":{"X":1.0,"Y":2.0},"ResistOutcome":0,"HealOutcome":{}}})"})
    EXPECT_ANY_THROW(SkillInfo::FromJson(Json::Parse(
        std::string(R"({"ActionId":"bolt_hit","PotencyMultiplier":1.0,"DurationMultiplier":1.0,"SkillOutcomes":)") +
        outcomes + "}")))
        << outcomes;
  // A status needs either a duration or an expiry event; with neither it cannot be read. An empty
  // Json, in contrast, gives a null outcome.
  EXPECT_THROW(StatusOutcome::FromJson(Json::Parse(R"({"DefinitionId":"stun"})")), JsonError);
  EXPECT_EQ(StatusOutcome::FromJson(Json()), nullptr);
}

TEST_F(SkillOutcomeTest, ASkillReadsItsStepsAndTellsWhatTheyNeed) {
  auto skill = FromJson<SkillDefinition>(Json::Parse(
      R"({"Id": "combo", "Actions": [{"id": "bolt_hit", "Blocking": 1, "Retarget": true, "Chance": 0.3},
                                      {"id": "self_buff", "Blocking": "Full"}, {"id": "missing"}]})"));
  ASSERT_TRUE(skill.Actions);
  ASSERT_EQ(skill.Actions->size(), 3u);
  // Blocking can be given as a number or as a name; 1 reads as Impact.
  EXPECT_EQ((*skill.Actions)[0].Blocking, ActionEntry::BlockingType::Impact);
  EXPECT_TRUE((*skill.Actions)[0].Retarget);
  EXPECT_DOUBLE_EQ((*skill.Actions)[0].Chance, 0.3);
  EXPECT_EQ((*skill.Actions)[1].Blocking, ActionEntry::BlockingType::Full);
  // An unknown action id does not stop the skill from being read. The step stays in the list, and
  // its action is null, which callers have to check for.
  EXPECT_EQ((*skill.Actions)[2].Action(), nullptr);
  EXPECT_EQ(Links::FirstAction(skill)->Id, "bolt_hit");
  EXPECT_TRUE(Links::RequiresTarget(skill));
  EXPECT_FALSE(Links::RequiresMovement(skill));
  EXPECT_EQ(Links::GetSummon(skill), nullptr);

  auto aimless = FromJson<SkillDefinition>(Json::Parse(R"({"Id": "shout", "Actions": [{"id": "self_buff"}]})"));
  EXPECT_TRUE(Links::RequiresTarget(aimless)) << "Self alone still needs a target";
}

}  // namespace
}  // namespace Orrindel::Common
