// The tutorial's steps and tips driven by bus events, with the message popup and the arrow on screen. A destroyed
// singleton stays gone for its process, and ctest runs every case in a process of its own.
#include "client/town/tutorial/tutorial_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "client/town/tutorial/tutorial_core_loop_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::TutorialStep;
using Common::TutorialTip;
using ::testing::ElementsAre;

// Fills the step and tip sheets of the tuning, starts the tutorial controller and plays it by
// events on the global bus, taps and frames. What follows is read back from the open popup, the
// arrows under the root, the permitted actions and the requests the session recorded. The order
// matters: rows and the player's finished lists are set before Init, which builds its lists from
// them, and TryStart comes after Init. The controller, the bus and the session are shared by all
// steps of a case, so several cases call Init again to see what it drops.
struct StepRow {
  std::string Id;
  std::optional<std::string> Start, End, Delay, Message, Arrow, SkipTo;
  std::vector<std::string> Permitted;
  bool Checkpoint = false;
  std::optional<std::string> Title;  // absent: "Title " and the id
};

class TutorialControllerTest : public TownFixture {
 protected:
  std::vector<std::string> heard;  // controller events and the popups that opened, in order
  // Its address alone is used, as the owner handed to the delegates; the value is never read.
  int owner = 0;

  void SetUp() override {
    TownFixture::SetUp();
    // Both sheets begin empty, so a case sees just the rows it adds, and the optionals hold a
    // sheet before AddSteps and AddTip dereference them.
    tuning->TutorialSteps.emplace();
    tuning->TutorialTips.emplace();
    auto& bus = Common::GlobalEventManager::Instance();
    // One list takes both events, so it shows that completion comes after the last advance. The
    // name is copied into a string, since a view need not outlive the call.
    for (std::string_view name : {TutorialController::TutorialAdvanceEvent, TutorialController::TutorialCompleteEvent})
      bus.AddListener(
          name, Common::EventManager::HandleEventDelegate::Of(
                    &owner, [this](std::string_view event, Object*, const std::any&) { heard.emplace_back(event); }));
  }

  // Numbers the rows 1, 2, 3 as they are written, so the tutorial's order is that of the vector
  // and not of the ids. A second call in the same case would begin at 1 again and repeat order
  // numbers.
  void AddSteps(const std::vector<StepRow>& rows) {
    int order = 0;
    for (const auto& row : rows) {
      auto step = std::make_shared<TutorialStep>();
      step->Id = row.Id;
      step->Order = ++order;
      step->StartEvent = row.Start;
      step->EndEvent = row.End;
      step->DelayPopupUntilEvent = row.Delay;
      // A title made from the id lets PopupTitle tell which step the open popup belongs to: "Title
      // pick" can come from the step "pick" alone.
      step->Title = row.Title.value_or("Title " + row.Id);
      step->Message = row.Message;
      step->ArrowTarget = row.Arrow;
      step->PermittedActions = row.Permitted;
      step->Checkpoint = row.Checkpoint;
      step->SkipToStep = row.SkipTo;
      tuning->TutorialSteps->Set(row.Id, step);
    }
  }
  // Both events may be absent, and they are stored that way: without a start the controller leaves
  // the tip out, without an end the tip is finished as soon as it shows.
  void AddTip(const std::string& id, int level, std::optional<std::string> start, std::optional<std::string> end) {
    auto tip = std::make_shared<TutorialTip>();
    tip->Id = id;
    tip->LevelRequirement = level;
    tip->StartEvent = std::move(start);
    tip->EndEvent = std::move(end);
    tip->Message = "Tip " + id;
    tuning->TutorialTips->Set(id, tip);
  }
  TutorialController& Controller() { return *TutorialController::Instance(); }
  // Goes to the bus directly and not through the controller's own SendEvent, which passes nothing
  // on while the tutorial is inactive.
  void Send(std::string_view name) { Common::GlobalEventManager::Instance().SendEvent(name, nullptr); }
  // Looks through all open screens for the first message popup and gives null when there is none.
  // The pointer is the popup itself, so two calls can be compared to see whether a popup was kept
  // or replaced.
  TutorialMessagePopup* Popup() {
    for (auto* open : ui->OpenUIs())
      if (auto* popup = dynamic_cast<TutorialMessagePopup*>(open)) return popup;
    return nullptr;
  }
  // A closed popup yields "(none)", so a comparison fails with a readable text instead of
  // dereferencing null.
  std::string PopupTitle() {
    auto* popup = Popup();
    return popup ? popup->titleLabel->Text : "(none)";
  }
  // Finds a single arrow; where an old and a new one may hang under the root together, the cases
  // count with Arrows instead.
  TutorialArrow* Arrow() { return root->FindDown<TutorialArrow>(); }
  size_t Arrows() { return root->FindAllDown<TutorialArrow>().size(); }
  // Places a node an arrow can find: the ReferenceId has to equal the step's arrow target or the
  // id given to TutorialArrow::Init. The node is returned so that a case can put a picture on it.
  Platform::Node& Marker(const std::string& id, TutorialArrowOrientation orientation, Platform::Vec2 offset) {
    auto& node = scene.CreateNode("Marker " + id);
    node.SetParent(root);
    auto& rect = node.AddComponent<Platform::UiRect>();
    rect.Size = {160, 120};
    rect.Offset = offset;
    auto& marker = node.AddComponent<TutorialArrowTarget>();
    marker.ReferenceId = id;
    marker.Orientation = orientation;
    return node;
  }
};

