// The driver: its frame, the player's taps, the allies' emotes, conditions, the selected target, perk reactions
// and damage reflection.
#include <limits>

#include "ai_fixture.h"
#include "common/data/emote_definition.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/decision_states.h"
#include "common/simulation/ai/interaction_states.h"
#include "common/simulation/ai/movement_states.h"

namespace Orrindel::Common {
namespace {

using O = DungeonOperationId;

// Follows the AI driver through its inputs and checks what it selects, pushes onto its stack of
// states and sends. A decision state chosen by the kind of character forms the base of the stack;
// taps, emotes and conditions put tasks above it or reset it, so a StateCount of 1 means no task
// is left. Room frames count down the AI's clocks and drive its states, whereas taps, emotes and
// conditions take effect inside the call that delivers them. Several tests therefore check results
// without running a frame.
TEST_F(AITest, PicksTheDecisionStateFromTheKindOfCharacter) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto bot = AddHero(0, kAttackers, Vector(6, 5));
  auto trainer = Add("trainer", kAttackers, Vector(7, 5));
  auto botTrainer = Add("trainer", kAttackers, Vector(7, 6));
  botTrainer->IsBot = true;
  auto goblin = Add("goblin", kDefenders, Vector(15, 5));
  struct Case {
    CharacterPtr c;
    const char* state;
    bool aiSkills;
  };
  for (const Case& c :
       {Case{hero, "StatePlayerPickAction", false}, Case{bot, "StateBotPickBestAction", true},
        Case{trainer, "StateTrainerPickBestAction", true}, Case{botTrainer, "StateBotPickBestAction", true},
        Case{goblin, "StateMonsterPickBestAction", true}}) {
    CharacterAI ai(c.c, 0);
    EXPECT_EQ(ai.DebugStateName(), c.state) << c.c->ToString();
    EXPECT_EQ(ai.AllowAISkills(), c.aiSkills) << c.c->ToString();
  }
}

TEST_F(AITest, ASummonDespawnsByDeathInTheFrameItsLifespanRunsOutAndStillActsThatFrame) {
  auto frog = dungeon->SpawnCharacter(Monster("goblin"), 1, -1, kAttackers, Vector(5, 5), 1.0, false);
  // Spawning with a lifespan has already attached an AI. Holding a pointer to it here keeps it
  // readable after the removal.
  auto ai = dungeon->GetCharacterAI(*frog);
  ASSERT_NE(ai, nullptr);
  std::vector<Dungeon::RemovalReason> removed;
  dungeon->OnCharacterRemoved.Add(Delegate<CharacterPtr, Dungeon::RemovalReason>::Of(
      this, [&](const CharacterPtr&, Dungeon::RemovalReason r) { removed.push_back(r); }));
  Run(9);
  EXPECT_TRUE(removed.empty());
  // Remembering the count makes sent[before] the first action of the final frame.
  size_t before = sent.size();
  // Nine frames use up about 0.9 of the 1.0 second lifespan. The extra billionth covers rounding
  // in the sum, so the lifespan is sure to run out in this frame.
  dungeon->Update(0.1 + 1e-9);
  ASSERT_EQ(removed, std::vector{Dungeon::RemovalReason::Death});
  EXPECT_EQ(dungeon->GetCharacterAI(*frog), nullptr);
  // The despawn went out, and the wandering goblin's AI still ran its decision after it.
  ASSERT_GT(sent.size(), before);
  EXPECT_EQ(sent[before]->Id(), O::CharacterDespawn);
  EXPECT_EQ(ai->DebugStateName(), "StateWander");
}

TEST_F(AITest, AHeroOutsideTheBattleAreaWithoutAISkillsHoldsItsAutoPlayCooldown) {
  auto hero = AddHero(3, kAttackers, Vector(25, 5));  // the first wave's area spans 0 to 20
  auto ai = Attach(hero);
  // Counting down would give 0.9 after one frame. Outside the area the clock is put back to the
  // tuning's 4.0 instead, and once the hero is inside again it runs from there to 3.9.
  ai->AutoPlayCooldown = 1;
  Run(1);
  EXPECT_EQ(ai->AutoPlayCooldown, 4.0);
  hero->SetInitialPosition(Vector(10, 5));
  Run(1);
  EXPECT_DOUBLE_EQ(ai->AutoPlayCooldown, 3.9);
}

TEST_F(AITest, AStunnedOwnerPausesItsStatesAndSkillCooldownButNotItsOtherClocks) {
  auto hero = AddHero(3, kAttackers, Vector(10, 5));
  auto ai = Attach(hero, 5.0);
  // Skills are allowed so that a skill clock standing still can be put down to the stun.
  ai->SetAllowAISkills(true);
  ai->AutoPlayCooldown = 2;
  ai->AISkillCooldown = 2;
  ai->GrounTappedCooldown = 2;
  hero->AddStatusCondition(StatusCondition::Stun);
  ai->PushState(std::make_shared<StateMoveToLocation>(hero, Vector(14, 5)));
  // Five frames take 0.5 off the clocks that keep running: 2 becomes 1.5 and the lifespan of 5
  // becomes 4.5. The walk stays on the stack but sends no move.
  Run(5);
  EXPECT_DOUBLE_EQ(ai->AutoPlayCooldown, 1.5);
  EXPECT_DOUBLE_EQ(ai->GrounTappedCooldown, 1.5);
  EXPECT_DOUBLE_EQ(ai->Lifespan(), 4.5);
  EXPECT_EQ(ai->AISkillCooldown, 2);
  EXPECT_EQ(SentCount(O::CharacterMove), 0);
}

TEST_F(AITest, AGroundTapIsIgnoredWithoutControlOrOutsideTheArea) {
  auto hero = AddHero(3, kAttackers, Vector(10, 5));
  auto ai = Attach(hero);
  for (StatusCondition c : {StatusCondition::Confuse, StatusCondition::Panic, StatusCondition::Faint}) {
    hero->AddStatusCondition(c);
    ai->HandleGroundTapped(Vector(12, 5));
    EXPECT_FALSE(ai->ShouldShowMovementMarker()) << EnumName(c);
    hero->RemoveStatusCondition(c);
    // Panic puts its own state on the stack, so each round goes back to the base before the next
    // condition is tried.
    ai->PopToBase();
  }
  // The tapped point lies inside the area this time; the hero's own position is what makes the tap
  // void.
  hero->SetInitialPosition(Vector(30, 5));
  ai->HandleGroundTapped(Vector(12, 5));
  EXPECT_FALSE(ai->ShouldShowMovementMarker());
}

TEST_F(AITest, AGroundTapWalksToTheNearestPointOfTheAreaAndHoldsTheTrainerForThreeSecondsAfter) {
  auto trainer = Add("trainer", kAttackers, Vector(10, 5));
  auto ai = Attach(trainer);
  auto goblin = Add("goblin", kDefenders, Vector(18, 5));
  ai->HandleGroundTapped(Vector(35, 5));  // past the area's right edge at 20
  ASSERT_TRUE(ai->ShouldShowMovementMarker());
  auto walk = std::dynamic_pointer_cast<StateMoveToLocation>(ai->TopState());
  EXPECT_EQ(walk->Location, Vector(20, 5));
  // The largest double keeps the hold from running out however long the walk takes. The walk's pop
  // action replaces it with 3.0, which starts the real countdown.
  EXPECT_EQ(ai->GrounTappedCooldown, std::numeric_limits<double>::max());
  EXPECT_EQ(ai->AutoPlayCooldown, 4.0);  // melee: forced with the tuning's cooldown
  ASSERT_TRUE(RunUntil([&] { return !ai->ShouldShowMovementMarker(); }));
  EXPECT_EQ(ai->GrounTappedCooldown, 3.0);
  // No target of its own until the hold is over.
  Run(25);
  EXPECT_EQ(ai->SelectedTarget(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return ai->SelectedTarget() != nullptr; }, 10));
  EXPECT_EQ(ai->SelectedTarget(), goblin);
}

