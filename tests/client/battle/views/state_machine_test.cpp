/*
 * Drives the character animation state machine on the real hero rig and checks which state it
 * holds and which clip is on track 0. Tests ask for states with SetState and let rig time pass
 * with Advance; nothing here steps the app. A one-shot that ends leaves the machine at None, from
 * where idle has to be asked for again. Callbacks are tallied in one counter, because much of what
 * is checked is that a callback runs once, whether its clip ended, was replaced or never started.
 */
#include <gtest/gtest.h>

#include "client/battle/views/character_animation_state_machine.h"
#include "platform/animation/rig_asset.h"
#include "support/test_app.h"

namespace Orrindel::Client {
namespace {

using State = CharacterAnimationState;

struct StateMachineTest : ::testing::Test {
  StateMachineTest() {
    Platform::Node& node = app.GetScene().CreateNode("Hero");
    rig = &node.AddComponent<Platform::RigView>();
    rig->SetRig(Platform::RigAsset::Load(app.GetAssets(), "rigs/hero/hero.rig.json"));
    machine = std::make_shared<CharacterAnimationStateMachine>(Platform::HandleOf(rig));
  }
  // Gives the clip name on the base track, or an empty string when nothing is there. It can differ
  // from the state: at None the last clip stays on the track.
  std::string Playing() const {
    auto entry = rig->Tracks().Current(0);
    return entry ? entry->Name() : "";
  }
  // Plays the state's one-shot to its end.
  void Finish() { rig->Advance(5); }

