/*
 * Exercises animation combining, animation sets, interactions, dialog participants and a few
 * presentation records. Most tests install one shared JSON document, fetch a row by id and compare
 * what its lookups return with rows of the same tuning, so equal pointers show that an id resolved
 * to the stored row and not to a copy. Lookups differ in how they treat a missing or unknown id,
 * and much of the file pins down which give null and which throw. The last test parses its records
 * straight from JSON text and installs no tuning.
 */
#include "common/data/animation_definition.h"

#include <gtest/gtest.h>

#include <set>

#include "common/data/animation_set.h"
#include "common/data/camera_parameters.h"
#include "common/data/character_definition.h"
#include "common/data/character_dialog_data.h"
#include "common/data/emote_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/trainer_definition.h"
#include "common/foundation/random_utils.h"
#include "tuning_test_support.h"

namespace Orrindel::Common {
namespace {

using Testing::TuningTest;

// The gaps are deliberate. "gone" has no row in "Animations", yet a death, a spawn list and an
// interaction all name it, so each kind of lookup meets an unknown id. "none" has an empty spawn
// list and no attack list. "bard" is both an ally and a monster, with different names, which shows
// whose row is found first.
constexpr std::string_view kDocument = R"({
  "Animations": {
    "swing": {"Id": "swing", "SkeletonAnimation": "attack_1", "StartupTime": 0.2, "TotalTime": 0.8,
              "Effects": [{"Id": "e1", "Attachment": "hand"}], "ShakeDelay": 0.4, "DarkenEnvironment": true,
              "DarkenDelay": 0.6},
    "smite": {"Id": "smite", "UseAttackAnimation": true, "StartupTime": 0.5, "TotalTime": 2,
              "Effects": [{"Id": "e2", "IsDetached": true}], "Sounds": [{"Id": "boom", "Delay": 0.1}],
              "ShakeScreen": true, "ShakeDelay": 0.3},
    "rise": {"Id": "rise"},
    "fall": {"Id": "fall"}
  },
  "Animation Sets": {
    "one": {"Spawns": ["rise"], "Attacks": ["swing", "smite"], "CriticalAttack": "smite", "Death": "gone",
            "ConditionIdles": {"Faint": "downed", "Stun": "dizzy"}},
    "none": {"Spawns": [], "Impact": "fall"},
    "broken": {"Spawns": ["rise", "gone"]}
  },
  "Interactions": {
    "chat": {"Id": "chat", "Type": 0, "StartAnimation": "rise", "FinishAnimation": "gone", "Duration": 3},
    "nap": {"Id": "nap", "Type": 1}
  },
  "Ally Definitions": {"bard": {"Id": "bard", "Name": "Bard"}, "page_1": {"Id": "page_1", "Name": "Page"}},
  "Monster Definitions": {"bard": {"Id": "bard", "Name": "Monster bard"}, "rat": {"Id": "rat"}},
  "Trainer Definitions": {"mentor": {"Id": "mentor", "Name": "Mentor", "definitions": ["page_1"]}}
})";

class AnimationDefinitionTest : public TuningTest {};

TEST_F(AnimationDefinitionTest, CombiningTakesTheBorrowedTimesAndBothEffectsAndDropsTheDelays) {
  auto tuning = Install(kDocument);
  auto swing = Row(tuning->AnimationDefinitions, "swing");
  auto smite = Row(tuning->AnimationDefinitions, "smite");
  // The first argument supplies the skeleton animation and the times: 0.2 and 0.8 are swing's,
  // while smite's 0.5 and 2 are ignored. The id joins both ids in the same order, so swapping the
  // arguments would give another definition.
  AnimationDefinition combined(*swing, *smite);
  EXPECT_EQ(combined.Id, "swing::smite");
  EXPECT_EQ(combined.SkeletonAnimation, "attack_1");
  EXPECT_EQ(combined.StartupTime, 0.2);
  EXPECT_EQ(combined.TotalTime, 0.8);
  ASSERT_EQ(combined.Effects.size(), 2u);
  EXPECT_EQ(combined.Effects[0], swing->Effects[0]) << "the very effect records, the weapon's first";
  EXPECT_EQ(combined.Effects[1], smite->Effects[0]);
  ASSERT_EQ(combined.Sounds.size(), 1u);
  EXPECT_EQ(combined.Sounds[0].Id, "boom");
  // ShakeScreen is set on smite alone and DarkenEnvironment on swing alone, so the result has to
  // draw its flags from both sources.
  EXPECT_TRUE(combined.ShakeScreen);
  EXPECT_TRUE(combined.DarkenEnvironment);
  // Both sources have a shake delay, 0.4 and 0.3, and swing has a darken delay of 0.6. None is
  // carried over, although the flags they belong to are.
  EXPECT_EQ(combined.ShakeDelay, 0);
  EXPECT_EQ(combined.DarkenDelay, 0);
  EXPECT_FALSE(combined.UseAttackAnimation);
}