TEST_F(AITest, TappingTheCurrentTargetDoesNotRestartTheWalk) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto goblin = Add("goblin", kDefenders, Vector(15, 5));
  // The cooldown outlasts both frames of this test, so a move can come just from a forced attack.
  hero->AttackCooldown = 5;
  ai->HandleCharacterTapped(goblin);
  EXPECT_EQ(ai->SelectedTarget(), goblin);
  EXPECT_EQ(hero->Target(), goblin);
  Run(1);
  EXPECT_EQ(SentCount(O::CharacterMove), 1);  // forced: walks although its attack cools down
  sent.clear();
  // The goblin is already selected, so this tap gives an unforced attack state. Repeated tapping
  // thus does not send a new move each time.
  ai->HandleCharacterTapped(goblin);
  Run(1);
  EXPECT_EQ(SentCount(O::CharacterMove), 0);  // not forced: waits for the cooldown
}

TEST_F(AITest, TappingAFaintedAllyRevivesOnlyHeroesAndTrainers) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto friendlyGoblin = Add("goblin", kAttackers, Vector(8, 5));
  friendlyGoblin->AddStatusCondition(StatusCondition::Faint);
  ai->HandleCharacterTapped(friendlyGoblin);
  // The fainted goblin is on the hero's side but can't be revived, so nothing is put above the
  // decision state.
  EXPECT_EQ(ai->StateCount(), 1u);
  auto trainer = Add("trainer", kAttackers, Vector(8, 6));
  trainer->AddStatusCondition(StatusCondition::Faint);
  ai->HandleCharacterTapped(trainer);
  auto revive = std::dynamic_pointer_cast<StateReviveTarget>(ai->TopState());
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->Target(), trainer);
  // Comparing the pointer shows that the running revive is the same object and was not restarted.
  ai->HandleCharacterTapped(hero);  // the owner itself: nothing
  EXPECT_EQ(ai->TopState(), revive);
}

