/*
 * Runs two-step skills through SkillUtils::ExecuteSkill and watches the steps it broadcasts. The
 * call itself picks targets, works out outcomes and reports completion, while health changes only
 * once the dungeon is updated. The fixture records the broadcast steps and counts completions, and
 * the tests read these records. The last test sends a step through its serialized form, as a
 * receiving side would.
 */
#include <gtest/gtest.h>

#include "common/data/skill_definition.h"
#include "common/simulation/actions/operation_data.h"
#include "common/simulation/character_skill_action.h"
#include "common/simulation/skill_info.h"
#include "common/simulation/skill_utils.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

// Skills of two steps over the shared simulation tuning: a strike of potency 2 (twice the caster's damage) and a
// self heal, chained in the ways a skill can chain them.
class SkillExecutionTest : public SimulationTest {
 protected:
  // The base SetUp has already opened a room over the plain tuning. The tuning is then extended,
  // installed again and given a new room, in that order, so that the characters and skills come
  // from the same definitions. The random seed set by the base is not set again.
  void SetUp() override {
    SimulationTest::SetUp();
    Json doc = Json::Parse(Testing::ReadFixture("simulation_tuning.json"));
    Json& actions = *doc.Find("Skill Actions");
    actions.Set("strike", Json::Parse(R"({"Id": "strike", "TargetType": "Enemy", "RangeType": "Ranged",
                                          "Potency": 2, "PrimaryStat": "Damage"})"));
    actions.Set("mend", Json::Parse(R"({"Id": "mend", "TargetType": "Self", "Type": "Heal", "Potency": 1,
                                        "PrimaryStat": "Damage"})"));
    // A target type of "None" makes a step that finds nobody, which the "echo" skill uses to test
    // an empty first step.
    actions.Set("shout", Json::Parse(R"({"Id": "shout", "TargetType": "None"})"));
    Json& skills = *doc.Find("Skills");
    skills.Set("combo", Json::Parse(R"({"Id": "combo", "rarity": "common",
                                        "Actions": [{"id": "strike"}, {"id": "mend"}]})"));
    // The chance belongs to the first step alone; "mend" has none of its own, so if it is missing,
    // the failed first step stopped it.
    skills.Set("gamble", Json::Parse(R"({"Id": "gamble", "rarity": "common",
                                         "Actions": [{"id": "strike", "Chance": 0.3}, {"id": "mend"}]})"));
    skills.Set("echo", Json::Parse(R"({"Id": "echo", "rarity": "common",
                                       "Actions": [{"id": "shout"}, {"id": "strike"}]})"));
    Tuning::SetCurrentTuning(Tuning::FromJson(doc));
    dungeon = std::make_shared<Dungeon>("battle");
    caster = Add("goblin", kAttackers, {0, 0});
    enemy = Add("goblin", kDefenders, {1, 0});
    // The broadcast carries other kinds of action as well, so the cast keeps just the skill steps,
    // in the order they were sent.
    dungeon->OnActionBroadcast.Add(
        Listener<std::shared_ptr<SynchronizedAction>>(this, [this](const std::shared_ptr<SynchronizedAction>& action) {
          if (auto step = std::dynamic_pointer_cast<CharacterSkillAction>(action)) steps.push_back(step);
        }));
    caster->OnSkillCast.Add(Listener<CharacterPtr, std::shared_ptr<SkillDefinition>>(
        this, [this](const CharacterPtr&, const std::shared_ptr<SkillDefinition>&) { ++completed; }));
  }
  static std::shared_ptr<SkillDefinition> Skill(const std::string& id) {
    return Tuning::GetDefById(Tuning::Current()->SkillDefinitions, id);
  }
  // Advances the room in ticks of 0.1. Multiplying the counter avoids the drift of a running sum:
  // Run(1.0) makes 10 updates, whereas ten added 0.1s stay just below 1 and would allow an
  // eleventh.
  void Run(double seconds) {
    for (int step = 0; step * 0.1 < seconds; ++step) dungeon->Update(0.1);
  }
  CharacterPtr caster;
  CharacterPtr enemy;
  std::vector<std::shared_ptr<CharacterSkillAction>> steps;
  int completed = 0;
};