// What counts is the position of the last finished step, not whether each step was finished. With
// a and c done, b was never finished and is still left out, so d alone remains.
TEST_F(TutorialControllerTest, InitKeepsOnlyTheUnfinishedStepsAfterTheLastFinishedOne) {
  AddSteps({{.Id = "a"}, {.Id = "b"}, {.Id = "c"}, {.Id = "d"}});
  struct Case {
    std::vector<std::string> finished;
    std::vector<std::string> remaining;
  };
  for (const Case& c : std::vector<Case>{{{}, {"a", "b", "c", "d"}}, {{"a", "b"}, {"c", "d"}}, {{"a", "c"}, {"d"}}}) {
    // The same controller is initialised again in each round, so an Init that added to the former
    // list instead of replacing it would fail from the second round on.
    session->SignedIn->TutorialState = c.finished;
    Controller().Init();
    EXPECT_EQ(Controller().RemainingStepIds(), c.remaining);
    EXPECT_TRUE(Controller().IsTutorialActive()) << "active from Init on, before the town starts it";
    EXPECT_TRUE(Controller().PermittedActions().empty()) << "nothing is permitted before the first step";
  }

  // The last step is finished, so nothing remains after it and TryStart finds no step to begin.
  session->SignedIn->TutorialState = {"a", "b", "c", "d"};
  Controller().Init();
  EXPECT_FALSE(Controller().IsTutorialActive());
  Controller().TryStart();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(heard.empty()) << "a finished tutorial neither starts nor completes";
  // Counts what arrives at the bus. The event goes through the controller here, so zero means that
  // the controller held it back.
  int reached = 0;
  auto listener = Common::EventManager::HandleEventDelegate::Of(&reached, [&](auto, auto, auto&) { ++reached; });
  Common::GlobalEventManager::Instance().AddListener("tutorial_map_open", listener);
  Controller().SendEvent("tutorial_map_open", nullptr);
  EXPECT_EQ(reached, 0) << "an inactive tutorial drops its events";

  session->Skip = true;
  // All four steps are unfinished again, so the skip flag is the only thing left that can keep the
  // tutorial inactive.
  session->SignedIn->TutorialState = std::vector<std::string>{};
  Controller().Init();
  EXPECT_FALSE(Controller().IsTutorialActive()) << "a skipped tutorial builds nothing";
}

