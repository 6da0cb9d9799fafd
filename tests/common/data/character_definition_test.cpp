/*
 * Checks how a character definition is read from JSON, written back and resolved into rows, lists
 * and stats. Lookups follow different policies, which the tests keep apart: a single row gives
 * null for an absent or unknown id, the skill, perk and inventory lists skip unknown ids and are
 * kept once built, and customizations are resolved anew on each call and throw. Lookups go to the
 * tuning in force when they are called, so every test installs its document first.
 */
#include "common/data/character_definition.h"

#include <gtest/gtest.h>

#include "common/data/animation_set.h"
#include "common/data/interaction_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/projectile_definition.h"
#include "common/data/skill_definition.h"
#include "common/player/character_customization.h"
#include "common/player/item.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::TuningTest;

// "goblin" mixes good and unknown ids in its lists and gives some enumerations as numbers and
// others as names. "goblin_ghost" leaves nearly everything out, and "stray" has ids that name no
// row, so absent and unknown ids can be tested separately.
constexpr std::string_view kDocument = R"({
  "Monster Definitions": {
    "goblin": {"Id": "goblin", "Name": "Goblin", "Type": 1, "SpawnRule": 2, "AttackRange": "Ranged",
               "Targeting": "Weakest", "ThreatThreshold": "Low", "SkinVariants": [], "Footprint": 0.75,
               "StatusResistances": {"Stun": 0.5, "Silence": 1},
               "skills": ["slash", "no_such_skill", "fireball"], "perks": ["no_such_perk", "tough"],
               "inventory": ["club", "no_such_item"], "Animations": "goblin_set", "Projectile": "arrow", "introInteraction": "roar",
               "deathSpawn": "goblin_ghost", "StatRanges": [{"Stat": 3, "Min": 10, "Max": 20, "curve": "linear"},
                                                             {"Stat": "Damage", "Min": 1, "Max": 1, "curve": "linear"}]},
    "goblin_ghost": {"Id": "goblin_ghost", "Name": "Ghost"},
    "stray": {"Id": "stray", "Animations": "missing", "Projectile": "missing", "introInteraction": "missing",
              "deathSpawn": "missing"}
  },
  "Skills": {"slash": {"Id": "slash"}, "fireball": {"Id": "fireball"}},
  "Item Definitions": {"club": {"Id": "club", "rarity": "common"}},
  "Item Rarities": {"common": {"Id": "common"}},
  "Item Stacking": [{}, {"stat": [{"Common": -1}]}],
  "Perks": {"tough": {"Id": "tough"}},
  "Animation Sets": {"goblin_set": {"Idle": "idle"}},
  "Projectiles": {"arrow": {"Id": "arrow", "Speed": 10}},
  "Interactions": {"roar": {"Id": "roar", "Duration": 2}},
  "Curves": {"linear": {"Values": [0, 0.5, 1]}}
})";

class CharacterDefinitionTest : public TuningTest {};

TEST_F(CharacterDefinitionTest, ReadsNamedEnumerationsNumbersAndAbsentMembers) {
  auto tuning = Install(kDocument);
  auto goblin = Row(tuning->MonsterDefinitions, "goblin");
  // Type and SpawnRule are stored as numbers, 1 for Boss and 2 for Top, while the three
  // enumerations after them are stored by name.
  EXPECT_EQ(goblin->Type, CharacterType::Boss);
  EXPECT_EQ(goblin->SpawnRule, SpawnStyle::Top);
  EXPECT_EQ(goblin->AttackRange, RangeType::Ranged);
  EXPECT_EQ(goblin->Targeting, CharacterTargeting::Weakest);
  EXPECT_EQ(goblin->ThreatThreshold, ThreatPriority::Low);
  EXPECT_EQ(goblin->StatusResistances.At(StatusCondition::Stun), 0.5);
  EXPECT_EQ(goblin->StatusResistances.At(StatusCondition::Silence), 1);
  ASSERT_TRUE(goblin->SkinVariants.has_value());  // present and empty differs from absent
  EXPECT_TRUE(goblin->SkinVariants->empty());
  EXPECT_FALSE(goblin->Tint.has_value());
  EXPECT_FALSE(goblin->CustomizationIds.has_value());
  EXPECT_EQ(goblin->ToString(), "goblin");

  auto ghost = Row(tuning->MonsterDefinitions, "goblin_ghost");
  // The ghost's row has only an id and a name, so these are the defaults. Scale stays 0, not 1, so
  // code that multiplies by it has to allow for a definition without a scale.
  EXPECT_EQ(ghost->Type, CharacterType::Monster);
  EXPECT_EQ(ghost->AttackRange, RangeType::Default);
  EXPECT_FALSE(ghost->SkinVariants.has_value());
  EXPECT_EQ(ghost->Scale, 0);
}