TEST_F(AITest, AlliesEmotesBecomeCommandsAndUnknownEmotesAreIgnored) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto ally = AddHero(4, kAttackers, Vector(8, 5));
  auto goblin = Add("goblin", kDefenders, Vector(15, 5));
  auto emote = [](const char* id) { return Tuning::GetDefById(Tuning::Current()->Emotes, std::string(id)); };

  // The hero is sent to where the ally is heading, not to where it stands at (8, 5), so the two
  // points are kept apart.
  ally->Destination = Vector(12, 3);
  dungeon->OnCharacterEmote(ally, emote("over_here"));
  auto walk = std::dynamic_pointer_cast<StateMoveToLocation>(ai->TopState());
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->Location, Vector(12, 3));

  // This emote passes on the ally's current target, so one has to be set before it is sent.
  ally->SetTarget(goblin);
  dungeon->OnCharacterEmote(ally, emote("charge"));
  EXPECT_EQ(ai->SelectedTarget(), goblin);
  EXPECT_NE(std::dynamic_pointer_cast<StateAttackTarget>(ai->TopState()), nullptr);

  dungeon->OnCharacterEmote(ally, emote("help"));  // not fainted: nothing
  EXPECT_NE(std::dynamic_pointer_cast<StateAttackTarget>(ai->TopState()), nullptr);
  ally->AddStatusCondition(StatusCondition::Faint);
  dungeon->OnCharacterEmote(ally, emote("help"));
  EXPECT_NE(std::dynamic_pointer_cast<StateReviveTarget>(ai->TopState()), nullptr);

  // Going back to the base first makes the count below meaningful: a null emote or one from the
  // other side would show as a second state if it were obeyed.
  ai->PopToBase();
  dungeon->OnCharacterEmote(ally, nullptr);
  dungeon->OnCharacterEmote(goblin, emote("over_here"));  // another side
  EXPECT_EQ(ai->StateCount(), 1u);
}

TEST_F(AITest, ADetachedAIHearsNoMoreEmotes) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto ally = AddHero(4, kAttackers, Vector(8, 5));
  // Removal has to end the AI's subscription to emotes, because the test's own pointer keeps the
  // object alive and a leftover handler would still push a walk.
  dungeon->RemoveCharacter(hero, Dungeon::RemovalReason::Despawn);
  dungeon->OnCharacterEmote(ally, Tuning::GetDefById(Tuning::Current()->Emotes, std::string("over_here")));
  EXPECT_EQ(ai->StateCount(), 1u);
}

TEST_F(AITest, ConditionsResetTheStack) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto goblin = Add("goblin", kDefenders, Vector(15, 5));
  int fired = 0;
  ai->HandleCharacterTapped(goblin);
  // The delay of 1 is not reached, as no frame runs in this test. The final count of 0 shows that
  // a dropped action is discarded and not run early.
  hero->QueueAction([&] { ++fired; }, 1);
  hero->AddStatusCondition(StatusCondition::Stun);
  // A stun clears the queued actions yet leaves task and base on the stack, so the hero can resume
  // once it wears off. Confusion and fainting go further and take the task away as well.
  EXPECT_EQ(hero->QueuedActionCount(), 0u);
  EXPECT_EQ(ai->StateCount(), 2u);  // a stun keeps the task
  hero->AddStatusCondition(StatusCondition::Confuse);
  EXPECT_EQ(ai->SelectedTarget(), nullptr);
  EXPECT_EQ(ai->StateCount(), 1u);
  hero->AddStatusCondition(StatusCondition::Panic);
  EXPECT_EQ(ai->DebugStateName(), "StatePanic");
  // Once the panic has gone the hero takes commands again, so the tap can build a fresh task for
  // the faint to clear.
  hero->RemoveStatusCondition(StatusCondition::Panic);
  ai->HandleCharacterTapped(goblin);
  hero->QueueAction([&] { ++fired; }, 1);
  hero->AddStatusCondition(StatusCondition::Faint);
  EXPECT_EQ(ai->StateCount(), 1u);
  EXPECT_EQ(hero->QueuedActionCount(), 0u);
  EXPECT_EQ(fired, 0);
}