// Plays three kinds of step in a row: "welcome" ends by its button, "walk" by an event and with an
// arrow, and "fight" waits for a start event first. The popup of "welcome" is handed on to "walk",
// closes while "fight" waits and opens again once it starts.
TEST_F(TutorialControllerTest, StepsRunFromEventsWithPopupButtonAndArrowToTheCoreLoop) {
  AddSteps({
      {.Id = "welcome", .Message = "Hello", .Permitted = {"nothing"}},  // ended by its button
      {.Id = "walk",
       .End = "walked",
       .Message = "The world map shows where adventure waits. Tap the map to open it.",
       .Arrow = "ground",
       .Permitted = {"move"},
       .Checkpoint = true,
       .Title = "The World Map"},
      {.Id = "fight", .Start = "walked", .End = "killed", .Message = "Fight", .Permitted = {"attack"}},
  });
  AddTownBackdrop();
  // "ground" is the arrow target that "walk" names, and SouthWest mirrors the arrow in X, which
  // the scale of -1 below confirms.
  auto& map = Marker("ground", TutorialArrowOrientation::SouthWest, {780, 380});
  map.AddComponent<Platform::Image>().Picture = app.GetAssets().LoadSprite("ui/hud_map");
  session->SignedIn->TutorialState = std::vector<std::string>{};
  Controller().Init();
  Controller().TryStart();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(PopupTitle(), "Title welcome");
  EXPECT_TRUE(Popup()->button->ActiveSelf()) << "a step without an end event ends by the button";
  EXPECT_TRUE(Popup()->scrim->ActiveSelf());
  EXPECT_THAT(Controller().PermittedActions(), ElementsAre("nothing"));
  // Kept so that the check after the tap can tell one popup with new content from a second popup
  // that looks the same.
  auto* first = Popup();

  app.Step(20);
  app.Tap("GOT IT");
  EXPECT_EQ(Popup(), first) << "the next step needs its popup at once and takes this one over";
  EXPECT_EQ(PopupTitle(), "The World Map");
  EXPECT_FALSE(Popup()->button->ActiveSelf()) << "an event ends this step: no button";
  ASSERT_NE(Arrow(), nullptr);
  EXPECT_TRUE(Arrow()->HasTarget());
  EXPECT_EQ(Arrow()->arrow->LocalScale().X, -1) << "the marker's orientation";
  app.Step(2);
  app.SaveScreenshot("tutorial_message_with_arrow");

  Send("walked");  // ends "walk"; "fight" starts on the same event, so it waits for the next one
  EXPECT_EQ(Arrow(), nullptr) << "the arrow goes with its step";
  EXPECT_EQ(Popup(), nullptr) << "the next step starts later, so the popup closes";
  // One request for two finished steps: "welcome" is no checkpoint and sent nothing when it ended,
  // and the checkpoint of "walk" then sends both ids together.
  EXPECT_THAT(session->Requests, ElementsAre("tutorial welcome,walk")) << "the checkpoint stores the list";
  EXPECT_THAT(*session->SignedIn->TutorialState, ElementsAre("welcome", "walk"));
  session->AnswerAll();
  // The permitted actions change as soon as the step's turn comes, even though "fight" still waits
  // for its start event and shows no popup.
  EXPECT_THAT(Controller().PermittedActions(), ElementsAre("attack"));
  // An end event before the start is lost, not remembered, so "killed" has to be sent once more
  // after the step has begun.
  Send("killed");
  EXPECT_EQ(Popup(), nullptr) << "fight has not started yet";
  Send("walked");
  app.Step(20);
  EXPECT_EQ(PopupTitle(), "Title fight");
  Send("killed");
  EXPECT_FALSE(Controller().IsTutorialActive());
  EXPECT_TRUE(ui->IsUIOpen<TutorialCoreLoopPopup>());
  // One advance for each of the three steps, then a single completion, in exactly this order.
  EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_controller_advance", "tutorial_controller_advance",
                                             "tutorial_controller_advance", "tutorial_controller_complete"}));
  EXPECT_THAT(session->Analytics, ElementsAre("Tutorial/welcome", "Tutorial/walk", "Tutorial/fight"));
  // The two lists differ on purpose: the controller counts all three steps, while the player's
  // list stops at the last checkpoint because "fight" is not one.
  EXPECT_EQ(Controller().CompletedSteps(), (std::vector<std::string>{"welcome", "walk", "fight"}));
  EXPECT_THAT(*session->SignedIn->TutorialState, ElementsAre("welcome", "walk"))
      << "after a checkpoint reply the player keeps the stored list";
  app.Step(20);
  app.SaveScreenshot("tutorial_core_loop");
}

