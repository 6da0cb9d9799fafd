/*
 * Checks a skill row's links to other rows, the answers it derives from its steps, and its perks.
 * Tests install a shared document and compare results with rows fetched by id, so equality means
 * the same object. What happens on an unknown id differs by link: some give null, some throw, and
 * unknown steps are skipped. A skill's category follows from its perks, so a failure to resolve a
 * perk must also reach whoever asks for the category. The last test checks that these links do not
 * keep a replaced document alive.
 */
#include "common/data/skill_definition.h"

#include <gtest/gtest.h>

#include "common/data/perk_definition.h"
#include "common/data/rarity.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_class.h"
#include "common/data/status_effect_definition.h"
#include "common/data/trainer_definition.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::MessageOf;
using Testing::TuningTest;

// "gone", "nobody" and "mythic" have no rows and serve as dangling ids. "leap" puts an unknown
// step between known ones, so that skipping it can be told from stopping at it. "broken_aura" and
// "swift" list a known id before an unknown one, so the failure comes after something has already
// resolved. "loose" has only an Id and covers absent fields.
constexpr std::string_view kDocument = R"({
  "Skills": {
    "bash": {"Id": "bash", "BaseId": "bash", "rarity": "rare", "classId": "warrior", "evolutionId": "bash_2", "arenaUnlock": 2},
    "bash_2": {"Id": "bash_2", "BaseId": "bash", "classId": "nobody", "evolutionId": "gone",
               "replacedBy": "bash"},
    "orphan": {"Id": "orphan", "BaseId": "gone", "rarity": "mythic", "replacedBy": "gone"},
    "loose": {"Id": "loose"},
    "aura": {"Id": "aura", "perks": ["tough", "swift"]},
    "broken_aura": {"Id": "broken_aura", "perks": ["tough", "gone"]},
    "leap": {"Id": "leap", "Actions": [{"id": "jump"}, {"id": "gone"}, {"id": "call"}, {"id": "call_2"}]},
    "shot": {"Id": "shot", "Actions": [{"id": "shoot"}]}
  },
  "Skill Actions": {
    "jump": {"Id": "jump", "TargetType": "None, Self", "CasterAnimation": "hop"},
    "call": {"Id": "call", "HasMovement": true, "summon": "wolf"},
    "call_2": {"Id": "call_2", "summon": "bear"},
    "shoot": {"Id": "shoot", "TargetType": "Enemy", "RangeType": 2}
  },
  "Animations": {"hop": {"Id": "hop", "StartupTime": 0.1, "TotalTime": 0.6}},
  "Ally Definitions": {"wolf": {"Id": "wolf"}, "bear": {"Id": "bear"}},
  "Perks": {
    "tough": {"Id": "tough", "Condition": 2, "SkillId": "bash", "SkillChance": 0.25,
              "HealthRequirement": {"Min": 0, "Max": 0.5}, "Stats": [{"stat": 3, "value": 0.1}],
              "statusEffects": ["armored"]},
    "swift": {"Id": "swift", "SkillId": "gone", "statusEffects": ["armored", "gone"]}
  },
  "Status Effects": {"armored": {"Id": "armored"}},
  "Item Rarities": {"rare": {"Id": "rare"}},
  "Skill Classes": {"warrior": {"Id": "warrior", "trainer": "knight"}, "lost": {"Id": "lost", "trainer": "gone"}},
  "Trainer Definitions": {"knight": {"Id": "knight"}}
})";

class SkillDefinitionTest : public TuningTest {};

TEST_F(SkillDefinitionTest, BaseIsItselfTheNamedRowOrNothing) {
  auto tuning = Install(kDocument);
  auto bash = Row(tuning->SkillDefinitions, "bash");
  // A base skill names itself in BaseId, so Base returns the same row. Code that climbs from a
  // skill to its base must not loop until it gets null.
  EXPECT_EQ(bash->Base(), bash);
  EXPECT_EQ(Row(tuning->SkillDefinitions, "bash_2")->Base(), bash);
  EXPECT_EQ(Row(tuning->SkillDefinitions, "orphan")->Base(), nullptr);
  EXPECT_EQ(Row(tuning->SkillDefinitions, "loose")->Base(), nullptr);
}

// Evolution, Class and Trainer give null for an unknown id as well as for an absent one.
// ReplacedBySkill gives null only when the id is absent; an unknown id throws, with a message that
// names the type and the id.
TEST_F(SkillDefinitionTest, QuietAndThrowingLookups) {
  auto tuning = Install(kDocument);
  auto bash = Row(tuning->SkillDefinitions, "bash");
  auto bash2 = Row(tuning->SkillDefinitions, "bash_2");
  EXPECT_EQ(bash->Evolution(), bash2);
  EXPECT_EQ(bash2->Evolution(), nullptr);
  EXPECT_EQ(bash->Class(), Row(tuning->SkillClasses, "warrior"));
  EXPECT_EQ(bash2->Class(), nullptr);
  EXPECT_EQ(bash->Class()->Trainer(), Row(tuning->TrainerDefinitions, "knight"));
  EXPECT_EQ(Row(tuning->SkillClasses, "lost")->Trainer(), nullptr);
  EXPECT_EQ(bash->ReplacedBySkill(), nullptr);
  EXPECT_EQ(bash2->ReplacedBySkill(), bash);
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { Row(tuning->SkillDefinitions, "orphan")->ReplacedBySkill(); }),
            "Tuning definition not found. Def Type: Orrindel.Common.SkillDefinition, Def ID: gone");
}

