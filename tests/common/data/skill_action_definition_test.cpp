/*
 * Checks how a skill action row is read from tuning JSON and how its stored ids turn into rows of
 * other sheets. Each test installs one shared document, takes a row from the Skill Actions sheet
 * and compares what the row's methods return with rows fetched directly by id, so equality means
 * the same object and not just equal contents. The lookups fall into two kinds: quiet ones that
 * return null for an unknown id, and strict ones that throw KeyNotFoundError. The animation tests
 * also follow a chain from an item through its visuals and animation set to the weapon's critical
 * attack.
 */
#include "common/data/skill_action_definition.h"

#include <gtest/gtest.h>

#include "common/data/animation_definition.h"
#include "common/data/character_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/player/item.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::MessageOf;
using Testing::TuningTest;

// The id "gone" has no row in any sheet, so it stands for a dangling reference. "imp" is in both
// the ally and the monster sheet while "bat" is only a monster, which lets the summon order show.
// "bare" has nothing but an Id and covers absent fields. Renaming or adding a row here can turn a
// failure case into a success.
constexpr std::string_view kDocument = R"({
  "Skill Actions": {
    "cleave": {"Id": "cleave", "TargetType": "Enemy, AOE", "TargetPreference": 3, "RangeType": 1, "AOECenter": 1,
               "AOERange": 2.5, "Type": 1, "PrimaryStat": 2, "Threat": 4, "Potency": 1.5,
               "statusEffects": ["stun", "stun"], "area": "fire_pool", "summon": "imp",
               "TargetAnimation": "spark", "ImpactAnimation": "gone"},
    "broken": {"Id": "broken", "TargetType": "None", "statusEffects": ["stun", "gone"], "area": "gone",
               "summon": "bat"},
    "bare": {"Id": "bare"},
    "smite": {"Id": "smite", "CasterAnimation": "smite"},
    "plain": {"Id": "plain", "CasterAnimation": "spark"},
    "lost": {"Id": "lost", "CasterAnimation": "gone"}
  },
  "Status Effects": {"stun": {"Id": "stun", "Conditions": [2, "Stun"]}},
  "Skill Areas": {"fire_pool": {"Id": "fire_pool"}},
  "Ally Definitions": {"imp": {"Id": "imp", "Name": "Ally imp"}},
  "Monster Definitions": {"imp": {"Id": "imp", "Name": "Monster imp"}, "bat": {"Id": "bat"}},
  "Animations": {
    "spark": {"Id": "spark", "StartupTime": 0.3},
    "smite": {"Id": "smite", "UseAttackAnimation": true, "StartupTime": 0.5, "TotalTime": 2,
              "Effects": [{"Id": "glow"}]},
    "crit": {"Id": "crit", "StartupTime": 0.2, "TotalTime": 0.8, "Effects": [{"Id": "slash"}]}
  },
  "Animation Sets": {"sword_set": {"CriticalAttack": "crit"}, "bare_set": {}},
  "Item Visuals": {"sword_look": {"Id": "sword_look", "Animations": "sword_set"},
                   "bare_look": {"Id": "bare_look", "Animations": "bare_set"}},
  "Item Definitions": {"sword": {"Id": "sword", "visualsId": "sword_look"},
                       "stick": {"Id": "stick", "visualsId": "bare_look"}}
})";

class SkillActionDefinitionTest : public TuningTest {};

TEST_F(SkillActionDefinitionTest, ReadsTargetFlagsAsNamesAndWritesThemBack) {
  auto cleave = Row(Install(kDocument)->SkillActions, "cleave");
  // The names combine into one number with two bits set, 32 + 4 = 36. The number is pinned as well
  // as the names, so renumbering the flags fails here.
  EXPECT_EQ(static_cast<int>(cleave->TargetType), 36);
  EXPECT_TRUE(HasFlag(cleave->TargetType, TargetType::AOE));
  // None must not count as contained in a combination that does not name it.
  EXPECT_FALSE(HasFlag(cleave->TargetType, TargetType::None));
  EXPECT_EQ(cleave->TargetPreference, CharacterTargeting::Weakest);
  EXPECT_EQ(cleave->RangeType, RangeType::Melee);
  EXPECT_EQ(cleave->AOECenter, AOECenterType::Target);
  EXPECT_EQ(cleave->Type, SkillType::Heal);
  EXPECT_EQ(cleave->PrimaryStat, Stat::Arcane);
  EXPECT_EQ(cleave->Threat, ThreatPriority::Highest);

  // Target flags go out as names while RangeType goes out as its number, so the two enums are
  // written differently. Reading the output again must give the same flags.
  Json json = ToJson(*cleave);
  EXPECT_EQ(json["TargetType"].AsString(), "Enemy, AOE");
  EXPECT_EQ(json["RangeType"].AsInt(), 1);
  EXPECT_EQ(FromJson<SkillActionDefinition>(json).TargetType, cleave->TargetType);
}

TEST_F(SkillActionDefinitionTest, SummonPrefersTheAllyAndFallsBackToTheMonster) {
  auto tuning = Install(kDocument);
  // Both sheets have an "imp", so comparing with the ally row proves the order of the search.
  EXPECT_EQ(Row(tuning->SkillActions, "cleave")->Summon(), Row(tuning->AllyDefinitions, "imp"));
  EXPECT_EQ(Row(tuning->SkillActions, "broken")->Summon(), Row(tuning->MonsterDefinitions, "bat"));
  EXPECT_EQ(Row(tuning->SkillActions, "bare")->Summon(), nullptr);
}