TEST_F(SkillExecutionTest, StepsWithoutBlockingRunInOneCallAndLandLater) {
  // Leaves room for the heal to show; at full health the second step could not be seen to land.
  caster->Health = 50;
  int enemyHealth = enemy->Health;
  SkillUtils::ExecuteSkill(Skill("combo"), caster, enemy);
  ASSERT_EQ(steps.size(), 2u);
  // Completion is reported once for the whole skill, not once per step.
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(steps[0]->Targets.size(), 1u);
  EXPECT_EQ(steps[0]->Targets[0], enemy);
  EXPECT_EQ(caster->Target(), enemy) << "a single enemy target becomes the caster's target";
  ASSERT_EQ(steps[1]->Targets.size(), 1u);
  EXPECT_EQ(steps[1]->Targets[0], caster);
  EXPECT_EQ(enemy->Health, enemyHealth) << "nothing lands inside the call";
  Run(1.0);
  EXPECT_LT(enemy->Health, enemyHealth);
  EXPECT_GT(caster->Health, 50);
}

TEST_F(SkillExecutionTest, AFailedChanceEndsTheWholeChainAndCompletesAtOnce) {
  // Find a seed whose first draw exceeds the chance.
  uint64_t seed = 1;
  // Each try seeds again, so the loop tests the first draw of each seed and not a later one of the
  // same sequence.
  for (;; ++seed) {
    RandomUtils::Seed(seed);
    if (RandomUtils::GetDouble() > 0.3) break;
  }
  // The search used up the first draw. Seeding again puts it back, so the chance check of the
  // skill sees the value above 0.3.
  RandomUtils::Seed(seed);
  SkillUtils::ExecuteSkill(Skill("gamble"), caster, enemy);
  EXPECT_TRUE(steps.empty());
  // A skill cut short still reports completion, so whoever waits for it is not left waiting.
  EXPECT_EQ(completed, 1);
}

TEST_F(SkillExecutionTest, AStepWithoutTargetsSchedulesNothingAndHandsOnItsAim) {
  SkillUtils::ExecuteSkill(Skill("echo"), caster, enemy);
  // The empty step is still broadcast, so both steps are recorded even though the first has no
  // targets.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_TRUE(steps[0]->Targets.empty());
  EXPECT_EQ(steps[1]->Targets.size(), 1u) << "the next step finds its own target";
}

TEST_F(SkillExecutionTest, AReceivedStepCarriesTheActingSidesOutcomes) {
  SkillUtils::ExecuteSkill(Skill("combo"), caster, enemy);
  ASSERT_FALSE(steps.empty());
  OperationData data = steps[0]->Serialize();
  // Entry 0 is the caster's id, entry 1 the target ids, entry 2 a JSON text and entry 3 the X of
  // the target position. Both sides depend on this order.
  ASSERT_EQ(data.Size(), 5u);
  EXPECT_EQ(data.GetInt(0), caster->Id);
  EXPECT_EQ(data.GetInts(1), std::vector<int32_t>{enemy->Id});
  EXPECT_EQ(data.GetDouble(3), enemy->Position.X);

  // The receiving action uses the same room, so the ids in the data resolve to the same
  // characters. Validate comes after Deserialize because it judges what was read.
  auto received = std::make_shared<CharacterSkillAction>(dungeon);
  received->Deserialize(data);
  EXPECT_EQ(received->Validate(), SynchronizedAction::ValidationStatus::Execute);
  ASSERT_EQ(received->Targets.size(), 1u);
  // The same outcomes; only a step without statuses reads back with an empty list where it wrote null.
  std::string sent = steps[0]->SkillInfo->ToJson().Dump();
  // The searched text is 20 characters long, matching the length passed to replace. The loop ends
  // because the replacement no longer contains null.
  for (size_t at; (at = sent.find("\"StatusOutcome\":null")) != std::string::npos;)
    sent.replace(at, 20, "\"StatusOutcome\":[]");
  EXPECT_EQ(received->SkillInfo->ToJson().Dump(), sent);

  OperationData broken = data;
  // This is valid JSON, but a list where an object is expected, so parsing succeeds and reading
  // the skill info must fail.
  broken.SetString(2, std::string("[1, 2]"));
  EXPECT_ANY_THROW(std::make_shared<CharacterSkillAction>(dungeon)->Deserialize(broken));
  broken.SetDouble(1, 3.0);
  EXPECT_ANY_THROW(std::make_shared<CharacterSkillAction>(dungeon)->Deserialize(broken));
}

}  // namespace
}  // namespace Orrindel::Common
