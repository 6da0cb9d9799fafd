/*
 * Sends taps, drags, keys and raw SDL events through a 400 by 300 test app and checks who receives
 * them. The fixture lays a hit area as large as the screen behind the canvas, so a pointer event
 * that no control takes ends up in the crate's list, while the buttons it makes raise one shared
 * tap counter. Reading the two together shows that the right object got the event and that the
 * wrong one did not.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/graphics/camera.h"
#include "platform/input/hit_area.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

using Testing::TestApp;

// Notes every pointer event it takes.
class Probe : public Component, public PressTarget, public TapTarget, public DragTarget {
 public:
  std::vector<std::string> events;
  void OnPress(const Pointer&) override { events.push_back("press"); }
  void OnRelease(const Pointer&) override { events.push_back("release"); }
  void OnTap(const Pointer&) override { events.push_back("tap"); }
  void OnDragStart(const Pointer&) override { events.push_back("drag start"); }
  void OnDragEnd(const Pointer&) override { events.push_back("drag end"); }
};

// Members are initialised in the order they are declared: the scene comes from the app, both nodes
// from the scene and the crate from its node, so moving one up would use a reference before it is
// bound.
struct InputTest : ::testing::Test {
  TestApp app{{.Width = 400, .Height = 300}};
  Scene& scene = app.GetScene();
  Node& canvasNode = scene.CreateNode("Canvas");
  Node& world = scene.CreateNode("Crate");
  Probe& crate = world.AddComponent<Probe>();
  int taps = 0;

  void SetUp() override {
    canvasNode.AddComponent<Canvas>().ReferenceSize = {400, 300};
    auto& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    // Half the screen's 300, so a world unit is as large as a pixel and the 400 by 300 hit area at
    // the origin fills the view.
    camera.HalfHeight = 150;
    world.SetLayer(Layers::Named("Interactable"));
    world.AddComponent<HitArea>().Size = {400, 300};  // under everything
  }
  Button& MakeButton(const char* name, Vec2 offset, Node* parent = nullptr) {
    Node& n = scene.CreateNode(name, parent ? parent : &canvasNode);
    auto& rect = n.AddComponent<UiRect>();
    rect.Size = {100, 60};
    rect.Offset = offset;
    n.AddComponent<Image>();
    auto& button = n.AddComponent<Button>();
    button.Tapped.Add(Delegate<>::Of(this, [this] { ++taps; }));
    return button;
  }
};

TEST_F(InputTest, UiIsInFrontOfWorldCollidersAndTapsReachTheButtonAlone) {
  MakeButton("Play", {0, 0});
  app.Tap("Play");
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(crate.events.empty());
  app.TapAt({20, 20});  // beside the button: the world behind takes it
  EXPECT_EQ(crate.events, (std::vector<std::string>{"press", "release", "tap"}));
}

TEST_F(InputTest, AControlFoldedToNothingTakesNoTapsAndTheWorldBehindGetsThem) {
  Button& drawer = MakeButton("Drawer", {0, 0});
  drawer.GetNode().SetLocalScale({0, 1, 1});
  // The first point is the drawer's own centre, the one place where a rectangle of no width might
  // still count as hit; the other two lie near opposite corners.
  for (Vec2 at : {Vec2{200, 150}, Vec2{20, 20}, Vec2{380, 280}}) app.TapAt(at);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(crate.events.size(), 9u) << "three taps, each a press, a release and a tap on the world";
  drawer.GetNode().SetLocalScale({1, 1, 1});
  app.Tap("Drawer");
  EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, ReleaseGoesToThePressedObjectAndADragIsNoTap) {
  Button& play = MakeButton("Play", {-100, 0});
  MakeButton("Other", {100, 0});
  Vec2 from = app.ScreenPointOf(play.GetNode()), to = app.ScreenPointOf(*app.FindControl("Other"));
  app.Drag(from, to);
  // The pointer came up over Other, 200 units from where it went down, yet neither button counts a
  // tap, and Play has been let go.
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(play.Held());
  // At a height of 20 the whole path stays clear of the buttons, which span 120 to 180, so the
  // crate takes it. Its release comes before the end of the drag, and no tap follows.
  app.Drag({20, 20}, {300, 20});
  EXPECT_EQ(crate.events, (std::vector<std::string>{"press", "drag start", "release", "drag end"}));
}

// Each switch is turned back on before the next one is turned off, so a zero belongs to one cause
// alone, and the single tap at the end shows that they were all undone.
TEST_F(InputTest, InteractableDisabledGroupsAndSuspensionEachStopTaps) {
  Button& play = MakeButton("Play", {0, 0});
  play.SetInteractable(false);
  app.Tap("Play");
  EXPECT_EQ(taps, 0);
  play.SetInteractable(true);
  play.SetEnabled(false);  // takes no input, yet still hides the world behind it
  app.Tap("Play");
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(crate.events.empty());
  play.SetEnabled(true);
  canvasNode.AddComponent<UiGroup>().Interactable = false;
  app.Tap("Play");
  EXPECT_EQ(taps, 0);
  canvasNode.Find<UiGroup>()->Interactable = true;
  app.App().Events().CurrentInputModule().SetEnabled(false);
  app.Tap("Play");
  EXPECT_EQ(taps, 0);
  app.App().Events().CurrentInputModule().SetEnabled(true);
  app.Tap("Play");
  EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, SwitchingInputOffLetsGoOfAHeldPressWithoutATapAndOneSwitchOnUndoesAnyNumberOfOffs) {
  SuspendableInputModule& module = app.App().Events().CurrentInputModule();
  Vec2 corner{20, 20};  // the crate, away from every control
  app.Press(corner);
  app.Step();
  module.SetEnabled(false);
  app.Step();
  EXPECT_EQ(crate.events, (std::vector<std::string>{"press", "release"}));
  // The pointer comes up only now, after the module has already sent the crate its release; a
  // second release here would make the count three.
  app.Release(corner);
  app.TapAt(corner);
  app.Step();
  EXPECT_EQ(crate.events.size(), 2u) << "a switched-off module still passed on a press or a tap";

  module.SetEnabled(false);
  module.SetEnabled(true);
  app.TapAt(corner);
  EXPECT_EQ(crate.events, (std::vector<std::string>{"press", "release", "press", "release", "tap"}));
}

// A button looks as usable as it is without a press to redraw it: when shown after being made hidden (a collect
// button that waits for its quest), and when its group stops it or lets it go again (a screen that holds input
// while it opens).
TEST_F(InputTest, AButtonLooksAsUsableAsItIsWhenShownAndWhenItsGroupChanges) {
  Node& hidden = scene.CreateNode("Hidden", &canvasNode);
  hidden.AddComponent<UiRect>().Size = {400, 300};
  hidden.SetActive(false);
  Button& collect = MakeButton("Collect", {0, 0}, &hidden);
  auto& image = *collect.GetNode().Find<Image>();
  app.Step(5);
  hidden.SetActive(true);
  app.Step(10);
  EXPECT_EQ(image.DrawColour(), image.Colour) << "the button shown later still looks unusable";

  auto& group = hidden.AddComponent<UiGroup>();
  group.Interactable = false;
  app.Step(10);
  EXPECT_EQ(image.DrawColour(), image.Colour * collect.DisabledTint) << "a stopped button looks usable";
  group.Interactable = true;
  app.Step(10);
  EXPECT_EQ(image.DrawColour(), image.Colour);
  app.Tap("Collect");
  EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, APressShrinksTheButtonALittleAndItSpringsBack) {
  Button& play = MakeButton("Play", {0, 0});
  Vec2 at = app.ScreenPointOf(play.GetNode());
  app.Press(at);
  app.Step(9);
  EXPECT_TRUE(play.Held());
  EXPECT_LT(play.GetNode().LocalScale().X, 0.97);
  app.Release(at);
  EXPECT_TRUE(app.WaitUntil([&] { return play.GetNode().LocalScale().X == 1; }, 60));
}

TEST_F(InputTest, PointQueriesHitOnlyTheAskedLayersNearestFirst) {
  Node& near = scene.CreateNode("Near");
  near.SetLayer(Layers::Named("Interactable"));
  // With the crate at depth 0, the smaller z is the nearer one, which puts this node first in the
  // results although it was made later.
  near.SetLocalPosition({0, 0, -1});
  near.AddComponent<HitArea>().Radius = 10;
  Node& other = scene.CreateNode("Other");
  other.SetLayer(Layers::Named("Ground"));
  other.AddComponent<HitArea>();
  std::array<HitArea*, 4> hits{};
  ASSERT_EQ(QueryPoint(scene, {0, 0}, Layers::Mask({"Interactable"}), hits), 2u);
  EXPECT_EQ(&hits[0]->GetNode(), &near);
  EXPECT_EQ(&hits[1]->GetNode(), &world);
  EXPECT_EQ(QueryPoint(scene, {50, 0}, Layers::Mask({"Interactable"}), hits), 1u);
  // Near and the crate both match here, but the span has room for one, and the count returned
  // stops at that room.
  EXPECT_EQ(QueryPoint(scene, {0, 0}, Layers::Mask({"Ground", "Interactable"}), std::span(hits).first(1)), 1u);
}

TEST_F(InputTest, TwoFingersPressTogetherAndAThirdIsIgnored) {
  Button& left = MakeButton("Left", {-100, 0});
  Button& right = MakeButton("Right", {100, 0});
  // SDL gives touch positions as fractions of the window with y growing downwards, while the app's
  // points are in pixels with y upwards. The left button's centre {100, 150} becomes 0.25 and 0.5,
  // and {20, 20} becomes 0.05 and about 0.93.
  auto finger = [&](Uint32 type, SDL_FingerID id, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = float(at.X / 400);
    e.tfinger.y = float(1 - at.Y / 300);
    SDL_PushEvent(&e);
  };
  Vec2 a = app.ScreenPointOf(left.GetNode()), b = app.ScreenPointOf(right.GetNode());
  finger(SDL_FINGERDOWN, 7, a);
  finger(SDL_FINGERDOWN, 9, b);
  // Lands on the bare crate, so an accepted third finger would show up there as a press. The ids
  // 7, 9 and 11 are no indices, so pointers have to be told apart by id.
  finger(SDL_FINGERDOWN, 11, {20, 20});
  app.Step();
  EXPECT_TRUE(left.Held() && right.Held());
  EXPECT_TRUE(crate.events.empty());
  EXPECT_EQ(app.App().GetInput().Pointers().size(), 2u);
  finger(SDL_FINGERUP, 9, b);
  finger(SDL_FINGERUP, 7, a);
  app.Step();
  EXPECT_EQ(taps, 2);
}

TEST_F(InputTest, EscapeIsTheBackKeyAndTypedTextIsPolled) {
  bool back = false;
  std::string typed;
  class Watcher : public Component {
   public:
    bool* back;
    std::string* typed;
    Input* input;
    void OnFrame() override {
      *back = *back || input->BackPressed();
      *typed += input->TypedText();
    }
  };
  auto& watcher = scene.CreateNode("Watcher").AddComponent<Watcher>();
  // The three pointers have no initial value and OnFrame follows them, so they must be set before
  // the first Step.
  watcher.back = &back;
  watcher.typed = &typed;
  watcher.input = &app.App().GetInput();
  app.Step();
  app.PressKey(SDLK_ESCAPE);
  app.Type("Grüße");
  EXPECT_TRUE(back);
  EXPECT_EQ(typed, "Grüße");
}

}  // namespace
}  // namespace Orrindel::Platform