TEST_F(AnimationDefinitionTest, RandomSpawnAndAttackAnimationsComeFromTheKeptLists) {
  auto tuning = Install(kDocument);
  auto one = Row(tuning->AnimationSets, "one");
  // Seeding comes before the draws so that they start from a fixed state. With two attacks in the
  // list, fifty draws leave next to no chance that one of them never turns up.
  RandomUtils::Seed(7);
  std::set<std::string> attacks;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(one->GetRandomSpawnAnimation(), Row(tuning->AnimationDefinitions, "rise"));
    attacks.insert(one->GetRandomAttackAnimation()->Id);
  }
  EXPECT_EQ(attacks, (std::set<std::string>{"swing", "smite"}));
  // This compares pointers, so it holds only if the second call returns the list that the first
  // one built.
  EXPECT_EQ(one->SpawnAnimations(), one->SpawnAnimations());

  auto none = Row(tuning->AnimationSets, "none");
  ASSERT_TRUE(none->SpawnAnimations());
  EXPECT_TRUE(none->SpawnAnimations()->empty());
  // An empty list has nothing to pick from, and the pick is then null, not an exception.
  EXPECT_EQ(none->GetRandomSpawnAnimation(), nullptr);
  EXPECT_EQ(none->AttackAnimations(), nullptr);  // absent differs from empty
  EXPECT_EQ(none->GetRandomAttackAnimation(), nullptr);
}

TEST_F(AnimationDefinitionTest, AnUnknownSpawnAnimationFailsOnEveryCall) {
  auto broken = Row(Install(kDocument)->AnimationSets, "broken");
  // The second pass matters: "rise" resolves before "gone" fails, so a half-built list kept from
  // the first call would let the second one succeed.
  for (int call = 0; call < 2; ++call) {
    EXPECT_THROW(broken->SpawnAnimations(), KeyNotFoundError) << "call " << call;
    EXPECT_THROW(broken->GetRandomSpawnAnimation(), KeyNotFoundError) << "call " << call;
  }
}

TEST_F(AnimationDefinitionTest, SetLookupsAreQuietAndConditionLoopsAreKeyedByName) {
  auto tuning = Install(kDocument);
  auto one = Row(tuning->AnimationSets, "one");
  EXPECT_EQ(one->CriticalAnimation(), Row(tuning->AnimationDefinitions, "smite"));
  // "gone" is unknown here and "one" has no impact id at all. Both give null, whereas the same
  // unknown id in a spawn list throws.
  EXPECT_EQ(one->DeathAnimation(), nullptr);
  EXPECT_EQ(one->ImpactAnimation(), nullptr);
  EXPECT_EQ(Row(tuning->AnimationSets, "none")->ImpactAnimation(), Row(tuning->AnimationDefinitions, "fall"));
  // The value is plain text, not an animation id that gets resolved: "downed" has no row in
  // "Animations".
  EXPECT_EQ(one->ConditionIdles.At(StatusCondition::Faint), "downed");
  EXPECT_EQ(one->ConditionIdles.begin()->first, StatusCondition::Faint);
}

