// The town's tutorial played by taps against the local server: every step of the tuning's script in its order,
// the popup's button where a step has one, else the control its arrow points at, to the closing popup. And a
// game quit in mid-tutorial, or in the dialog after the tutorial battle, and started again on the same server and
// data folder, which resumes at the step after the last checkpoint and can still be finished; quit in the tutorial
// battle, the next game goes on in the town at the tutorial's first step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "client/battle/views/character_view.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "client/town/tutorial/tutorial_core_loop_popup.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/tuning.h"
#include "common/data/tutorial_step.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_rect.h"
#include "road_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class TutorialRoadTest : public RoadFixture {
 protected:
  bool shots = true;  // a picture of each step

  // The tuning's steps in the order the tutorial takes them.
  static std::vector<std::shared_ptr<Common::TutorialStep>> Steps() {
    std::vector<std::shared_ptr<Common::TutorialStep>> steps;
    if (auto tuning = Common::Tuning::Current(); tuning && tuning->TutorialSteps)
      for (const auto& [id, step] : *tuning->TutorialSteps) steps.push_back(step);
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return steps;
  }
  static std::vector<std::string> StepIds() {
    std::vector<std::string> ids;
    for (const auto& step : Steps()) ids.push_back(step->Id);
    return ids;
  }
  // The game started anew by the hero `name`, already made: it reaches the town with neither the story nor the
  // naming again.
  void LaunchAgainAs(const std::string& name) {
    app.reset();
    Launch(PackedContent());
    bool storyAgain = false, namingAgain = false;
    ASSERT_TRUE(Until(
        [&] {
          storyAgain |= Open<StorySequenceUI>() != nullptr;
          namingAgain |= Open<CharacterCustomizationUI>() != nullptr;
          return InPlace("town_hall");
        },
        6000))
        << "the town was not reached again";
    EXPECT_FALSE(storyAgain) << "the story was told again to a hero already made";
    EXPECT_FALSE(namingAgain) << "a hero already made was asked for a name again";
    EXPECT_EQ(GameController::GetPlayer()->Name(), name);
  }
  // The step the tutorial is at; "" before the first and after the last.
  static std::string CurrentStepId() {
    TutorialController* tutorial = TutorialController::Instance();
    if (!tutorial || !tutorial->IsTutorialActive()) return "";
    auto ids = tutorial->RemainingStepIds();
    int at = tutorial->CurrentStep();
    return at >= 0 && at < int(ids.size()) ? ids[size_t(at)] : "";
  }
  // The live marker that an arrow with this reference id points at; null when none is shown.
  Platform::Node* Marker(const std::string& referenceId) const {
    for (auto* marker : app->GetScene().FindAll<TutorialArrowTarget>())
      if (marker->IsLive() && marker->ReferenceId == referenceId && marker->GetNode().ActiveInHierarchy())
        return &marker->GetNode();
    return nullptr;
  }

  // A press at the middle of the node reaches it: nothing is drawn over it there.
  bool Uncovered(const Platform::Node& node) {
    auto* rect = node.Find<Platform::UiRect>();
    if (!rect) return false;
    auto hit = app->App().Events().HitTest(rect->ScreenRect().Center());
    for (const Platform::Node* n = hit ? hit->Target : nullptr; n; n = n->Parent())
      if (n == &node) return true;
    return false;
  }

  // Waits for the step to be shown as the player sees it: its popup with its title, its button only when it has
  // no end event, and its arrow on its marker when it has one.
  void SeeStep(const Common::TutorialStep& step) {
    ASSERT_TRUE(Until([&] { return CurrentStepId() == step.Id; }, 2400))
        << "the tutorial did not reach " << step.Id << "; it is at \"" << CurrentStepId() << "\"";
    TutorialMessagePopup* popup = nullptr;
    ASSERT_TRUE(Until([&] {
      popup = Open<TutorialMessagePopup>();
      return popup && popup->titleLabel && popup->titleLabel->Text == step.Title;
    })) << step.Id
        << ": its popup does not show its title";
    // Above whatever screen the step opened.
    app->Step(2);
    EXPECT_TRUE(Uncovered(*popup->panel)) << step.Id << ": the popup is hidden behind another screen";
    bool guided = step.EndEvent.has_value();
    EXPECT_EQ(popup->button && popup->button->ActiveInHierarchy(), !guided)
        << step.Id << ": the popup's button shows only for a step that its button ends";
    if (!guided) return;
    TutorialArrow* arrow = nullptr;
    ASSERT_TRUE(Until([&] {
      arrow = Open<TutorialArrow>();
      return arrow && arrow->HasTarget() && arrow->arrow && arrow->arrow->ActiveInHierarchy();
    })) << step.Id
        << ": no arrow points at " << step.ArrowTarget.value_or("<nothing>");
    Platform::Node* marker = Marker(step.ArrowTarget.value_or(""));
    ASSERT_NE(marker, nullptr) << step.Id << ": nothing shown is marked " << step.ArrowTarget.value_or("");
    app->Step(2);
    Platform::Rect target = marker->Find<Platform::UiRect>()->ScreenRect();
    Platform::Vec2 tip = arrow->arrow->Find<Platform::UiRect>()->ScreenRect().Center();
    EXPECT_TRUE(target.Contains(tip)) << step.Id << ": the arrow stands at " << tip.X << "," << tip.Y
                                      << ", off its target " << target.X << "," << target.Y << " " << target.Width
                                      << "x" << target.Height;
  }

  // Shows the step, keeps its picture, and does what it asks by a tap: on its popup's button, or on the control
  // its arrow points at. The step must end.
  void PlayStep(const Common::TutorialStep& step) {
    SeeStep(step);
    if (HasFatalFailure()) return;
    app->Step(40);
    if (shots) Shot(step.Id);
    Platform::Node* control = nullptr;
    if (step.EndEvent)
      control = Marker(step.ArrowTarget.value_or(""));
    else if (auto* popup = Open<TutorialMessagePopup>())
      control = popup->button.Get();
    ASSERT_NE(control, nullptr) << step.Id << ": nothing to tap";
    ASSERT_TRUE(TapReachable(*control)) << step.Id << ": " << control->Path() << " is covered";
    ASSERT_TRUE(Until([&] { return CurrentStepId() != step.Id; }, 1200))
        << step.Id << " did not end after a tap on " << control->Path();
  }

  // Plays every step from `first` on, then closes the closing popup; the tutorial is over and has let go of the
  // HUD's buttons.
  void FinishFrom(const std::string& first) {
    auto steps = Steps();
    auto from = std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step->Id == first; });
    ASSERT_NE(from, steps.end()) << "no step " << first;
    for (auto step = from; step != steps.end(); ++step) {
      PlayStep(**step);
      if (HasFatalFailure()) return;
    }
    TutorialCoreLoopPopup* closing = nullptr;
    ASSERT_TRUE(Until([&] { return (closing = Open<TutorialCoreLoopPopup>()) != nullptr; }))
        << "the closing popup did not open after the last step";
    app->Step(40);
    if (shots) Shot("tutorial_road_core_loop");
    Platform::Node* close = closing->GetNode().FindChild("Panel/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(TapReachable(*close)) << "the closing popup's close button is covered";
    ASSERT_TRUE(Until([] { return Open<TutorialCoreLoopPopup>() == nullptr; }, 600)) << "the closing popup stayed";
    EXPECT_FALSE(TutorialController::Instance()->IsTutorialActive());
    EXPECT_EQ(GameController::GetPlayer()->TutorialState.value_or(std::vector<std::string>{}), StepIds())
        << "the server's reply to the last checkpoint holds every step";
    Platform::Node* shop = OverworldUI::Current()->GetNode().FindChild("Controls/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->Find<Platform::Button>()->Enabled()) << "the HUD's shop button stays off after the tutorial";
  }
};

