/*
 * Drives an animator state machine through one small controller written as JSON and checks its
 * state, its times and the events it reports. The fixture parses the controller and owns the
 * machine; its Step advances the machine and returns the method names of the clip events passed on
 * the way. Tests set parameters or call Play, then step, because a changed parameter moves the
 * machine only during an update. The last test leaves the machine out and feeds faulty controllers
 * to the parser.
 */
#include "platform/animation/animator_machine.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace Orrindel::Platform {
namespace {

// A card reveal: it waits hidden until tapped, pops once (ending with an event), idles, and shows a rare look
// while "rarity" is above 2; "show" false closes it from any state.
constexpr const char* kController = R"({
  "name": "card_animation",
  "parameters": { "tapped": "trigger", "rarity": "int", "show": "bool" },
  "default": "hidden",
  "clips": {
    "pop": { "curves": [ { "path": "Card", "property": "scale.x",
                           "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1.2, "curve": "ease" }, { "time": 1, "value": 1 } ] } ],
             "events": [ { "time": 0.25, "method": "PlaySound", "text": "whoosh" }, { "time": 1, "method": "AnimationComplete" } ] },
    "idle": { "loop": true, "length": 2, "events": [ { "time": 0, "method": "Tick", "int": 7 } ] },
    "close": { "length": 0.5 }
  },
  "states": { "hidden": {}, "pop": { "clip": "pop", "speed": 2 }, "idle": { "clip": "idle" }, "rare": { "clip": "idle" },
              "close": { "clip": "close" } },
  "transitions": [
    { "from": "hidden", "to": "pop", "when": [ { "trigger": "tapped" } ] },
    { "from": "pop", "to": "idle", "exitTime": 1 },
    { "from": "idle", "to": "rare", "when": [ { "int": "rarity", "above": 2 } ] },
    { "from": "any", "to": "close", "when": [ { "bool": "show", "is": false } ] }
  ]
})";

struct AnimatorFixture : ::testing::Test {
  AnimatorFixture() : machine(AnimatorController::Parse(Json::Parse(kController), "test")) {
    // The transition from any state to "close" holds while "show" is false, so it must be raised
    // before the first step or the machine would leave "hidden" at once.
    machine.SetBool("show", true);
  }
  std::vector<std::string> Step(float seconds) {
    std::vector<std::string> names;
    for (const ClipEvent& e : machine.Update(seconds)) names.push_back(e.Method);
    return names;
  }
  AnimatorMachine machine;
};

TEST_F(AnimatorFixture, TriggersAreConsumedByTheTransitionTheyFire) {
  EXPECT_EQ(machine.Controller().Name(), "card_animation");
  Step(1);
  EXPECT_EQ(machine.StateName(), "hidden");
  machine.SetTrigger("tapped");
  Step(0.1f);
  EXPECT_EQ(machine.StateName(), "pop");
  // The 0.1 s of the step that took the transition is not played in the new state, which begins at
  // 0.
  EXPECT_FLOAT_EQ(machine.NormalizedTime(), 0);
  // The trigger is spent: popping again needs a new tap, and being back in "hidden" would not pop.
  machine.Play("hidden");
  Step(0.1f);
  EXPECT_EQ(machine.StateName(), "hidden");
}

TEST_F(AnimatorFixture, StatesReportLengthAndNormalizedTimeAtTheirSpeed) {
  machine.Play("pop");
  EXPECT_FLOAT_EQ(machine.StateLength(), 0.5f);  // a 1 s clip at speed 2
  // At speed 2 this is 0.25 s of the 1 s clip.
  Step(0.125f);
  EXPECT_FLOAT_EQ(machine.NormalizedTime(), 0.25f);
  // Clip time 0.25 lies halfway between the key 0 at time 0 and the key 1.2 at 0.5, hence 0.6.
  EXPECT_NEAR(machine.CurrentClip()->Curves[0].Sample(machine.ClipTime()), 0.6f, 1e-5);
  machine.SetSpeed(5);  // a fast-forward multiplies
  // The state's speed and the machine's multiply: 0.025 x 2 x 5 moves the clip by 0.25, from 0.25
  // to 0.5.
  Step(0.025f);
  EXPECT_FLOAT_EQ(machine.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorFixture, ExitTimesAndConditionsMoveOnAndEventsFireOnce) {
  machine.SetTrigger("tapped");
  // A step of zero takes the transition without playing any time, so "pop" starts at exactly 0 for
  // the sums below.
  Step(0);
  ASSERT_EQ(machine.StateName(), "pop");
  // This plays 0.4 s of the clip and passes the event at 0.25; the next 0.3 s play the remaining
  // 0.6. The exit time is met in that same step, so the state is already "idle" after it.
  EXPECT_EQ(Step(0.2f), std::vector<std::string>{"PlaySound"});
  EXPECT_EQ(Step(0.3f), std::vector<std::string>{"AnimationComplete"});  // reaches the end exactly
  EXPECT_EQ(machine.StateName(), "idle");
  // An event at time 0 fires on the first step after the state is entered, not on entry.
  EXPECT_EQ(Step(0.5f), std::vector<std::string>{"Tick"});
  // From 0.5 to 2.5 the 2 s loop wraps once, so there is one more Tick.
  EXPECT_EQ(Step(2), std::vector<std::string>{"Tick"});  // every loop
  machine.SetInteger("rarity", 3);
  Step(0.1f);
  EXPECT_EQ(machine.StateName(), "rare");
  machine.SetBool("show", false);
  Step(0.1f);
  EXPECT_EQ(machine.StateName(), "close");
  Step(0.1f);
  EXPECT_EQ(machine.StateName(), "close");  // a from-any transition does not restart its own target
}

TEST_F(AnimatorFixture, OneShotsRunPastOneAndHoldTheirLastFrame) {
  machine.Play("close");
  // Four lengths of the 0.5 s clip go by. The normalized time keeps counting, while the clip time
  // stops at the end, so curves go on sampling their last key.
  Step(2);
  EXPECT_FLOAT_EQ(machine.NormalizedTime(), 4);
  EXPECT_FLOAT_EQ(machine.ClipTime(), 0.5f);
  machine.Play("hidden");
  EXPECT_FLOAT_EQ(machine.NormalizedTime(), 1);  // plays nothing, so it has played through
  EXPECT_FLOAT_EQ(machine.StateLength(), 0);
}

TEST_F(AnimatorFixture, UnknownNamesAreIgnoredAndResetRestoresTheStart) {
  machine.SetTrigger("nothing");
  machine.SetInteger("show", 3);  // a bool, not an int
  machine.Play("nowhere");
  EXPECT_EQ(machine.StateName(), "hidden");
  // The fixture's true is still there, so the integer written under this name did not reach the
  // bool.
  EXPECT_TRUE(machine.GetBool("show"));
  // State and parameter are both moved off their starting values, so that Reset has something to
  // undo in each.
  machine.Play("idle", 0.5f);
  machine.SetInteger("rarity", 2);
  machine.Reset();
  EXPECT_EQ(machine.StateName(), "hidden");
  EXPECT_EQ(machine.GetInteger("rarity"), 0);
}

TEST(AnimatorControllerTest, ErrorsNameTheMemberAtFault) {
  struct Case {
    const char* Document;
    const char* Path;
  };
  // In order: a clip that does not exist, a target state that does not exist, a trigger condition
  // on a bool parameter, a transition with neither condition nor exit time, and a curve without
  // keys. The fourth path stops at the transition itself, since what is wrong there is an absence.
  for (const Case& c :
       {Case{R"({"states": {"a": {"clip": "missing"}}})", "states.a.clip"},
        Case{R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})", "transitions[0].to"},
        Case{R"({"parameters": {"p": "bool"}, "states": {"a": {}},
                                 "transitions": [{"to": "a", "when": [{"trigger": "p"}]}]})",
             "transitions[0].when[0].trigger"},
        Case{R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "a"}]})", "transitions[0]"},
        Case{R"({"clips": {"c": {"curves": [{"property": "alpha", "keys": []}]}}, "states": {"a": {}}})",
             "clips.c.curves[0].keys"}}) {
    try {
      // Returning normally is the failure; an error of another type is not caught here and fails
      // the test as well.
      AnimatorController::Parse(Json::Parse(c.Document), "bad");
      ADD_FAILURE() << "accepted " << c.Document;
    } catch (const JsonError& error) {
      EXPECT_EQ(error.Path(), c.Path) << error.what();
    }
  }
}

}  // namespace
}  // namespace Orrindel::Platform