TEST_F(AnimationDefinitionTest, InteractionAnimationsAreNullWithoutIdsAndThrowForUnknownOnes) {
  auto tuning = Install(kDocument);
  auto chat = Row(tuning->Interactions, "chat");
  EXPECT_EQ(chat->Type, InteractionDefinition::InteractionType::Social);
  EXPECT_EQ(chat->StartAnimation(), Row(tuning->AnimationDefinitions, "rise"));
  // An interaction tells the two lacks apart: the unknown "gone" throws, while "nap", which has no
  // ids, gives null below.
  EXPECT_THROW(chat->FinishAnimation(), KeyNotFoundError);
  auto nap = Row(tuning->Interactions, "nap");
  EXPECT_EQ(nap->Type, InteractionDefinition::InteractionType::Rest);
  EXPECT_EQ(nap->StartAnimation(), nullptr);
  EXPECT_EQ(nap->FinishAnimation(), nullptr);
}

TEST_F(AnimationDefinitionTest, DialogParticipantsNameTheHeroABotOrACharacter) {
  auto tuning = Install(kDocument);
  struct Case {
    const char* character;
    bool player;
    std::optional<std::string> bot;
    // An empty string is not the same as null here. It means that a definition is found but has no
    // name, as with "rat", whose row leaves "Name" out.
    const char* name;  // of the character definition found, or null
  };
  // "bard" expects the ally's name, so allies win over monsters with the same id. "$player" and
  // "$guide" name no definition, and "nobody" shows that an unknown id gives null.
  const Case cases[] = {
      {"$player", true, std::nullopt, nullptr},  {"$guide", false, "guide", nullptr},
      {"bard", false, std::nullopt, "Bard"},     {"rat", false, std::nullopt, ""},
      {"mentor", false, std::nullopt, "Mentor"}, {"nobody", false, std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    CharacterDialogData::ParticipantData participant;
    participant.Character = c.character;
    EXPECT_EQ(participant.IsPlayer(), c.player) << c.character;
    EXPECT_EQ(participant.BotId(), c.bot) << c.character;
    auto definition = participant.FindCharacterDefinition();
    if (c.name == nullptr) {
      EXPECT_EQ(definition, nullptr) << c.character;
    } else {
      ASSERT_NE(definition, nullptr) << c.character;
      EXPECT_EQ(definition->Name, c.name) << c.character;
    }
  }
  CharacterDialogData::ParticipantData trainer;
  trainer.Character = "mentor";
  // The trainer is looked up as its level 1 character, and ForLevel has to return the same object
  // on both calls for the pointers to match. That character is named "Mentor" in the table above,
  // not "Page" after the page_1 in its list.
  EXPECT_EQ(trainer.FindCharacterDefinition(), Row(tuning->TrainerDefinitions, "mentor")->ForLevel(1));
}

TEST_F(AnimationDefinitionTest, PresentationRecordsReadTheirKeys) {
  auto line = FromJsonText<CharacterDialogData>(R"({"SequenceId": "intro", "Text": "Hello",
      "Participants": [{"Character": "$player", "FaceLeft": true, "Position": -2.5}]})");
  EXPECT_FALSE(line.Speaker.has_value());
  ASSERT_EQ(line.Participants.size(), 1u);
  EXPECT_TRUE(line.Participants[0].FaceLeft);
  EXPECT_EQ(line.Participants[0].Position, -2.5);

  auto emote = FromJsonText<EmoteDefinition>(R"({"Id": "charge", "Group": 1, "Action": "AttackTarget"})");
  // An enumeration may be given as a number or a name: 1 reads as Combat, and "AttackTarget" is
  // matched by its name.
  EXPECT_EQ(emote.Group, EmoteGroup::Combat);
  EXPECT_EQ(emote.Action, EmoteAction::AttackTarget);

  auto camera = FromJsonText<CameraParameters>(R"({"Zoom": 1.25, "HorizonOffset": {"Min": -1, "Max": 2},
      "Deadzone": {"X": 0.5, "Y": 0.25}})");
  EXPECT_EQ(camera.Zoom, 1.25);
  ASSERT_TRUE(camera.HorizonOffset.has_value());
  EXPECT_EQ(camera.HorizonOffset->Max, 2);
  EXPECT_EQ(camera.Deadzone, Vector(0.5, 0.25));
  // A key that is left out stays without a value, so it can be told apart from a stored 0.
  EXPECT_FALSE(camera.Speed.has_value());
}

}  // namespace
}  // namespace Orrindel::Common