// Rarity has no quiet result. An unknown id and an absent id both throw, but with different error
// types, so a caller that catches only KeyNotFoundError still fails on a skill without a rarity.
TEST_F(SkillDefinitionTest, RarityIndexesTheSheetDirectly) {
  auto tuning = Install(kDocument);
  EXPECT_EQ(Row(tuning->SkillDefinitions, "bash")->Rarity(), Row(tuning->ItemRarities, "rare"));
  EXPECT_THROW(Row(tuning->SkillDefinitions, "orphan")->Rarity(), KeyNotFoundError);
  EXPECT_THROW(Row(tuning->SkillDefinitions, "loose")->Rarity(), ArgumentNullError);
}

TEST_F(SkillDefinitionTest, StepsTellTargetMovementRangeCastTimeAndSummon) {
  auto tuning = Install(kDocument);
  auto leap = Row(tuning->SkillDefinitions, "leap");
  // The first step supplies the target answer: "jump" has None together with Self, so no target is
  // needed.
  EXPECT_EQ(leap->FirstAction(), Row(tuning->SkillActions, "jump"));
  EXPECT_FALSE(leap->RequiresTarget());   // None together with Self
  EXPECT_TRUE(leap->RequiresMovement());  // a later step moves; an unknown step is skipped
  // Two steps summon, "wolf" in "call" and "bear" in "call_2". The earlier one wins, and the
  // unknown step before them does not end the search.
  EXPECT_EQ(leap->GetSummon(), Row(tuning->AllyDefinitions, "wolf"));
  EXPECT_EQ(leap->GetRange(nullptr), RangeType::Default);
  // The 0.6 is the TotalTime of "hop", the caster animation of "jump"; its StartupTime of 0.1
  // plays no part. "shot" has no caster animation and so takes 0.
  EXPECT_EQ(leap->GetCastTime(nullptr), 0.6);

  auto shot = Row(tuning->SkillDefinitions, "shot");
  EXPECT_TRUE(shot->RequiresTarget());
  EXPECT_FALSE(shot->RequiresMovement());
  EXPECT_EQ(shot->GetSummon(), nullptr);
  EXPECT_EQ(shot->GetRange(nullptr), RangeType::Ranged);
  EXPECT_EQ(shot->GetCastTime(nullptr), 0);

  auto loose = Row(tuning->SkillDefinitions, "loose");  // no steps: nothing to read
  EXPECT_EQ(loose->FirstAction(), nullptr);
  EXPECT_FALSE(loose->RequiresMovement());
  EXPECT_EQ(loose->GetSummon(), nullptr);
}

TEST_F(SkillDefinitionTest, ArenaUnlockIsMinusOneWhenAbsent) {
  auto tuning = Install(kDocument);
  EXPECT_EQ(Row(tuning->SkillDefinitions, "bash")->ArenaUnlock(), 2);
  // An absent unlock is reported as the named constant. The next check pins the constant to -1, so
  // that code or data relying on the number notices a change.
  EXPECT_EQ(Row(tuning->SkillDefinitions, "loose")->ArenaUnlock(), SkillDefinition::NoArenaUnlock);
  EXPECT_EQ(SkillDefinition::NoArenaUnlock, -1);
}

TEST_F(SkillDefinitionTest, PerksMakeASkillPassiveAndAreKept) {
  auto tuning = Install(kDocument);
  auto aura = Row(tuning->SkillDefinitions, "aura");
  const auto& perks = aura->Perks();
  ASSERT_EQ(perks.size(), 2u);
  EXPECT_EQ(perks[0], Row(tuning->Perks, "tough"));
  EXPECT_EQ(perks[1], Row(tuning->Perks, "swift"));
  // Comparing addresses proves that the list is resolved once and kept, and that Perks returns a
  // reference into the skill. The reference is usable only as long as the skill row lives.
  EXPECT_EQ(&aura->Perks(), &perks);
  // The category is not a field in the document; having at least one perk makes the skill Passive,
  // and an empty list makes it Active.
  EXPECT_EQ(aura->Category(), SkillCategory::Passive);
  EXPECT_TRUE(aura->IsOfCategory(SkillCategory::Passive));

  auto loose = Row(tuning->SkillDefinitions, "loose");
  EXPECT_TRUE(loose->Perks().empty());
  EXPECT_EQ(loose->Category(), SkillCategory::Active);
  EXPECT_FALSE(loose->IsOfCategory(SkillCategory::Passive));
}