// "a" names "d", so "b" and "c" are passed over; "d" names an id that no step has, so the step
// next in order, "e", follows.
TEST_F(TutorialControllerTest, SkipTargetsJumpAheadAndUnknownOnesFallBackToTheNextStep) {
  AddSteps({{.Id = "a", .End = "go", .SkipTo = "d"},
            {.Id = "b", .End = "go"},
            {.Id = "c", .End = "go"},
            {.Id = "d", .End = "go", .SkipTo = "nowhere"},
            {.Id = "e", .End = "go", .Checkpoint = true}});
  session->SignedIn->TutorialState = std::vector<std::string>{};
  Controller().Init();
  Controller().TryStart();
  // All steps end on the same event, yet each send ends just one: a step that begins during an
  // event does not end by that same event. Three sends therefore finish a, d and e.
  Send("go");
  Send("go");  // "d" falls back to "e"
  Send("go");
  EXPECT_EQ(Controller().CompletedSteps(), (std::vector<std::string>{"a", "d", "e"}));
  // The checkpoint stores the steps that were played; the two that were jumped over are not in the
  // list.
  EXPECT_THAT(session->Requests, ElementsAre("tutorial a,d,e"));
  EXPECT_FALSE(Controller().IsTutorialActive());
}

// The same step "pick" is reached in two ways. Resumed right at it, popup and arrow show at once
// although "shown" was never sent; reached by finishing "open", both wait for "shown". The third
// step uses one event as delay and as end, to show that the end wins.
TEST_F(TutorialControllerTest, ADelayHoldsPopupAndArrowOnlyAfterAStepWasFinishedThisSession) {
  AddSteps({{.Id = "open", .End = "opened"},
            {.Id = "pick", .End = "picked", .Delay = "shown", .Message = "Pick", .Arrow = "card"},
            {.Id = "gone", .End = "same", .Delay = "same", .Message = "Never", .Arrow = "card"}});
  Marker("card", TutorialArrowOrientation::Auto, {0, 0});

  session->SignedIn->TutorialState = std::vector<std::string>{"open"};
  Controller().Init();  // a resumed tutorial: nothing finished yet since Init
  Controller().TryStart();
  EXPECT_EQ(PopupTitle(), "Title pick");
  EXPECT_NE(Arrow(), nullptr);

  ui->DismissAll();  // as a reload of the town does; the old step's arrow stays with that step
  session->SignedIn->TutorialState = std::vector<std::string>{};
  Controller().Init();
  Controller().TryStart();
  Send("opened");
  // The one arrow counted here is left over from the first half of the case, so 1 means that
  // "pick" has not added its own yet.
  EXPECT_EQ(Arrows(), 1u) << "reached during play, the step waits for its delay event";
  EXPECT_FALSE(ui->IsUIOpen<TutorialMessagePopup>());
  Send("shown");
  app.Step(20);
  EXPECT_EQ(PopupTitle(), "Title pick");
  // The old arrow and the new one of "pick". When the step ends, its own arrow goes and the count
  // falls back to 1.
  EXPECT_EQ(Arrows(), 2u);
  Send("picked");
  EXPECT_EQ(Arrows(), 1u);

  // The end event comes with the delay event: the step ends and its delayed popup and arrow never show.
  Send("same");
  // Frames pass before the checks, so a popup or an arrow that came late would still be noticed.
  app.Step(20);
  EXPECT_EQ(Arrows(), 1u);
  EXPECT_FALSE(ui->IsUIOpen<TutorialMessagePopup>());
  EXPECT_TRUE(ui->IsUIOpen<TutorialCoreLoopPopup>());
  Send("same");
  EXPECT_FALSE(ui->IsUIOpen<TutorialMessagePopup>()) << "a dead step keeps no listeners";
}

// Init is called while "second" waits for its start event. If the old step kept its listeners, the
// two events sent afterwards could still open the popup of a step that the controller has dropped.
TEST_F(TutorialControllerTest, ReInitialisingRemovesTheListenersOfTheOldSteps) {
  AddSteps({{.Id = "first", .End = "next"},
            {.Id = "second", .Start = "begin", .End = "end", .Delay = "late", .Message = "Second"}});
  session->SignedIn->TutorialState = std::vector<std::string>{};
  Controller().Init();
  Controller().TryStart();
  Send("next");  // "second" now waits for "begin"
  Controller().Init();
  Send("begin");
  // Needed for the check to mean something: "second" was reached after "first" had ended, so its
  // popup would wait for this event even if the old step had heard "begin".
  Send("late");
  EXPECT_FALSE(ui->IsUIOpen<TutorialMessagePopup>()) << "the dropped instance heard nothing";
  // Init leaves no step current, which reads as -1; the first one begins with TryStart.
  EXPECT_EQ(Controller().CurrentStep(), -1);
}