TEST_F(SkillActionDefinitionTest, QuietLookupsGiveNullForUnknownIds) {
  auto tuning = Install(kDocument);
  auto cleave = Row(tuning->SkillActions, "cleave");
  EXPECT_EQ(cleave->SkillArea(), Row(tuning->SkillAreas, "fire_pool"));
  EXPECT_EQ(cleave->TargetAnimation(), Row(tuning->AnimationDefinitions, "spark"));
  // The id is set but unknown, and the result is still null. For "broken" further down,
  // TargetAnimation is null for the other reason: the field is absent.
  EXPECT_EQ(cleave->ImpactAnimation(), nullptr);
  auto broken = Row(tuning->SkillActions, "broken");
  EXPECT_EQ(broken->SkillArea(), nullptr);
  EXPECT_EQ(broken->TargetAnimation(), nullptr);
}

// Sets only the definition id. The weapon's animation is then reached from that id: "sword" leads
// to "sword_look", "sword_set" and finally "crit".
std::shared_ptr<Item> Card(const char* definitionId) {
  auto item = std::make_shared<Item>();
  item->DefinitionId = definitionId;
  return item;
}

// Without UseAttackAnimation the weapon makes no difference: "plain" gives the sheet's own "spark"
// row with or without a sword. An action with no CasterAnimation gives null even when a weapon is
// passed. An unknown CasterAnimation throws, unlike the target and impact animations, which stay
// quiet.
TEST_F(SkillActionDefinitionTest, AnimationIsTheRowItselfUnlessItBorrowsTheWeaponsAttack) {
  auto tuning = Install(kDocument);
  auto spark = Row(tuning->AnimationDefinitions, "spark");
  auto plain = Row(tuning->SkillActions, "plain");
  EXPECT_EQ(plain->GetAnimation(nullptr), spark);
  EXPECT_EQ(plain->GetAnimation(Card("sword")), spark);
  EXPECT_EQ(Row(tuning->SkillActions, "bare")->GetAnimation(Card("sword")), nullptr);
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { Row(tuning->SkillActions, "lost")->GetAnimation(nullptr); }),
            "Tuning definition not found. Def Type: Orrindel.Common.AnimationDefinition, Def ID: gone");
}

TEST_F(SkillActionDefinitionTest, BorrowingCombinesTheWeaponsCriticalAttackAnewOnEveryCall) {
  auto tuning = Install(kDocument);
  auto smite = Row(tuning->SkillActions, "smite");
  // "smite" borrows its attack, so without a weapon there is nothing to combine and the result is
  // null, although the "smite" animation row exists.
  EXPECT_EQ(smite->GetAnimation(nullptr), nullptr);
  auto sword = Card("sword");
  auto first = smite->GetAnimation(sword);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Id, "crit::smite");
  // Timing comes from the weapon's "crit" (0.2 and 0.8), not from the "smite" row's own 0.5 and 2.
  // The effects are joined, the weapon's first and the skill's after them.
  EXPECT_EQ(first->StartupTime, 0.2);
  EXPECT_EQ(first->TotalTime, 0.8);
  ASSERT_EQ(first->Effects.size(), 2u);
  EXPECT_EQ(first->Effects[0]->Id, "slash");
  EXPECT_EQ(first->Effects[1]->Id, "glow");
  auto second = smite->GetAnimation(sword);
  // The combined animation is a new object on each call, so callers cannot compare it by pointer;
  // the Id stays equal. The effect lists hold pointers and compare equal, so both results share
  // the same effect objects.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Id, first->Id);
  EXPECT_EQ(second->Effects, first->Effects);
  // The stick's set has no CriticalAttack. That throws, whereas having no weapon at all gives
  // null.
  EXPECT_THROW(smite->GetAnimation(Card("stick")), NullReferenceError);
}

TEST_F(SkillActionDefinitionTest, StatusesKeepDuplicatesAndFailOnEveryCallForAnUnknownId) {
  auto tuning = Install(kDocument);
  auto statuses = Row(tuning->SkillActions, "cleave")->StatusEffects();
  ASSERT_TRUE(statuses);
  ASSERT_EQ(statuses->size(), 2u);
  EXPECT_EQ((*statuses)[1], Row(tuning->StatusEffects, "stun"));
  // The resolved list is kept: a second call returns the same list object. An action without
  // status ids gives null and not an empty list, so callers must test the pointer first.
  EXPECT_EQ(Row(tuning->SkillActions, "cleave")->StatusEffects(), statuses);
  EXPECT_EQ(Row(tuning->SkillActions, "bare")->StatusEffects(), nullptr);
  auto broken = Row(tuning->SkillActions, "broken");
  // "stun" resolves before "gone" fails. The second call must throw too, which rules out a
  // half-filled list being kept after the first failure.
  for (int call = 0; call < 2; ++call) EXPECT_THROW(broken->StatusEffects(), KeyNotFoundError) << "call " << call;
}

}  // namespace
}  // namespace Orrindel::Common