TEST_F(CharacterDefinitionTest, WritesTheNamedEnumerationsAsNames) {
  auto goblin = Row(Install(kDocument)->MonsterDefinitions, "goblin");
  Json json = ToJson(*goblin);
  // Writing keeps the two forms apart: these three go out as names, and Type goes out as the
  // number 1. Changing either form changes the JSON that readers of it get.
  EXPECT_EQ(json["AttackRange"].AsString(), "Ranged");
  EXPECT_EQ(json["Targeting"].AsString(), "Weakest");
  EXPECT_EQ(json["ThreatThreshold"].AsString(), "Low");
  EXPECT_EQ(json["Type"].AsInt(), 1);
  // The three ids include "no_such_skill", which AISkills() would skip, so writing must use the id
  // list and not the resolved one.
  EXPECT_EQ(json["skills"].Size(), 3u);  // ids travel, resolved lists do not
  EXPECT_EQ(json.Find("AISkills"), nullptr);
}

TEST_F(CharacterDefinitionTest, StatsForLevelGivesANewFixedModifierPerRangeInOrder) {
  auto tuning = Install(kDocument);
  auto goblin = Row(tuning->MonsterDefinitions, "goblin");
  // Level 2 takes the second curve value, 0.5, so Health is 10 + 0.5 x (20 - 10) = 15. Level 9
  // lies past the three curve values and stays at the last one, 1, which gives 20.
  auto stats = goblin->StatsForLevel(2);
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats[0]->Stat(), Stat::Health);
  EXPECT_EQ(stats[0]->Value(), 15);
  EXPECT_TRUE(stats[0]->IsFixed());
  EXPECT_EQ(stats[1]->Stat(), Stat::Damage);
  // Two calls give different objects, so changing a modifier from one call does not affect those
  // of another.
  EXPECT_NE(goblin->StatsForLevel(2)[0], stats[0]);
  EXPECT_EQ(goblin->StatsForLevel(9)[0]->Value(), 20);
  // A definition without stat ranges throws. It does not count as one with an empty list.
  EXPECT_THROW(Row(tuning->MonsterDefinitions, "goblin_ghost")->StatsForLevel(1), NullReferenceError);
}

TEST_F(CharacterDefinitionTest, ListsSkipUnknownIdsAndAreBuiltOnce) {
  auto tuning = Install(kDocument);
  auto goblin = Row(tuning->MonsterDefinitions, "goblin");
  // Held by reference on purpose: the address check below would fail on a copy even if the
  // definition kept its list.
  const auto& skills = goblin->AISkills();
  // The unknown id sits in the middle, so "fireball" moves up to index 1. Positions in the
  // resolved list therefore need not match positions in the id list.
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0], Row(tuning->SkillDefinitions, "slash"));
  EXPECT_EQ(skills[1], Row(tuning->SkillDefinitions, "fireball"));
  EXPECT_EQ(&goblin->AISkills(), &skills);
  ASSERT_EQ(goblin->Perks().size(), 1u);
  EXPECT_EQ(goblin->Perks()[0]->Id, "tough");
  EXPECT_EQ(&goblin->Perks(), &goblin->Perks());

  const auto& inventory = goblin->Inventory();
  // Only "club" has a row, so one of the two inventory ids is left. The item made from it starts
  // at level 1 with quantity 1 and no perk ids of its own.
  ASSERT_EQ(inventory.size(), 1u);
  EXPECT_EQ(inventory[0]->DefinitionId, "club");
  EXPECT_EQ(inventory[0]->Level, 1);
  EXPECT_EQ(inventory[0]->Quantity(), 1);
  EXPECT_FALSE(inventory[0]->PerkIds.has_value());
  EXPECT_EQ(&goblin->Inventory(), &inventory) << "every character of the definition wears the same cards";

  auto ghost = Row(tuning->MonsterDefinitions, "goblin_ghost");
  EXPECT_TRUE(ghost->Inventory().empty());
  EXPECT_TRUE(ghost->AISkills().empty());  // empty, never null, without ids
  EXPECT_TRUE(ghost->Perks().empty());
}