// Category depends on Perks, so the error must pass through it; swallowing it would turn a passive
// skill with bad data into an active one. Asking twice checks that the first failure does not
// leave "tough" behind as a finished list.
TEST_F(SkillDefinitionTest, AnUnknownPerkFailsOnEveryCallAndNeverReadsAsActive) {
  auto broken = Row(Install(kDocument)->SkillDefinitions, "broken_aura");
  for (int call = 0; call < 2; ++call) {
    EXPECT_THROW(broken->Perks(), KeyNotFoundError) << "call " << call;
    EXPECT_THROW(broken->Category(), KeyNotFoundError) << "call " << call;
  }
}

TEST_F(SkillDefinitionTest, DescriptionsLoseTrailingDotsAndBlanks) {
  struct Case {
    const char* given;
    const char* stored;
  };
  // Dots and blanks are removed from the end in any mix until another character is met: "x . . ."
  // shrinks to "x", and ". . ." to nothing. Leading blanks and dots inside the text stay, so "1.5x
  // damage" is unchanged.
  const Case cases[] = {
      {"Strikes hard. ", "Strikes hard"},
      {"Wait...", "Wait"},
      {"A. b. ", "A. b"},
      {". . .", ""},
      {"  Lead in", "  Lead in"},
      {"1.5x damage", "1.5x damage"},
      {"x . . .", "x"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // The skill gets its text through JSON and the perk through its setter, so both ways in must
    // trim alike. QuoteJson adds the quotes, which is why the raw string ends right after the
    // colon and the brace is appended.
    auto skill = FromJson<SkillDefinition>(Json::Parse(R"({"Description": )" + QuoteJson(c.given) + "}"));
    EXPECT_EQ(skill.Description(), c.stored) << c.given;
    PerkDefinition perk;
    perk.SetDescription(c.given);
    EXPECT_EQ(perk.Description(), c.stored) << c.given;
  }
}

TEST_F(SkillDefinitionTest, PerkReadsItsRequirementsAndResolvesItsSkillQuietly) {
  auto tuning = Install(kDocument);
  auto tough = Row(tuning->Perks, "tough");
  EXPECT_EQ(tough->Condition, PerkCondition::Counter);
  // The requirement is optional, and being absent differs from a range of 0 to 0. "swift" below
  // leaves it out and must read as having none.
  ASSERT_TRUE(tough->HealthRequirement.has_value());
  EXPECT_EQ(tough->HealthRequirement->Max, 0.5);
  ASSERT_EQ(tough->Stats.size(), 1u);
  EXPECT_EQ(tough->Stats[0]->Stat(), Stat::Health);
  EXPECT_EQ(tough->Stats[0]->Value(), 0.1);
  EXPECT_EQ(tough->Skill(), Row(tuning->SkillDefinitions, "bash"));
  auto swift = Row(tuning->Perks, "swift");
  EXPECT_FALSE(swift->HealthRequirement.has_value());
  // The perk names a skill that does not exist. Skill stays quiet about it, while the same perk's
  // unknown status id throws in the next test.
  EXPECT_EQ(swift->Skill(), nullptr);
}

TEST_F(SkillDefinitionTest, PerkStatusesAreNullWithoutIdsAndFailOnEveryCallForAnUnknownOne) {
  auto tuning = Install(kDocument);
  auto tough = Row(tuning->Perks, "tough");
  auto statuses = tough->StatusEffects();
  ASSERT_TRUE(statuses);
  ASSERT_EQ(statuses->size(), 1u);
  EXPECT_EQ((*statuses)[0], Row(tuning->StatusEffects, "armored"));
  // The second call must return the same list object, so the statuses are resolved once and kept.
  EXPECT_EQ(tough->StatusEffects(), statuses);

  // A perk with no status ids gives null, not an empty list, even when it was never read from a
  // document.
  EXPECT_EQ(PerkDefinition{}.StatusEffects(), nullptr);
  auto swift = Row(tuning->Perks, "swift");
  for (int call = 0; call < 2; ++call) EXPECT_THROW(swift->StatusEffects(), KeyNotFoundError) << "call " << call;
}

TEST_F(SkillDefinitionTest, SkillAndPerkHoldNoCycle) {
  // A weak pointer watches the row without keeping it alive, and it is declared outside the block
  // so that it can be asked after the local tuning is gone.
  std::weak_ptr<SkillDefinition> skill;
  {
    auto tuning = Install(kDocument);
    skill = Row(tuning->SkillDefinitions, "bash");
    // These calls make the rows resolve their links first. If a link held its target in a cycle,
    // the row would outlive the document.
    Row(tuning->Perks, "tough")->Skill();
    Row(tuning->SkillDefinitions, "aura")->Perks();
    // The installed tuning is a second owner next to the local variable. Both must let go before
    // the row can be freed.
    Tuning::SetCurrentTuning(nullptr);
  }
  EXPECT_TRUE(skill.expired()) << "a replaced document is freed once nobody holds its rows";
}

}  // namespace
}  // namespace Orrindel::Common