  // Members are built before the constructor's body runs, so the app is ready when the body
  // creates the node. Being declared first, it is also destroyed after the machine that works on
  // its rig.
  Orrindel::Testing::TestApp app{{.Resources = {ORRINDEL_PROJECT_CONTENT}}};
  Platform::RigView* rig = nullptr;
  std::shared_ptr<CharacterAnimationStateMachine> machine;
  int calls = 0;
  // Callbacks made here share one counter, so `calls` is the sum over the requests of a test and
  // not the count of a single one.
  std::function<void()> Count() {
    return [this] { ++calls; };
  }
};

TEST_F(StateMachineTest, TheTableDecidesWhatMayInterruptWhat) {
  struct Case {
    State from, to;
    bool allowed;
  };
  const Case cases[] = {
      {State::Idle, State::Hurt, true},     {State::Attack, State::Hurt, false},  {State::Skill, State::Hurt, false},
      {State::Run, State::Hurt, false},     {State::Attack, State::Attack, true}, {State::Skill, State::Skill, true},
      {State::Skill, State::Attack, false}, {State::Run, State::Emote, false},    {State::Emote, State::Idle, false},
      {State::Emote, State::Run, true},     {State::Idle, State::Idle, false},    {State::Run, State::Run, false},
      {State::Death, State::Idle, false},   {State::Death, State::Death, false},  {State::Death, State::None, true},
      {State::None, State::Death, true},    {State::Hurt, State::Death, true},    {State::Emote, State::Emote, true},
  };
  // The result is tested for having a value; what it holds when a transition is allowed is not
  // looked at. Direction matters: Emote to Run is allowed, while Run to Emote is not.
  for (const Case& c : cases)
    EXPECT_EQ(machine->IsTransitionAllowed(c.from, c.to).has_value(), c.allowed)
        << ToString(c.from) << " -> " << ToString(c.to);
  // Death may cut off each of these seven states. It may not restart itself, as the table above
  // shows.
  for (State from :
       {State::Idle, State::Run, State::Attack, State::Skill, State::Hurt, State::SkillImpact, State::Emote})
    EXPECT_TRUE(machine->IsTransitionAllowed(from, State::Death)) << ToString(from);
}

TEST_F(StateMachineTest, RefusedRequestsRunTheirCallbackAtOnceAndLeaveTheSwingPlaying) {
  machine->SetState(State::Idle);
  machine->SetState(State::Attack, Count());
  EXPECT_EQ(Playing(), "attack");
  machine->SetState(State::Hurt, Count());  // a flinch does not cut off a swing
  EXPECT_EQ(calls, 1);                      // the hurt's own callback, at once
  EXPECT_EQ(machine->CurrentState(), State::Attack);
  EXPECT_EQ(Playing(), "attack");

  // Two requests, two calls: the refused hurt made it 1, and the end of the swing makes it 2.
  Finish();  // the swing's callback runs once at its end, and the machine is back at None
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(machine->CurrentState(), State::None);
  machine->SetState(State::Idle);
  EXPECT_EQ(Playing(), "idle");
  // From Idle the same flinch is accepted, so the earlier refusal came from the swing and not from
  // the hurt itself.
  machine->SetState(State::Hurt, Count());
  EXPECT_EQ(Playing(), "hurt");
}

TEST_F(StateMachineTest, AnInterruptedOneShotCallsBackOnceAtTheInterruption) {
  machine->SetState(State::Idle);
  machine->SetState(State::Attack, Count());
  rig->Advance(0.1);
  machine->SetState(State::Attack, {});  // an attack restarts the attack
  EXPECT_EQ(calls, 1);
  // Time 0 tells a restarted swing from one that simply went on, which would stand at 0.1.
  EXPECT_EQ(rig->Tracks().Current(0)->Time(), 0);
  Finish();
  // The second swing has no callback. The count would rise to 2 only if the first one's callback
  // were kept and run again at the end.
  EXPECT_EQ(calls, 1);
}

TEST_F(StateMachineTest, IdleAndRunWaitForAnEmoteToEnd) {
  machine->SetState(State::Idle);
  machine->SetState(State::Emote, std::string("emote_wave"), false, {}, 1);
  // Emote to Idle is refused, so a view may keep asking for idle while the character waves and the
  // wave plays on.
  machine->SetState(State::Idle);
  EXPECT_EQ(Playing(), "emote_wave");
  machine->SetState(State::Run);  // the table allows a run to end an emote
  EXPECT_EQ(Playing(), "run");
  machine->SetState(State::Emote, std::string("emote_wave"), false, {}, 1);
  EXPECT_EQ(Playing(), "run");  // but not an emote to start while running
}

TEST_F(StateMachineTest, LoopsAreNotRestartedAndAReplacedIdleShowsAtOnce) {
  machine->SetState(State::Idle);
  rig->Advance(0.4);
  machine->SetState(State::Idle);
  // A second request for the running idle must not rewind it: the clip stands near 0.4, where a
  // restart would have put it back to 0.
  EXPECT_GT(rig->Tracks().Current(0)->Time(), 0.3f);
  // The override reaches the idle that is already playing. Its clip is exchanged without a new
  // SetState, and the state stays Idle.
  machine->OverrideDefault(State::Idle, std::string("faint_idle"));
  EXPECT_EQ(Playing(), "faint_idle");
  EXPECT_EQ(machine->CurrentState(), State::Idle);
}

TEST_F(StateMachineTest, DeathLeavesOnlyThroughNoneAndAnEmptyIdleHoldsTheLastPose) {
  machine->SetState(State::Run);
  machine->SetState(State::Death, Count());
  EXPECT_EQ(Playing(), "death");
  machine->SetState(State::Idle);
  machine->SetState(State::Hurt);
  EXPECT_EQ(Playing(), "death");
  // An empty override takes the idle clip away altogether, unlike a different name, which would
  // replace it.
  machine->OverrideDefault(State::Idle, std::nullopt);
  // The end of the death clip runs its callback and sets None, the one state that Death gives way
  // to. The two refused requests above had no callbacks, so the count is 1.
  Finish();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(machine->CurrentState(), State::None);
  machine->SetState(State::Idle, Count());  // no idle to play: the callback runs and the pose stays
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(machine->CurrentState(), State::None);
  EXPECT_EQ(Playing(), "death");
}

TEST_F(StateMachineTest, NoneKeepsThePoseAndAMissingClipFallsBackToNone) {
  machine->SetState(State::Idle);
  // None is reached without a clip to wait for, so the callback runs within the call. The idle
  // entry stays on the track and the rig keeps its pose.
  machine->SetState(State::None, Count());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Playing(), "idle");
  // A clip name that the rig lacks is treated as a finished request: the callback runs at once and
  // the state ends at None, so a caller waiting for the end is not left hanging.
  machine->SetState(State::Skill, std::string("no_such_clip"), false, Count(), 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(machine->CurrentState(), State::None);
  machine->SetState(State::Skill, Count());  // no default for a skill
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(machine->CurrentState(), State::None);
}

TEST_F(StateMachineTest, ACallbackThatAsksForAnotherStateWhileBeingReplacedWins) {
  machine->SetState(State::Idle);
  // The swing's callback, run as the cast replaces it, asks for a new swing at once.
  machine->SetState(State::Attack, [this] { machine->SetState(State::Death, Count()); });
  // Replacing the swing runs its callback inside this very call, and that callback sets Death. The
  // outer request must then give up the cast; if it went on, it would overwrite the death that was
  // asked for later.
  machine->SetState(State::Skill, std::string("cast"), false, Count(), 1);
  EXPECT_EQ(Playing(), "death");
  EXPECT_EQ(machine->CurrentState(), State::Death);
  EXPECT_EQ(calls, 1);  // the cast never played, and said so once
  Finish();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(machine->CurrentState(), State::None);
}

}  // namespace
}  // namespace Orrindel::Client
