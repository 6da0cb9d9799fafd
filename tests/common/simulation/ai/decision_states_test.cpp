// The decision states: wandering back, target and skill picking, blacklists, the bot's revives and its escape
// from harmful areas, and the monster's attack limit.
#include "common/simulation/ai/decision_states.h"
#include "ai_fixture.h"
#include "common/data/skill_area_definition.h"
#include "common/data/skill_definition.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/interaction_states.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/skill_area.h"

namespace Orrindel::Common {
namespace {

using O = DungeonOperationId;

// Hands out the tuning's own definition, not a private one: the health condition test changes
// AIType on the result and expects the decision state to see the change.
std::shared_ptr<SkillDefinition> Skill(const char* id) {
  return Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string(id));
}

TEST_F(AITest, CharactersOutsideTheBattleAreaWanderBackButTrainersDoNot) {
  // The one opponent stands inside the area. It gives the trainer something to attack from
  // outside, while the two heroes and the monster turn back although the same opponent is there.
  Add("goblin", kDefenders, Vector(18, 5));
  for (const auto& c : {AddHero(3, kAttackers, Vector(25, 5)), AddHero(0, kAttackers, Vector(25, 6)),
                        Add("goblin", kAttackers, Vector(25, 7)), Add("trainer", kAttackers, Vector(25, 8))}) {
    auto ai = std::make_shared<CharacterAI>(c, 0);
    ai->Update(kFrame);
    EXPECT_EQ(ai->DebugStateName(), c->IsTrainer() ? "StateAttackTarget" : "StateWander") << c->ToString();
  }
}

TEST_F(AITest, ABlacklistedThreatIsNeitherKeptNorPickedUntilItsTimeIsUp) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto archer = Add("archer", kDefenders, Vector(12, 5));
  auto other = Add("archer", kDefenders, Vector(16, 5));
  CharacterAI ai(goblin, 0);
  StateMonsterPickBestAction decide(goblin, ai);
  // The archer is both the threat and the nearest opponent, 2 units away against 6, so both ways
  // of choosing lead to it. Getting `other` therefore shows that the blacklist overrules the kept
  // threat as well as the search.
  goblin->ApplyThreat(archer, ThreatPriority::High);
  decide.BlackListTarget(archer, 5.0);
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), other);
  // The state's own Update counts the blacklist down. After 4.9 of the 5.0 seconds the archer is
  // still barred; the next 0.1 uses up the rest. The next states that Update returns are of no
  // interest here.
  decide.Update(4.9);
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), other);
  decide.Update(0.1);
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), archer);
}

TEST_F(AITest, AMonsterFollowsItsThreatFirstAndAHeroItsTarget) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto bot = AddHero(0, kAttackers, Vector(10, 6));
  auto hero = AddHero(3, kAttackers, Vector(10, 7));
  auto first = Add("archer", kDefenders, Vector(12, 5));
  auto second = Add("archer", kDefenders, Vector(13, 5));
  // Target and threat are set to different archers, so the pick shows which of the two is asked
  // first. For the goblin the threat at 13 beats the target at 12, which distance could not
  // explain.
  for (const auto& c : {goblin, bot, hero}) {
    c->SetTarget(first);
    c->ApplyThreat(second, ThreatPriority::High);
  }
  CharacterAI monsterAI(goblin, 0);
  CharacterAI heroAI(hero, 0);
  StateMonsterPickBestAction monster(goblin, monsterAI);
  StateBotPickBestAction botState(hero, heroAI);  // the base picking, for an actor above 0
  EXPECT_EQ(monster.PickTarget(CharacterTargeting::Nearest), second);
  EXPECT_EQ(botState.PickTarget(CharacterTargeting::Nearest), first);
}

TEST_F(AITest, AHeroWaitingForItsPlayerAttacksItsThreatOnlyWithinReachAndSearchesNothing) {
  auto hero = AddHero(3, kAttackers, Vector(10, 5));
  auto goblin = Add("goblin", kDefenders, Vector(14, 5));
  CharacterAI ai(hero, 0);
  StatePlayerPickAction decide(hero, ai);
  // While this cooldown runs, the hero is waiting for its player: a threat within reach may still
  // be answered, but no opponent is searched for.
  ai.AutoPlayCooldown = 2;
  hero->ApplyThreat(goblin, ThreatPriority::Normal);
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), nullptr);  // melee reach, four units away
  goblin->SetInitialPosition(Vector(10.8, 5));
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), goblin);
  // With the threat gone and the goblin back at 14, a search is the one way left to find it. The
  // same position gives nothing during the cooldown and the goblin once the cooldown is 0, so the
  // distance is not what held the hero back.
  hero->ClearThreat();
  goblin->SetInitialPosition(Vector(14, 5));
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), nullptr);
  ai.AutoPlayCooldown = 0;
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), goblin);
}