TEST_F(CharacterDefinitionTest, QuietLookupsGiveNullForAbsentOrUnknownIds) {
  auto tuning = Install(kDocument);
  auto goblin = Row(tuning->MonsterDefinitions, "goblin");
  EXPECT_EQ(goblin->Animations(), Row(tuning->AnimationSets, "goblin_set"));
  EXPECT_EQ(goblin->Projectile(), Row(tuning->Projectiles, "arrow"));
  EXPECT_EQ(goblin->IntroInteraction(), Row(tuning->Interactions, "roar"));
  EXPECT_EQ(goblin->DeathSpawn(), Row(tuning->MonsterDefinitions, "goblin_ghost"));
  // "stray" has ids that name no row, and "goblin_ghost" has no ids. Callers see null in both
  // cases and cannot tell them apart.
  for (const char* id : {"stray", "goblin_ghost"}) {
    auto other = Row(tuning->MonsterDefinitions, id);
    EXPECT_EQ(other->Animations(), nullptr) << id;
    EXPECT_EQ(other->Projectile(), nullptr) << id;
    EXPECT_EQ(other->IntroInteraction(), nullptr) << id;
    EXPECT_EQ(other->DeathSpawn(), nullptr) << id;
  }
}

TEST_F(CharacterDefinitionTest, CustomizationsAreANewListByThrowingLookupAndNullWithoutIds) {
  auto tuning = Install(kDocument);
  auto helm = std::make_shared<CharacterCustomization>();
  helm->Id = "helm";
  // The document has no customization sheet, so an empty one has to be created before a row can be
  // set in it.
  tuning->CharacterCustomizations.emplace();
  tuning->CharacterCustomizations->Set("helm", helm);
  auto goblin = Row(tuning->MonsterDefinitions, "goblin");
  EXPECT_FALSE(goblin->Customizations().has_value());
  // Duplicate ids are kept: two times "helm" gives two entries that point to the same object. The
  // changed ids take effect at once, so the result is not cached as the skill list is.
  goblin->CustomizationIds = std::vector<std::string>{"helm", "helm"};
  EXPECT_EQ(goblin->Customizations(), (std::vector{helm, helm}));
  goblin->CustomizationIds = std::vector<std::string>{};
  ASSERT_TRUE(goblin->Customizations().has_value());
  EXPECT_TRUE(goblin->Customizations()->empty());
  // "helm" resolves and "cape" does not. One unknown id fails the whole list, and the message
  // names that id.
  goblin->CustomizationIds = std::vector<std::string>{"helm", "cape"};
  EXPECT_EQ(Testing::MessageOf<KeyNotFoundError>([&] { goblin->Customizations(); }),
            "Tuning definition not found. Def Type: Orrindel.Common.CharacterCustomization, Def ID: cape");
}

TEST_F(CharacterDefinitionTest, CloneSharesTheListsBuiltBeforeIt) {
  auto goblin = Row(Install(kDocument)->MonsterDefinitions, "goblin");
  // The order is the point of this test. The skill list is built before GetClone() and is then
  // shared, while the perk lists are first asked for afterwards and come out separate. Building
  // the perks earlier would make the two addresses below equal.
  const auto& skills = goblin->AISkills();
  auto clone = goblin->GetClone();
  EXPECT_NE(clone, goblin);
  EXPECT_EQ(&clone->AISkills(), &skills);
  EXPECT_NE(&clone->Perks(), &goblin->Perks());  // not built before cloning: each builds its own
  // The name belongs to each copy, so changing the clone leaves the original row as it was.
  clone->Name = "Changed";
  EXPECT_EQ(goblin->Name, "Goblin");
}

TEST_F(CharacterDefinitionTest, LookupsGoToTheDocumentInForceWhenTheyAreRead) {
  auto goblin = Row(Install(kDocument)->MonsterDefinitions, "goblin");
  // The goblin still comes from the first document, but its ids are now looked up in the second.
  // "goblin_set" therefore gives the newer row, and "arrow", which only the first document has,
  // gives null.
  auto newer = Install(R"({"Animation Sets": {"goblin_set": {"Idle": "newer"}}, "Projectiles": {}})");
  EXPECT_EQ(goblin->Animations(), Row(newer->AnimationSets, "goblin_set"));
  EXPECT_EQ(goblin->Projectile(), nullptr);
}

}  // namespace
}  // namespace Orrindel::Common
