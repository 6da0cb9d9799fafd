/*
 * Checks that an Animator component carries its state machine over to a node tree: curves write
 * scale, alpha, colour and the active flag, and clip events call registered methods by name. The
 * fixture registers the receiver's methods, builds a popup with a card below it and sets the
 * controller last. Time then moves either through the animator's own Step or through whole frames
 * of the test app.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/component_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

// Takes the clip events by name, as a popup or a reveal does.
class Receiver : public Component {
 public:
  std::vector<std::string> calls;
  // Lets a test destroy the node from inside the event call, while the animator is still handing
  // out events.
  bool destroyOnComplete = false;
  void Sound(const std::string& id) { calls.push_back("Sound " + id); }
  void Complete() {
    calls.push_back("Complete");
    // The call is recorded first and nothing follows this line, because the component goes away
    // with its node.
    if (destroyOnComplete) GetNode().Destroy();
  }
};

constexpr const char* kController = R"({
  "name": "popup",
  "parameters": { "close": "trigger" },
  "clips": {
    "open": { "curves": [ { "path": "Card", "property": "scale.x", "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1 } ] },
                          { "property": "alpha", "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1 } ] },
                          { "path": "Card", "property": "color.g", "keys": [ { "time": 0, "value": 1 }, { "time": 0.5, "value": 0.5 } ] } ],
              "events": [ { "time": 0.1, "method": "Sound", "text": "whoosh" }, { "time": 0.5, "method": "Complete" },
                          { "time": 0.5, "method": "Missing" } ] },
    "shut": { "length": 0.25, "curves": [ { "path": "Card", "property": "active", "keys": [ { "time": 0, "value": 1 }, { "time": 0.2, "value": 0, "curve": "step" } ] } ] }
  },
  "states": { "open": { "clip": "open" }, "shut": { "clip": "shut" } },
  "transitions": [ { "from": "open", "to": "shut", "when": [ { "trigger": "close" } ] } ]
})";

struct AnimatorViewFixture : ::testing::Test {
  AnimatorViewFixture() {
    // Events find methods through these names, not through the C++ names. "Missing" in the
    // controller below is deliberately left out of the list.
    ComponentTypes::Add<Receiver>("TestReceiver")
        .Method("Sound", &Receiver::Sound)
        .Method("Complete", &Receiver::Complete);
    root = &app.GetScene().CreateNode("Popup");
    group = &root->AddComponent<UiGroup>();
    receiver = &root->AddComponent<Receiver>();
    // The curves' path "Card" is looked up from the animator's node, so the card has to be its
    // child. A curve without a path, like the alpha one, acts on the animator's own node.
    card = &app.GetScene().CreateNode("Card", root);
    image = &card->AddComponent<Image>();
    animator = &root->AddComponent<Animator>();
    // Setting the controller poses the nodes at once, so the card and the components the curves
    // write to must exist by now.
    animator->SetController(AnimatorController::Parse(Json::Parse(kController), "popup"));
  }
  Testing::TestApp app;
  // These pointers keep nothing alive: the nodes and components belong to the app's scene and may
  // be destroyed during a test.
  Node* root = nullptr;
  Node* card = nullptr;
  UiGroup* group = nullptr;
  Image* image = nullptr;
  Receiver* receiver = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorViewFixture, CurvesMoveTheNodesAndEventsCallMethodsByName) {
  EXPECT_EQ(animator->ControllerName(), "popup");
  EXPECT_DOUBLE_EQ(card->LocalScale().X, 0);  // posed at once
  // Half of the 0.5 s clip: scale and alpha reach 0.5, and green, going from 1 to 0.5, reaches
  // 0.75. The sound at 0.1 has been passed.
  animator->Step(0.25);
  EXPECT_NEAR(card->LocalScale().X, 0.5, 1e-6);
  EXPECT_NEAR(group->Alpha, 0.5, 1e-6);
  EXPECT_NEAR(image->Colour.G, 0.75, 1e-6);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Sound whoosh"});
  // Both events at 0.5 come due here. The one without a registered method is skipped: it leaves no
  // entry and throws nothing.
  animator->Step(0.25);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Sound whoosh", "Complete"}));
  EXPECT_NEAR(animator->NormalizedTime(), 1, 1e-6);

  animator->SetTrigger("close");
  app.Step(1);  // the frame steps it
  EXPECT_TRUE(animator->IsInState("shut"));
  EXPECT_FLOAT_EQ(animator->StateLength(), 0.25f);
  // These frames carry "shut" past 0.2 s, where its step curve switches the card off.
  app.Step(20);
  EXPECT_FALSE(card->ActiveSelf());
  // Rebinding also applies the first keys again without a step, which is why the scale is back at
  // 0 on the next lines.
  animator->Rebind();
  EXPECT_TRUE(animator->IsInState("open"));
  EXPECT_DOUBLE_EQ(card->LocalScale().X, 0);
}

TEST_F(AnimatorViewFixture, AnEventMayDestroyTheAnimatedNode) {
  receiver->destroyOnComplete = true;
  // The handle is taken before the step because the plain pointer cannot tell afterwards whether
  // its node still exists.
  auto node = HandleOf(root);
  animator->Step(1);  // "Complete" destroys the popup; the event after it is not delivered
  EXPECT_FALSE(node);
  // Further frames must run without reaching for the destroyed animator.
  app.Step(2);
}

// A banner that fades out and is left on its exit time for a state without a clip: its last keys must hold,
// whatever frame length stepped past the end, or the banner stays faintly on the screen.
TEST_F(AnimatorViewFixture, AStateLeftOnItsExitTimeEndsOnItsLastKeys) {
  // Both curves of "show" have their last key, a zero, at time 1, which is also its exit time.
  // "done" has no clip, so nothing would correct those values later.
  constexpr const char* kFade = R"({
    "name": "fade",
    "parameters": { "play": "trigger" },
    "default": "hidden",
    "clips": {
      "hidden": { "length": 0.01, "curves": [ { "path": "Card", "property": "active", "keys": [ { "time": 0, "value": 0 } ] } ] },
      "show": { "length": 1, "curves": [ { "path": "Card", "property": "active", "keys": [ { "time": 0, "value": 1, "curve": "step" }, { "time": 1, "value": 0, "curve": "step" } ] },
                                          { "property": "alpha", "keys": [ { "time": 0.5, "value": 1 }, { "time": 1, "value": 0 } ] } ] }
    },
    "states": { "hidden": { "clip": "hidden" }, "show": { "clip": "show" }, "done": {} },
    "transitions": [ { "from": "hidden", "to": "show", "when": [ { "trigger": "play" } ] },
                     { "from": "show", "to": "done", "exitTime": 1 } ]
  })";
  animator->SetController(AnimatorController::Parse(Json::Parse(kFade), "fade"));
  animator->SetTrigger("play");
  animator->Step(0.01);
  // At 0.9 the alpha is on its way from 1 at 0.5 to 0 at 1, so about 0.2 of it is left.
  animator->Step(0.9);
  EXPECT_TRUE(card->ActiveSelf());
  EXPECT_GT(group->Alpha, 0.1);
  // The time goes from 0.9 to 1.1, so no step lands on the keys at 1. They have to be applied on
  // leaving, or the alpha would stay near 0.2 and the card active.
  animator->Step(0.2);  // past the end in one frame
  EXPECT_TRUE(animator->IsInState("done"));
  EXPECT_FALSE(card->ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha, 0);
}

}  // namespace
}  // namespace Orrindel::Platform