TEST_F(AITest, AHiddenSelectedTargetIsDeselected) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto goblin = Add("goblin", kDefenders, Vector(15, 5));
  std::vector<std::pair<CharacterPtr, CharacterPtr>> changes;
  ai->OnTargetChanged.Add(Delegate<CharacterPtr, CharacterPtr>::Of(
      this, [&](const CharacterPtr& before, const CharacterPtr& after) { changes.emplace_back(before, after); }));
  ai->SetSelectedTarget(goblin);
  // Selecting the same target again must stay silent, which is why two changes are expected and
  // not three.
  ai->SetSelectedTarget(goblin);
  // Hiding takes effect within this call. The event passes the old target first and the new one
  // second, with null standing for no target.
  goblin->AddStatusCondition(StatusCondition::Hidden);
  EXPECT_EQ(ai->SelectedTarget(), nullptr);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], std::make_pair(CharacterPtr(), goblin));
  EXPECT_EQ(changes[1], std::make_pair(goblin, CharacterPtr()));
}

TEST_F(AITest, DamageIsReflectedOnceAsItsShareOfTheHealthLost) {
  auto brute = Add("brute", kAttackers, Vector(10, 5));
  auto goblin = Add("goblin", kDefenders, Vector(11, 5));
  Attach(brute);
  Attach(goblin);
  goblin->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::DamageReflectPercentage, 0.5)});
  // The brute reflects too, so an endless exchange would show up as a second attack. A blow whose
  // result is Reflect is not reflected again, which stops the chain after one step.
  brute->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::DamageReflectPercentage, 0.5)});
  AttackInfo hit(20, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0);
  // The goblin loses 20 health and half of it, 10, goes back to the brute. The reflected attack
  // does not ask for a target assignment.
  goblin->InflictAttack(brute, hit);
  ASSERT_EQ(SentCount(O::CharacterAttack), 1);
  auto reflected = std::dynamic_pointer_cast<CharacterAttack>(sent.back());
  EXPECT_EQ(reflected->GetTarget(), brute);
  EXPECT_EQ(reflected->GetAttackInfo()->Result, AttackResult::Reflect);
  EXPECT_EQ(reflected->GetAttackInfo()->Damage, 10);
  EXPECT_FALSE(reflected->ShouldAssignTarget());
  // The reflection lands on the brute, which reflects nothing back.
  brute->InflictAttack(goblin, *reflected->GetAttackInfo());
  EXPECT_EQ(SentCount(O::CharacterAttack), 1);
}

// The blow empties the goblin's health, and the room's handler removes the goblin while
// InflictAttack is still running. The AI is detached in the middle of its own event handling, so
// something must keep it alive until that is done.
TEST_F(AITest, ACharacterRemovedInsideItsOwnDamageEventLetsItsAIFinishSafely) {
  auto brute = Add("brute", kAttackers, Vector(10, 5));
  auto goblin = Add("goblin", kDefenders, Vector(11, 5));
  Attach(brute);
  // A weak pointer lets the test see when the AI is destroyed without keeping it alive itself.
  std::weak_ptr<CharacterAI> ai = Attach(goblin);
  goblin->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::DamageReflectPercentage, 0.5)});
  dungeon->OnCharacterHealthDepleted.Add(Delegate<CharacterPtr>::Of(
      this, [this](const CharacterPtr& c) { dungeon->RemoveCharacter(c, Dungeon::RemovalReason::Death); }));
  goblin->InflictAttack(brute, AttackInfo(500, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0));
  EXPECT_FALSE(dungeon->Characters.Contains(goblin));
  EXPECT_EQ(SentCount(O::CharacterAttack), 1);  // its AI still reflected the blow it died of
  Run(3);
  // The test's own reference to the goblin is dropped first, so that it cannot be what holds the
  // AI.
  goblin.reset();
  EXPECT_TRUE(ai.expired());  // detached and dropped with its character
}

TEST_F(AITest, PerkSkillsStartAtTheNextUpdateNotInsideTheEvent) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto archer = Add("archer", kDefenders, Vector(12, 5));
  auto ai = Attach(goblin);
  auto skill = Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string("quick"));
  // The skill goes into the goblin's queue of delayed actions instead of starting here. Reactions
  // raised in the middle of an event thus do not change the fight while that event is still being
  // handled.
  ai->SafeSkillExecute(skill, archer);
  EXPECT_EQ(SentCount(O::CharacterSkill), 0);
  // Zero elapsed time is enough, as the skill was queued without a delay.
  goblin->UpdateDelayedActions(0);
  EXPECT_EQ(SentCount(O::CharacterSkill), 1);
}

}  // namespace
}  // namespace Orrindel::Common