// Follows tips from pending to shown to finished. The start event shows a tip once the level is
// reached, the end event finishes it, and finishing sends the whole list of finished tips.
TEST_F(TutorialControllerTest, TipsShowFromTheirLevelEndOnceAndSendThePlayersCurrentList) {
  // Tips write their text to the label behind ui->flashLabel, so the case builds one and hands
  // over its handle.
  auto& flashNode = scene.CreateNode("Flash");
  flashNode.SetParent(root);
  flashNode.AddComponent<Platform::UiRect>();
  auto& flash = flashNode.AddComponent<Platform::Label>();
  ui->flashLabel = Platform::HandleOf(&flash);
  AddTip("tip_chest", 5, "chest_opened", "chest_closed");
  AddTip("tip_now", 1, "arrived", std::nullopt);
  AddTip("tip_broken", 1, std::nullopt, std::nullopt);
  AddTip("tip_enter_academy", 1, std::nullopt, std::nullopt);  // the academy's teleporter shows it
  // An empty list and not an absent one, since the push_back further down dereferences the
  // optional.
  session->SignedIn->TutorialTipsState = std::vector<std::string>{};
  // One below the 5 that "tip_chest" asks for, while the tips with level 1 are already open to the
  // player.
  session->SignedIn->SetLevel(4);
  std::vector<std::string> warnings;
  {
    // The watch lives in this block alone, so the warnings counted below are those of this one
    // Init.
    Log::Watch watch([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    Controller().Init();
  }
  EXPECT_THAT(Controller().PendingTipIds(), ElementsAre("tip_chest", "tip_now")) << "a tip without start is left out";
  // Two tips lack a start event, "tip_broken" and "tip_enter_academy", and just the first is worth
  // a warning.
  ASSERT_EQ(warnings.size(), 1u) << "a screen's own tip is left to its screen without a word";
  EXPECT_NE(warnings[0].find("tip_broken"), std::string::npos);

  Send("chest_opened");
  EXPECT_TRUE(session->Requests.empty()) << "below the level the tip stays pending";
  session->SignedIn->SetLevel(5);
  Send("chest_opened");
  Send("chest_opened");  // a repeat flashes again but adds no second end
  EXPECT_EQ(flash.Text, "Tip tip_chest");
  session->SignedIn->TutorialTipsState->push_back("tip_enter_academy");  // another screen's own tip
  Send("chest_closed");
  Send("chest_closed");
  // The academy's id joined the player's list after Init and still stands first, so the finished
  // tip is added to the list as it is at that moment, not to a copy taken by Init. Opening and
  // closing twice gives one request, because the tip is finished by the first close.
  EXPECT_THAT(session->Requests, ElementsAre("tips tip_enter_academy,tip_chest"));
  session->AnswerAll();
  Send("arrived");
  // "tip_now" has no end event, so "arrived" alone shows it, finishes it and sends the list.
  EXPECT_THAT(session->Requests,
              ElementsAre("tips tip_enter_academy,tip_chest", "tips tip_enter_academy,tip_chest,tip_now"));
  EXPECT_TRUE(Controller().PendingTipIds().empty());

  Controller().Init();
  EXPECT_TRUE(Controller().PendingTipIds().empty()) << "finished tips stay finished";

  AddTip("tip_late", 1, "late_start", "late_end");
  Controller().Init();
  Send("late_start");
  Controller().Init();  // the shown tip is dropped with its end listener
  Send("late_end");
  // Still the two requests from before. Had the end listener of the shown tip survived the second
  // Init, "late_end" would have sent a third.
  EXPECT_EQ(session->Requests.size(), 2u);
}

// The button "Shop" runs through every state: off before the first step, on while "shop" permits
// its action, off during "map", which permits nothing, and on again after the end.
TEST_F(TutorialControllerTest, SuppressedButtonsFollowThePermittedActionsAndReturnAfterTheTutorial) {
  AddSteps({{.Id = "shop", .End = "bought", .Permitted = {"open_shop"}}, {.Id = "map", .End = "mapped"}});
  // The enabled state is set before the suppressor is added, so the authored value is in place
  // before the suppressor can change it. "Off" depends on this to return to disabled at the end.
  auto makeButton = [&](const std::string& name, const std::string& action, bool enabled) -> Platform::Button& {
    auto& node = scene.CreateNode(name);
    node.SetParent(root);
    node.AddComponent<Platform::UiRect>();
    auto& button = node.AddComponent<Platform::Button>();
    button.SetEnabled(enabled);
    node.AddComponent<TutorialButtonSuppressor>().ActionName = action;
    return button;
  };
  session->SignedIn->TutorialState = std::vector<std::string>{};
  Controller().Init();
  auto& shop = makeButton("Shop", "open_shop", true);
  auto& plain = makeButton("Plain", "", true);
  auto& off = makeButton("Off", "open_shop", false);
  // Frames pass before the first check only. The later ones follow TryStart and Send directly, so
  // a suppressor has to react to the change itself and not on the next frame.
  app.Step(2);
  EXPECT_FALSE(shop.Enabled()) << "nothing is permitted before the first step";
  Controller().TryStart();
  EXPECT_TRUE(shop.Enabled());
  EXPECT_FALSE(plain.Enabled()) << "no action name: off for the whole tutorial";
  EXPECT_TRUE(off.Enabled()) << "permitted beats the authored state during the tutorial";
  Send("bought");
  EXPECT_FALSE(shop.Enabled());
  Send("mapped");
  EXPECT_TRUE(shop.Enabled());
  EXPECT_TRUE(plain.Enabled());
  EXPECT_FALSE(off.Enabled()) << "after the tutorial each button has its first state again";
}

TEST_F(TutorialControllerTest, TheArrowHidesWithoutATargetAndAutoPointsInFromTheScreensMiddle) {
  struct Case {
    TutorialArrowOrientation orientation;
    Platform::Vec2 scale;
  };
  // The unscaled arrow serves SouthEast; west mirrors it in X and north in Y, so NorthWest has
  // both at -1. Auto gives the plain scale here, because its real one depends on the position and
  // is worked out by AutoScaleAt.
  for (const Case& c : std::vector<Case>{{TutorialArrowOrientation::Auto, {1, 1}},
                                         {TutorialArrowOrientation::SouthEast, {1, 1}},
                                         {TutorialArrowOrientation::SouthWest, {-1, 1}},
                                         {TutorialArrowOrientation::NorthEast, {1, -1}},
                                         {TutorialArrowOrientation::NorthWest, {-1, -1}}})
    EXPECT_EQ(TutorialArrow::ScaleFor(c.orientation), c.scale);
  // The middle of 1280 by 720 is (640, 360), and Y grows upwards. 100 lies left of 640 and 600
  // above 360, so both axes are mirrored; (1000, 100) lies right and below, so neither is.
  EXPECT_EQ(TutorialArrow::AutoScaleAt({100, 600}, {1280, 720}), (Platform::Vec2{-1, -1})) << "top left";
  EXPECT_EQ(TutorialArrow::AutoScaleAt({1000, 100}, {1280, 720}), (Platform::Vec2{1, 1})) << "bottom right";

  // No marker has the id "nobody". The arrow object itself stays, and just its picture is switched
  // off.
  auto& missing = ui->SpawnPrefab<TutorialArrow>(TutorialController::ArrowTemplate);
  missing.Init("nobody");
  app.Step(2);
  EXPECT_FALSE(missing.arrow->ActiveSelf());

  // The offset puts the marker left of and above the middle, so a real Auto marker has to give the
  // same mirrored scale as the calculation above.
  Marker("top_left", TutorialArrowOrientation::Auto, {-700, 380});
  auto& arrow = ui->SpawnPrefab<TutorialArrow>(TutorialController::ArrowTemplate);
  arrow.Init("top_left");
  app.Step(2);
  EXPECT_TRUE(arrow.arrow->ActiveSelf());
  EXPECT_EQ(arrow.arrow->LocalScale().X, -1);
  EXPECT_EQ(arrow.arrow->LocalScale().Y, -1);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