class NoEngageTest : public AITest {
  // Changes the raw tuning document, setting the range in the first General Tuning row. The table
  // must exist and have at least one row, since neither is checked here.
  void Adjust(Json& doc) override { doc.Find("General Tuning")->AsArray()[0].Set("EngageRange", Json(0.0)); }
};

TEST_F(NoEngageTest, WithoutAnEngageRangeAHeroNeverPicksATargetByItself) {
  auto hero = AddHero(3, kAttackers, Vector(10, 5));
  Add("goblin", kDefenders, Vector(11, 5));
  auto ai = Attach(hero);
  // The goblin is 1 unit away for 20 frames. A state count of 1 afterwards means that nothing was
  // pushed above the decision state, so no attack or approach is under way.
  Run(20);
  EXPECT_EQ(ai->StateCount(), 1u);
  EXPECT_EQ(ai->SelectedTarget(), nullptr);
}

TEST_F(AITest, SkillsWithHealthConditionsStopAtTheirThresholds) {
  auto caster = Add("caster", kAttackers, Vector(10, 5));
  auto goblin = Add("goblin", kDefenders, Vector(12, 5));
  CharacterAI ai(caster, 0);
  StateMonsterPickBestAction decide(caster, ai);
  auto bolt = Skill("bolt");
  struct Case {
    SkillAIType type;
    int health;
    bool chosen;
  };
  // The pairs sit on both sides of a limit, and the limit itself is refused: HealthyOnly needs
  // more than 25, WoundedOnly less than 75. Never and Always are tried at 50, where both
  // conditional types would agree to cast.
  for (const Case& c : {Case{SkillAIType::HealthyOnly, 25, false}, Case{SkillAIType::HealthyOnly, 26, true},
                        Case{SkillAIType::WoundedOnly, 75, false}, Case{SkillAIType::WoundedOnly, 74, true},
                        Case{SkillAIType::Never, 50, false}, Case{SkillAIType::Always, 50, true}}) {
    bolt->AIType = c.type;
    goblin->Health = c.health;
    EXPECT_EQ(decide.AvailableSkill() != nullptr, c.chosen) << EnumName(c.type) << " at " << c.health;
  }
  // The goblin's health is still 50 from the last case, at which Always was just chosen, so the
  // cooldown alone explains the missing skill.
  bolt->AIType = SkillAIType::Always;
  ai.AISkillCooldown = 1;
  EXPECT_EQ(decide.AvailableSkill(), nullptr);
}

TEST_F(AITest, ATargetlessSkillIsCastAtOnceAndLeavesTheDecisionStateOnTop) {
  auto bot = AddHero(0, kAttackers, Vector(10, 6));
  // No opponent is in the dungeon, so the cast cannot depend on finding one. The request must go
  // out within the first frame, from the decision state itself and without a state pushed for it.
  bot->EquippedSkills = {Skill("warcry")};
  auto ai = Attach(bot);
  Run(1);
  EXPECT_EQ(SentCount(O::CharacterSkill), 1);
  EXPECT_EQ(ai->StateCount(), 1u);
}

TEST_F(AITest, ABotStepsOutOfAHarmfulAreaTowardsTheMiddle) {
  auto bot = AddHero(0, kAttackers, Vector(4, 5));
  // The area belongs to the defenders, which makes it harmful to this attacker, and it lies
  // exactly under the bot. From its centre no direction leads away more than another, so the way
  // to the middle decides.
  auto area = dungeon->InstantiateSkillArea(Tuning::GetDefById(Tuning::Current()->SkillAreas, std::string("fire_pool")),
                                            Vector(4, 5), -1, kDefenders, 1);
  dungeon->AddSkillArea(area);
  CharacterAI ai(bot, 0);
  StateBotPickBestAction decide(bot, ai);
  auto step = std::dynamic_pointer_cast<StateMoveToLocation>(decide.Update(kFrame));
  ASSERT_NE(step, nullptr);
  // Level with the area's centre, the touching distance would still count as inside.
  double out = area->Footprint() + bot->Footprint() + StateBotPickBestAction::StepOutMargin;
  EXPECT_EQ(step->Location, Vector(4 + out, 5));
  bot->SetInitialPosition(step->Location);
  EXPECT_FALSE(area->ContainsCharacter(*bot));
  // The mirrored case: at 16 the middle lies the other way, so the step goes towards smaller x.
  // The distance `out` still holds, because the footprints have not changed.
  bot->SetInitialPosition(Vector(16, 5));
  area->Position = Vector(16, 5);
  step = std::dynamic_pointer_cast<StateMoveToLocation>(decide.Update(kFrame));
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->Location, Vector(16 - out, 5));
}

