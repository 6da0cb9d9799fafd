// The task states: walking, wandering, panic, custom actions and timed interactions.
#include "ai_fixture.h"
#include "common/data/interaction_definition.h"
#include "common/simulation/ai/idle_states.h"
#include "common/simulation/ai/interaction_states.h"
#include "common/simulation/ai/movement_states.h"

namespace Orrindel::Common {
namespace {

using O = DungeonOperationId;

// Checks when task states start, stay valid and end, and which actions they send on the way. Some
// tests push a state onto an attached AI and let the room's frames drive it; others call IsValid
// and Update on a bare state to watch it in isolation. Interaction states come from the tuning: a
// definition is looked up by id and its GenerateState builds the state for an owner, a target and
// a location. Results are read from the recorded actions and from the state on top of the AI's
// stack.
std::shared_ptr<InteractionDefinition> Interaction(const char* id) {
  return Tuning::GetDefById(Tuning::Current()->Interactions, std::string(id));
}

// The location equals the goblin's position, so there is no distance to cover. One frame must
// still go through the whole ending, because code that hangs its follow-up on PopAction relies on
// it even when no step was taken.
TEST_F(AITest, AWalkToWhereTheOwnerStandsEndsAtOnceAndStillCancelsAndRunsItsPopAction) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto ai = Attach(goblin);
  auto walk = std::make_shared<StateMoveToLocation>(goblin, Vector(10, 5));
  int popped = 0;
  walk->PopAction = [&] { ++popped; };
  ai->PushState(walk);
  Run(1);
  EXPECT_EQ(popped, 1);
  EXPECT_EQ(SentCount(O::CharacterCancelMove), 1);
  EXPECT_NE(ai->TopState(), walk);
}

TEST_F(AITest, AnInterruptedGroundTapWalkStillRunsItsPopAction) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ai = Attach(hero);
  auto goblin = Add("goblin", kDefenders, Vector(15, 5));
  ai->HandleGroundTapped(Vector(12, 5));
  Run(1);
  // Tapping an enemy removes the walk about seven units short of its goal. The 3.0 below is set by
  // the walk's pop action; without it the clock would keep the huge value that holds during a
  // ground-tap walk.
  ai->HandleCharacterTapped(goblin);
  EXPECT_EQ(ai->GrounTappedCooldown, 3.0);
  EXPECT_EQ(SentCount(O::CharacterCancelMove), 1);
}

// The point is already drawn when the wave changes, and IsValid compares it with the area of the
// current wave. No Update is needed for the state to notice.
TEST_F(AITest, AWanderPointOutsideTheBattleAreaEndsTheWanderAtOnce) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto wander = std::make_shared<StateWander>(goblin);
  EXPECT_TRUE(wander->IsValid());
  dungeon->CurrentWave = 2;  // the area moves to 20..40, away from the drawn point
  EXPECT_FALSE(wander->IsValid());
}

TEST_F(AITest, AWanderWalksThenWaitsASecondUnlessAnEnemyComesIntoRange) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto ai = Attach(goblin);
  ai->PushState(std::make_shared<StateWander>(goblin));
  // Position equals Destination before the first step too, so a sent move is required as well to
  // tell arrival from not having started.
  ASSERT_TRUE(RunUntil([&] { return goblin->Position == goblin->Destination && SentCount(O::CharacterMove) > 0; }));
  EXPECT_EQ(ai->DebugStateName(), "StateWander");
  // The single frame that follows lasts 0.1 seconds, far less than the one-second wait, so it is
  // the enemy and not the clock that ends the wander.
  Add("goblin", kDefenders, Vector(12, 6));
  Run(1);
  EXPECT_NE(ai->DebugStateName(), "StateWander");
}

TEST_F(AITest, APanickingCharacterRunsToNewPointsNearbyUntilThePanicEnds) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto ai = Attach(goblin);
  // The AI reacts inside AddStatusCondition: the panic state is on top before any frame has run.
  goblin->AddStatusCondition(StatusCondition::Panic);
  ASSERT_EQ(ai->DebugStateName(), "StatePanic");
  // Each point is drawn around where the character stands when it picks it.
  std::vector<Vector> steps;
  dungeon->OnActionBroadcast.Add(
      Delegate<std::shared_ptr<SynchronizedAction>>::Of(&steps, [&](const std::shared_ptr<SynchronizedAction>& a) {
        // When the move is broadcast, Destination already holds the new point while Position is
        // still where it was picked, so the difference is the drawn step. The bounds below are per
        // axis, which lets a diagonal step reach about 1.41.
        if (a->Id() == O::CharacterMove) steps.push_back(goblin->Destination - goblin->Position);
      }));
  Run(60);
  ASSERT_GE(steps.size(), 3u);
  for (Vector step : steps) {
    EXPECT_LE(std::abs(step.X), 1.0);
    EXPECT_LE(std::abs(step.Y), 1.0);
  }
  goblin->RemoveStatusCondition(StatusCondition::Panic);
  Run(1);
  EXPECT_NE(ai->DebugStateName(), "StatePanic");
}

TEST_F(AITest, ACustomActionRunsOnce) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  int runs = 0;
  StateCustomAction state(goblin, [&] { ++runs; });
  EXPECT_TRUE(state.IsValid());
  state.Update(kFrame);
  // A second update after completion must do nothing, since a finished state may be updated again
  // before its validity is asked.
  state.Update(kFrame);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(state.IsValid());
}