TEST_F(TutorialRoadTest, ANewPlayerTapsThroughEveryTutorialStepToTheClosingPopup) {
  PlayTheIntro("Quillamy", false);
  if (HasFatalFailure()) return;
  auto steps = Steps();
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(steps.back()->Checkpoint) << "the last step stores the tutorial as done";
  // While the tutorial runs, a HUD button that no step permits is off.
  ASSERT_TRUE(Until([] { return CurrentStepId() != ""; }));
  Platform::Node* shop = OverworldUI::Current()->GetNode().FindChild("Controls/Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->Find<Platform::Button>()->Enabled()) << "the shop opens in the middle of the tutorial";
  FinishFrom(steps.front()->Id);
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

TEST_F(TutorialRoadTest, AGameQuitBeforeItsHeroIsMadeBeginsAgainWithTheStory) {
  shots = false;
  ASSERT_TRUE(Until([] { return Open<StorySequenceUI>() != nullptr; })) << "the intro story never opened";
  app->Step(30);
  app.reset();
  Launch(PackedContent());
  // Not a nameless hero in the town: the story, the hero's name and the tutorial battle again, then the town's
  // first step.
  PlayTheIntro("Quillamy", false);
  if (HasFatalFailure()) return;
  SeeStep(*Steps().front());
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// The hero is made, so the next game neither tells the story again nor asks for a name: it goes to the town, where
// the tutorial, which has stored no checkpoint yet, begins at its first step and can be finished.
TEST_F(TutorialRoadTest, AGameQuitInTheTutorialBattleGoesOnInTheTownAtTheFirstStep) {
  shots = false;
  JoinTheIntroBattle("Quillamy", false);
  if (HasFatalFailure()) return;
  // The enemies in view, and the game is gone in mid-battle. The room's battle runs on the server's clock, and a
  // busy machine draws few frames of it, so the quit waits for nothing more: no count of frames, no blow.
  Until([&] { return NearestEnemy() != nullptr || (Room() && Room()->IsBattleOver()); });
  ASSERT_FALSE(Room() && Room()->IsBattleOver()) << "the battle ended before the game could be quit in it";
  LaunchAgainAs("Quillamy");
  if (HasFatalFailure()) return;
  Shot("tutorial_resumed_after_battle");
  FinishFrom(Steps().front()->Id);
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// A named hero past the tutorial battle, whose game is quit at a step of the town's tutorial; or a new player's,
// quit in the dialog after the tutorial battle.
struct QuitCase {
  const char* name;
  const char* quitAt;     // the step shown when the game is quit; null: in the dialog after the tutorial battle
  const char* resumesAt;  // the step the next game shows first: the one after the last checkpoint
};
void PrintTo(const QuitCase& quit, std::ostream* out) { *out << quit.name; }

class TutorialResumeTest : public TutorialRoadTest, public ::testing::WithParamInterface<QuitCase> {
 protected:
  void BeforeLaunch() override {
    if (GetParam().quitAt) SignInBeforeLaunch("tutorial-resume-device", "Brannoc");
  }
};

TEST_P(TutorialResumeTest, AGameQuitInMidTutorialResumesAtTheLastCheckpointAndCanBeFinished) {
  const QuitCase& quit = GetParam();
  shots = false;  // the whole road takes them
  auto steps = Steps();
  if (quit.quitAt) {
    ASSERT_TRUE(Until([this] { return InPlace("town_hall"); }, 6000)) << "the town was not reached";
    for (const auto& step : steps) {
      if (step->Id == quit.quitAt) break;
      PlayStep(*step);
      if (HasFatalFailure()) return;
    }
    auto quitStep = std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step->Id == quit.quitAt; });
    ASSERT_NE(quitStep, steps.end());
    SeeStep(**quitStep);
  } else {
    // The battle is won and its dialog has begun; one line is read.
    ReachTheIntroDialog("Brannoc", false);
    if (HasFatalFailure()) return;
    app->Step(60);
    app->Tap("TapArea");
  }
  if (HasFatalFailure()) return;
  // A player's moment at the step, then the game is gone: what the server holds is what the next game finds.
  app->Step(60);
  LaunchAgainAs("Brannoc");
  if (HasFatalFailure()) return;
  auto resumed = std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step->Id == quit.resumesAt; });
  ASSERT_NE(resumed, steps.end());
  SeeStep(**resumed);
  if (HasFatalFailure()) return;
  app->Step(60);
  Shot(std::string("tutorial_resumed_") + quit.name);
  FinishFrom(quit.resumesAt);
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialResumeTest,
                         ::testing::Values(QuitCase{"InTheBattlesDialog", nullptr, "tutorial_step_welcome"},
                                           QuitCase{"AtTheWelcome", "tutorial_step_welcome", "tutorial_step_welcome"},
                                           QuitCase{"AtTheGear", "tutorial_step_gear", "tutorial_step_gear"},
                                           QuitCase{"InTheBag", "tutorial_step_cards", "tutorial_step_gear"},
                                           QuitCase{"AtTheArena", "tutorial_step_arena", "tutorial_step_arena"},
                                           QuitCase{"OnTheMap", "tutorial_step_adventure", "tutorial_step_arena"}),
                         [](const ::testing::TestParamInfo<QuitCase>& quit) { return std::string(quit.param.name); });

}  // namespace
}  // namespace Orrindel::Client::Testing
