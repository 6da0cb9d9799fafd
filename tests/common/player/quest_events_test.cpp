/*
 * Checks the parameters that quest events gather about an actor, its target and the skill or
 * attack between them. Monsters, cards and skills are built from the sample tuning and equipped
 * directly on the characters, without a battle room. The parameter functions then read the
 * characters' current state, so everything must be equipped before they are called. Expected
 * values are compared as text through Describe.
 */
#include <gtest/gtest.h>

#include "common/data/character_definition.h"
#include "common/simulation/attack_info.h"
#include "common/simulation/character.h"
#include "player_fixture.h"

namespace Orrindel::Common {
namespace {

using Testing::Describe;
using Testing::SampleTuning;

class QuestEventParameters : public ::testing::Test {
 protected:
  static std::shared_ptr<Character> Monster(int id, const char* definition, Vector position) {
    auto character =
        Character::Create(id, 1, Tuning::GetDefById(Tuning::Current()->MonsterDefinitions, definition), nullptr);
    character->SetInitialPosition(position);
    return character;
  }
  static std::shared_ptr<Item> Card(const char* id, const char* definition) {
    // The ids are pasted in unescaped, so they must not contain quotes. For "a" and "sword_1" the
    // text begins {"Id": "a", "DefinitionId": "sword_1".
    return FromJsonText<std::shared_ptr<Item>>(std::string(R"({"Id": ")") + id + R"(", "DefinitionId": ")" +
                                               definition + R"(", "Level": 1, "IsEquipped": true})");
  }
  static std::shared_ptr<SkillDefinition> Skill(const char* id) {
    return Tuning::GetDefById(Tuning::Current()->SkillDefinitions, id);
  }

  // A member, so the tuning is in place before each test body runs; the static helpers look up
  // their definitions in it.
  SampleTuning tuning;
};

TEST_F(QuestEventParameters, TargetAloneWithoutAnActor) {
  auto troll = Monster(1, "troll", {2, 3});
  EXPECT_EQ(Describe(QuestEvents::InteractionParams(nullptr, *troll)),
            "{key.event_location:" + (Vector{2, 3}).ToString() + " target:troll target_tags:[big,green]}");
}

TEST_F(QuestEventParameters, ActorAddsWeaponItemsAndSkills) {
  auto imp = Monster(1, "imp", {0, 0});
  auto troll = Monster(2, "troll", {1, 0});
  imp->EquipItem(Card("a", "sword_1"), false);
  imp->EquipItem(Card("b", "helm_1"), false);
  imp->EquipSkill(Skill("fire_2"));
  imp->EquipSkill(Skill("ice_1"));
  auto parameters = QuestEvents::InteractionParams(imp.get(), *troll);
  EXPECT_EQ(Describe(*parameters.Find("weapon_type")), "sword");
  EXPECT_EQ(Describe(*parameters.Find("weapon_range")), "melee");
  EXPECT_EQ(Describe(*parameters.Find("weapon_tags")), "[blade,sharp]");
  EXPECT_EQ(Describe(*parameters.Find("item_ids")), "[sword_1,helm_1]");
  EXPECT_EQ(Describe(*parameters.Find("item_tags")), "[blade,sharp]");
  // Skills are reported by base id, so the equipped fire_2 counts as fire_1.
  EXPECT_EQ(Describe(*parameters.Find("skill_ids")), "[fire_1,ice_1]");
  EXPECT_EQ(Describe(*parameters.Find("skill_tags")), "[fire]");

  // The used skill's own tags replace those of the equipped skills.
  auto used = QuestEvents::SkillParams(imp.get(), *troll, *Skill("guard_1"));
  EXPECT_EQ(Describe(*used.Find("id")), "guard_1");
  // guard_1 has no tags, so the list is present but empty; the "fire" of the equipped skill must
  // not show through.
  EXPECT_EQ(Describe(*used.Find("skill_tags")), "[]");

  AttackInfo critical;
  critical.Damage = 12.5;
  critical.Result = AttackResult::Critical;
  auto attack = QuestEvents::AttackParams(imp.get(), *troll, critical);
  EXPECT_EQ(Describe(*attack.Find("damage")), "12.5");
  EXPECT_EQ(Describe(*attack.Find("critical")), "true");
}

TEST_F(QuestEventParameters, RepeatedBaseIdsStayAndSharedTagsAppearOnce) {
  auto imp = Monster(1, "imp", {0, 0});
  auto troll = Monster(2, "troll", {1, 0});
  imp->EquipItem(Card("a", "robe_1"), false);
  imp->EquipItem(Card("b", "sword_2"), false);
  imp->EquipItem(Card("c", "mantle_1"), false);
  auto parameters = QuestEvents::InteractionParams(imp.get(), *troll);
  // One entry per equipped card, in order of equipping: sword_2 reports its base sword_1, and
  // mantle_1 shares the base robe_1, which therefore stands twice.
  EXPECT_EQ(Describe(*parameters.Find("item_ids")), "[robe_1,sword_1,robe_1]");
  EXPECT_EQ(Describe(*parameters.Find("item_tags")), "[blade,cloth]");
  // Without equipped skills the key is absent rather than an empty list, so readers must test for
  // it first.
  EXPECT_FALSE(parameters.Contains("skill_ids"));
}

}  // namespace
}  // namespace Orrindel::Common
