/*
 * Checks status effects as data, as identities and as changes to a character, and then the skill
 * links of skill areas. Two status objects count as the same when their ids match, whatever else
 * differs, and the hash and equality helpers must agree on that for hashed containers to work.
 * Apply and Remove have to mirror each other, because conditions are counted and not merely
 * switched on. Reading and identity need no installed document; the character and area tests
 * install small ones of their own.
 */
#include "common/data/status_effect_definition.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "common/data/character_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/skill_definition.h"
#include "common/simulation/character.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::TuningTest;

class StatusEffectDefinitionTest : public TuningTest {};

TEST_F(StatusEffectDefinitionTest, ReadsConditionsByNumberOrNameAndKeepsTheOverlayWhole) {
  auto status = FromJsonText<StatusEffectDefinition>(R"({"Id": "stun", "Conditions": [2, "Silence", 2],
      "Stats": [{"stat": 5, "value": -0.5}], "Tags": ["dazed"], "CounterCondition": "Cleansed",
      "OverlayEffectAnimation": {"Id": "stars", "Attachment": "head", "Delay": 0.1}})");
  // Numbers and names may be mixed in one list, and 2 reads as Stun. Order and the repeated entry
  // are kept, which matters because each entry counts when the status is applied.
  EXPECT_EQ(status.Conditions, (std::vector{StatusCondition::Stun, StatusCondition::Silence, StatusCondition::Stun}));
  ASSERT_EQ(status.Stats.size(), 1u);
  EXPECT_EQ(status.Stats[0]->Stat(), Stat::MoveSpeed);
  // The entry does not say whether its value is fixed, and it then reads as not fixed.
  EXPECT_FALSE(status.Stats[0]->IsFixed());
  EXPECT_EQ(status.CounterCondition, StatusCondition::Cleansed);
  // The overlay is written inline as an object, not as an id, so it is there right after reading
  // without a lookup.
  ASSERT_TRUE(status.OverlayEffectAnimation);
  EXPECT_EQ(status.OverlayEffectAnimation->Attachment, "head");

  auto bare = FromJsonText<StatusEffectDefinition>(R"({"Id": "calm"})");
  EXPECT_TRUE(bare.Conditions.empty());
  // An absent counter condition reads as None, so there is no separate null state to test for.
  EXPECT_EQ(bare.CounterCondition, StatusCondition::None);
  EXPECT_EQ(bare.OverlayEffectAnimation, nullptr);
}

TEST_F(StatusEffectDefinitionTest, StatusesAreTheSameWhenTheirIdsAre) {
  auto a1 = std::make_shared<StatusEffectDefinition>();
  a1->Id = "A";
  // Gives the two "A" objects different contents, so the comparisons below can only succeed on the
  // id.
  a1->Tags = {"older"};
  auto a2 = std::make_shared<StatusEffectDefinition>();
  a2->Id = "A";
  auto b = std::make_shared<StatusEffectDefinition>();
  b->Id = "B";

  EXPECT_TRUE(*a1 == *a2);
  EXPECT_FALSE(*a1 == *b);
  // The pointer form accepts null on either side: two nulls are the same status, and null never
  // equals a real one.
  EXPECT_TRUE(SameStatus(a1.get(), a2.get()));
  EXPECT_FALSE(SameStatus(a1.get(), nullptr));
  EXPECT_FALSE(SameStatus(nullptr, a1.get()));
  EXPECT_TRUE(SameStatus(nullptr, nullptr));
  // Equal statuses must hash alike, or the set below would search the wrong bucket and miss a2.
  // Hashing the pointer would break this, since a1 and a2 are different objects.
  EXPECT_EQ(StatusEffectDefinitionHash{}(a1), StatusEffectDefinitionHash{}(a2));

  std::unordered_set<std::shared_ptr<const StatusEffectDefinition>, StatusEffectDefinitionHash,
                     StatusEffectDefinitionEqual>
      held{a1};
  EXPECT_TRUE(held.contains(a2)) << "a row of a newer document is the status an older row put on";
  EXPECT_FALSE(held.contains(b));
}