TEST_F(AITest, InteractionsMakeTheirOwnKindOfState) {
  auto hero = AddHero(3, kAttackers, Vector(5, 5));
  auto ally = AddHero(4, kAttackers, Vector(8, 5));
  EXPECT_NE(std::dynamic_pointer_cast<StateReviveTarget>(Interaction("revive")->GenerateState(hero, ally, Vector())),
            nullptr);
  auto rest = Interaction("nap")->GenerateState(hero, ally, Vector(6, 5));
  EXPECT_EQ(rest->Name(), "StateRest");
  // A rest drops the ally it was given and keeps just the place.
  EXPECT_EQ(rest->Target(), nullptr);
  EXPECT_EQ(Interaction("greet")->GenerateState(hero, ally, Vector(6, 5))->Name(), "StateInteract");
  auto odd = std::make_shared<InteractionDefinition>();
  // A type without a matching state yields null instead of a default state, so callers have to be
  // ready for it.
  odd->Type = static_cast<InteractionDefinition::InteractionType>(3);
  EXPECT_EQ(odd->GenerateState(hero, ally, Vector()), nullptr);
}

TEST_F(AITest, AReviveStartsOnArrivalAndFinishesAfterItsDuration) {
  auto hero = AddHero(0, kAttackers, Vector(5, 5));
  auto ally = AddHero(4, kAttackers, Vector(9, 5));
  ally->Health = 0;
  ally->AddStatusCondition(StatusCondition::Faint);
  auto ai = Attach(hero);
  // The invalid vector means no fixed place is given; the hero walks to the ally, four units away.
  ai->PushState(Interaction("revive")->GenerateState(hero, ally, Vector::InvalidVector()));
  ASSERT_TRUE(RunUntil([&] { return SentCount(O::CharacterInteractionStart) == 1; }));
  EXPECT_EQ(SentCount(O::CharacterInteractionFinish), 0);
  // A duration of 3 needs about 30 countdowns of 0.1. The start's frame and these 28 make 29,
  // leaving roughly 0.1.
  Run(28);  // the start's own frame already counted down once
  EXPECT_EQ(SentCount(O::CharacterInteractionFinish), 0);
  // Two frames are allowed because repeated subtraction of 0.1 may leave a tiny rest above zero
  // after the 30th countdown.
  ASSERT_TRUE(RunUntil([&] { return SentCount(O::CharacterRevive) == 1; }, 2));
  EXPECT_EQ(SentCount(O::CharacterInteractionFinish), 1);
  EXPECT_FALSE(ally->CheckStatusCondition(StatusCondition::Faint));
  EXPECT_EQ(SentCount(O::CharacterInteractionStop), 0);
}

TEST_F(AITest, AReviveThatIsPoppedOrStunnedStopsInsteadOfFinishing) {
  for (bool stun : {false, true}) {
    SCOPED_TRACE(stun ? "stunned" : "popped");
    sent.clear();
    auto hero = AddHero(0, kAttackers, Vector(5, 5));
    auto ally = AddHero(4, kAttackers, Vector(6, 5));
    ally->AddStatusCondition(StatusCondition::Faint);
    auto ai = Attach(hero);
    ai->PushState(Interaction("revive")->GenerateState(hero, ally, Vector::InvalidVector()));
    ASSERT_TRUE(RunUntil([&] { return SentCount(O::CharacterInteractionStart) == 1; }));
    if (stun) {
      // Both ways of interrupting act at once, inside the call, so the checks below need no
      // further frame.
      hero->AddStatusCondition(StatusCondition::Stun);
    } else {
      ai->PopToBase();
    }
    EXPECT_EQ(SentCount(O::CharacterInteractionStop), 1);
    EXPECT_GE(SentCount(O::CharacterCancelMove), 1);
    EXPECT_EQ(SentCount(O::CharacterRevive), 0);
    EXPECT_EQ(hero->Target(), nullptr);
    // Both heroes leave the room so that the first round's pair cannot send actions into the
    // second round's counts.
    dungeon->RemoveCharacter(hero, Dungeon::RemovalReason::Despawn);
    dungeon->RemoveCharacter(ally, Dungeon::RemovalReason::Despawn);
  }
}

TEST_F(AITest, ASocialInteractionWithoutDurationNeverFinishesByItself) {
  auto hero = AddHero(0, kAttackers, Vector(5, 5));
  auto goblin = Add("goblin", kDefenders, Vector(8, 5));
  auto state = Interaction("greet")->GenerateState(hero, goblin, Vector(7, 5));
  // The target is set while the state is built, before its first update.
  EXPECT_EQ(hero->Target(), goblin);
  // No AI is attached, so the loop updates the state and the room by hand. Over 200 frames, 20
  // seconds, a duration of 0 must neither finish nor start the interaction twice.
  for (int i = 0; i < 200 && state->IsValid(); ++i) {
    state->Update(kFrame);
    dungeon->Update(kFrame);
  }
  EXPECT_TRUE(state->IsValid());
  EXPECT_EQ(SentCount(O::CharacterInteractionStart), 1);
  EXPECT_EQ(SentCount(O::CharacterInteractionFinish), 0);
}

TEST_F(AITest, APetFollowsUntilAnEnemyIsNearAndItsMasterCloseEnough) {
  auto master = AddHero(3, kAttackers, Vector(5, 5));
  auto pet = Add("goblin", kAttackers, Vector(12, 5));
  StatePetFollow follow(pet, master);
  EXPECT_TRUE(follow.IsValid());
  follow.Update(kFrame);
  EXPECT_EQ(SentCount(O::CharacterMove), 1);
  // The pet moves from 7 units away to 1.5, inside the tether range of 3, and the enemy then
  // appears 2.5 from it. With both conditions met, following gives way to fighting.
  pet->SetInitialPosition(Vector(6.5, 5));
  Add("goblin", kDefenders, Vector(9, 5));
  EXPECT_FALSE(follow.IsValid());
}

}  // namespace
}  // namespace Orrindel::Common