TEST_F(AITest, ABotHeroRevivesAFaintedTeammateUnlessAnotherHeroIsCloser) {
  auto bot = AddHero(0, kAttackers, Vector(4, 5));
  auto fainted = AddHero(4, kAttackers, Vector(8, 5));
  fainted->AddStatusCondition(StatusCondition::Faint);
  auto helper = AddHero(5, kAttackers, Vector(9, 5));
  CharacterAI ai(bot, 0);
  StateBotPickBestAction decide(bot, ai);
  // The helper is 1 unit from the fainted hero and the bot 4, so the helper has precedence. The
  // cast also gives null for a state of another type, so this rules out a revive and nothing else.
  EXPECT_EQ(std::dynamic_pointer_cast<StateReviveTarget>(decide.Update(kFrame)), nullptr);
  helper->SetInitialPosition(Vector(25, 5));  // outside the battle area: it does not count
  auto revive = std::dynamic_pointer_cast<StateReviveTarget>(decide.Update(kFrame));
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->Target(), fainted);
}

TEST_F(AITest, ABotLeavesAloneWhoReflectsOrReversesItsDamage) {
  auto bot = AddHero(0, kAttackers, Vector(10, 5));
  auto mirror = Add("goblin", kDefenders, Vector(11, 5));
  auto sponge = Add("goblin", kDefenders, Vector(11.5, 5));
  auto plain = Add("goblin", kDefenders, Vector(15, 5));
  CharacterAI ai(bot, 0);
  // Uses the state that the AI made for itself instead of a separate one. The reference is good
  // for as long as that state stays on the AI's stack, and the cast throws if another type is on
  // top.
  auto& decide = dynamic_cast<StateBotPickBestAction&>(*ai.TopState());
  // The two results arrive from opposite sides: the reflected attack is inflicted on the bot, the
  // reversed one on the sponge with the bot as its source. Both must blacklist the other character
  // without an Update of the state.
  bot->InflictAttack(mirror, AttackInfo(5, AttackResult::Reflect, true, ThreatPriority::None, nullptr, 0));
  sponge->AddStatusCondition(StatusCondition::ReverseDamage);
  sponge->InflictAttack(bot, AttackInfo(5, AttackResult::Reversed, true, ThreatPriority::None, nullptr, 0));
  EXPECT_TRUE(decide.IsBlackListed(*mirror));
  EXPECT_TRUE(decide.IsBlackListed(*sponge));
  // Without a threat the pick comes from the search, which has to pass over the two nearer goblins
  // at 1 and 1.5 units to reach the plain one at 5.
  bot->ClearThreat();
  EXPECT_EQ(decide.PickTarget(CharacterTargeting::Nearest), plain);
}

TEST_F(AITest, AMonsterDropsItsTargetAfterItsAttackLimit) {
  auto brute = Add("brute", kAttackers, Vector(10, 5));
  auto goblin = Add("goblin", kDefenders, Vector(11, 5));
  CharacterAI ai(brute, 0);
  StateMonsterPickBestAction decide(brute, ai);
  // The returned states are never run. The count grows with the decisions made, not with blows
  // that land: 1, 2, 3, and then the limit is reached.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_NE(decide.Update(kFrame), nullptr);
    EXPECT_EQ(decide.ConsecutiveActions(), i);
  }
  decide.Update(kFrame);
  EXPECT_EQ(decide.ConsecutiveActions(), 1);  // dropped, picked anew (the same goblin: nothing else is near)
  EXPECT_EQ(brute->Target(), goblin);
}

}  // namespace
}  // namespace Orrindel::Common