TEST_F(StatusEffectDefinitionTest, ApplyingAndRemovingLeavesTheCharacterAsItWas) {
  // Min and Max are equal and the curve is flat, so the character's base values are steady and a
  // change in Damage comes from the status. "dazed" lists Stun twice to show the counting.
  auto tuning = Install(R"({
    "General Tuning": [{}],
    "Curves": {"flat": {"Values": [1]}},
    "Monster Definitions": {"dummy": {"Id": "dummy", "StatRanges": [
        {"Stat": "Health", "Min": 100, "Max": 100, "curve": "flat"},
        {"Stat": "Damage", "Min": 10, "Max": 10, "curve": "flat"}]}},
    "Status Effects": {
      "dazed": {"Id": "dazed", "Conditions": ["Stun", "Stun", "Silence"], "Stats": [{"stat": 1, "value": 0.5}],
                "Tags": ["dazed"]},
      "calm": {"Id": "calm"}
    }
  })");
  auto dummy = Character::Create(0, 1, Row(tuning->MonsterDefinitions, "dummy"), nullptr);
  double damage = dummy->GetStatValue(Stat::Damage);
  auto dazed = Row(tuning->StatusEffects, "dazed");

  dazed->Apply(*dummy);
  EXPECT_TRUE(dummy->CheckStatusCondition(StatusCondition::Stun));
  EXPECT_TRUE(dummy->CheckStatusCondition(StatusCondition::Silence));
  EXPECT_NE(dummy->GetStatValue(Stat::Damage), damage);
  EXPECT_TRUE(dummy->CheckTags({"dazed"}));
  // Apply raised the Stun count to 2, so removing one leaves 1 and the condition still holds.
  // Adding it back afterwards restores the 2 that Remove will take away; otherwise the final check
  // would not start from what Apply left.
  dummy->RemoveStatusCondition(StatusCondition::Stun);
  EXPECT_TRUE(dummy->CheckStatusCondition(StatusCondition::Stun)) << "Stun listed twice counts twice";
  dummy->AddStatusCondition(StatusCondition::Stun);

  dazed->Remove(*dummy);
  EXPECT_FALSE(dummy->CheckStatusCondition(StatusCondition::Stun));
  EXPECT_FALSE(dummy->CheckStatusCondition(StatusCondition::Silence));
  // Compared exactly, without a tolerance: removing the status must bring back the same value,
  // with no rounding left over.
  EXPECT_EQ(dummy->GetStatValue(Stat::Damage), damage);
  EXPECT_FALSE(dummy->CheckTags({"dazed"}));

  auto calm = Row(tuning->StatusEffects, "calm");
  // A status without conditions, stats or tags must pass through Apply and Remove without changing
  // the character.
  calm->Apply(*dummy);
  calm->Remove(*dummy);
  EXPECT_EQ(dummy->GetStatValue(Stat::Damage), damage);
}

TEST_F(StatusEffectDefinitionTest, AreaSkillsAreNullWithoutIdsAndUnknownIdsThrow) {
  auto tuning = Install(R"({
    "Skills": {"burn": {"Id": "burn"}},
    "Skill Areas": {"pool": {"Id": "pool", "TargetType": "Friendly", "EnterSkill": "burn", "StaySkill": "gone",
                             "Radius": {"Min": 1, "Max": 3, "curve": "linear"}, "StaySkillFrequency": 0.5}}
  })");
  auto pool = Row(tuning->SkillAreas, "pool");
  EXPECT_EQ(pool->TargetType, TargetType::Friendly);
  EXPECT_EQ(pool->Radius.Max, 3);
  // Only the id of the curve is read here. The document has no curve called "linear", and that
  // does not matter until the curve itself is needed.
  EXPECT_EQ(pool->Radius.CurveId(), "linear");
  EXPECT_EQ(pool->EnterSkill(), Row(tuning->SkillDefinitions, "burn"));
  EXPECT_EQ(pool->ExitSkill(), nullptr);
  // The document installs although "gone" has no row; the error comes only when the skill is asked
  // for. ExitSkill has no id at all and gives null instead.
  EXPECT_THROW(pool->StaySkill(), KeyNotFoundError);
}

}  // namespace
}  // namespace Orrindel::Common
