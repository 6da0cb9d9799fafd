/*
 * Drives the UI manager through its public calls, the back key and the global bus, then checks
 * which UIs are left, in what order, and what the bus heard. The fixture records opened and closed
 * events by node name and lists the stack bottom first, so the last name in an expectation is the
 * topmost UI. Simple closes show at once in that list, but animations, taps and the removal of
 * nodes need frames, which is why some tests step the application. Listeners and hooks set on
 * shared objects are taken off again inside the test that set them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/framework/ui/input_manager.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "ui_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;

using UIManagerTest = UiFixture;

// The events pin the order of a replacement: the old Popup is closed before its successor is
// reported as opened. OtherPopup lies between the two copies and is left alone, so it ends up at
// the bottom.
TEST_F(UIManagerTest, ReplacingClosesTheOlderCopyFirstAndAppendingStacksThem) {
  auto& first = ui->SpawnPopup<TestPopup>("test/popup");
  ui->SpawnPopup<TestPopup>("test/other_popup");
  auto& second = ui->SpawnPopup<TestPopup>("test/popup", true);
  // Depending on how far the close has gone, the old popup is either destroyed or has at least
  // settled its promise.
  EXPECT_TRUE(first.IsDestroyed() || !first.Promise.IsPending());
  EXPECT_THAT(events, ElementsAre("opened Popup", "opened OtherPopup", "closed Popup", "opened Popup"));
  EXPECT_THAT(Open(), ElementsAre("OtherPopup", "Popup"));

  ui->SpawnPopup<TestPopup>("test/popup");  // no replacing: two of one template
  EXPECT_THAT(Open(), ElementsAre("OtherPopup", "Popup", "Popup"));
  Back();
  EXPECT_THAT(Open(), ElementsAre("OtherPopup", "Popup"));
  // Names can't tell the two copies apart, so the pointer proves that the third popup went and the
  // second stayed.
  EXPECT_EQ(ui->OpenUIs().back(), &second) << "the back key closes the newest";
}

TEST_F(UIManagerTest, AScreenClosesThePreviousOneUnlessKeptAndOverlaysAreNeverReplaced) {
  // Without the keep flag, the second screen closes the first although their types and templates
  // differ.
  ui->SpawnUIScreen<TestScreen>("test/screen");
  ui->SpawnUIScreen<OtherTestScreen>("test/other_screen");
  EXPECT_THAT(Open(), ElementsAre("OtherScreen"));
  ui->SpawnUIScreen<TestScreen>("test/screen", true);
  EXPECT_THAT(Open(), ElementsAre("OtherScreen", "Screen"));
  // The keep flag spares other screens but makes no duplicate: the stack still has two entries
  // after this call. The two equal overlays below do stack.
  ui->SpawnUIScreen<TestScreen>("test/screen", true);  // kept, yet equal to the open one
  EXPECT_THAT(Open(), ElementsAre("OtherScreen", "Screen"));
  ui->SpawnOverlay<TestOverlay>("test/overlay");
  ui->SpawnOverlay<TestOverlay>("test/overlay");
  EXPECT_THAT(Open(), ElementsAre("OtherScreen", "Screen", "Overlay", "Overlay"));
  EXPECT_TRUE(ui->ShouldHidePlayerInfo());
  EXPECT_TRUE(ui->ShouldHideCurrencyMeter()) << "overlays hide the meters";
  ui->DismissAll();
  EXPECT_TRUE(Open().empty());
  ui->SpawnUIScreen<TestScreen>("test/screen");
  EXPECT_FALSE(ui->ShouldHideCurrencyMeter()) << "screens keep the meters";
  EXPECT_THROW(ui->SpawnPopup<TestPopup>("test/missing"), Platform::AssetError);
  // A path that climbs out with ".." is refused with the same error as a template that does not
  // exist.
  EXPECT_THROW(ui->SpawnPopup<TestPopup>("../templates/test/popup"), Platform::AssetError);
}

// With no UI to hold the widget, the request goes out on the bus as a bool. The single `true` in
// `toggles` comes from the toggle call, and the empty `events` shows that the back key closed
// nothing.
TEST_F(UIManagerTest, WithNothingOpenTheBackKeyDoesNothingAndTheLoadingWidgetGoesToTheBus) {
  std::vector<bool> toggles;
  auto listener = Common::EventManager::HandleEventDelegate::Of(
      &toggles, [&](std::string_view, Object*, const std::any& data) { toggles.push_back(std::any_cast<bool>(data)); });
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(UIManager::ToggleLoadingWidgetEvent, listener);
  Back();
  ui->ToggleLoadingWidget(true);
  bus.RemoveListener(UIManager::ToggleLoadingWidgetEvent, listener);
  EXPECT_THAT(toggles, ElementsAre(true));
  EXPECT_TRUE(events.empty());
}

TEST_F(UIManagerTest, WhileATutorialIsActiveTheBackKeyDoesNothing) {
  ui->SpawnPopup<TestPopup>("test/popup");
  UIManager::IsTutorialActive = [] { return true; };
  Back();
  // The hook is static, so it must be emptied here or it would block the back key in later tests
  // too. The second Back shows that the same key works again.
  UIManager::IsTutorialActive = {};
  EXPECT_THAT(Open(), ElementsAre("Popup"));
  Back();
  EXPECT_TRUE(Open().empty());
}

TEST_F(UIManagerTest, UisMayOpenAndCloseOneAnotherFromInsideTheirEvents) {
  // A listener that opens a popup when the first one closes.
  int owner = 0;
  // The listener hears every close, so the flag limits it to one reopening; without it, closing
  // the new popup while the listener is attached would open yet another.
  bool reopened = false;
  auto listener =
      Common::EventManager::HandleEventDelegate::Of(&owner, [&](std::string_view, Object*, const std::any&) {
        if (!reopened) {
          reopened = true;
          ui->SpawnPopup<TestPopup>("test/other_popup");
        }
      });
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(UIManager::UIClosedEvent, listener);
  ui->SpawnPopup<TestPopup>("test/popup");
  Back();
  bus.RemoveListener(UIManager::UIClosedEvent, listener);
  EXPECT_THAT(Open(), ElementsAre("OtherPopup"));

  // A popup whose own close also closes every popup below it: DismissAll goes on from the new end.
  auto& below = ui->SpawnPopup<TestPopup>("test/popup");
  auto& top = ui->SpawnPopup<TestPopup>("test/popup");
  // The stack is now OtherPopup, `below`, `top`. Closing `top` first closes `below` through its
  // handle and then the rest, so DismissAll finds the stack shortened under it by more than one
  // entry. The loop leaves out `top` itself, whose Close would run these steps again without end.
  top.OnClose = [&, handle = Platform::HandleOf(&below)] {
    if (handle) handle->Close();
    for (ICloseableUI* open : ui->OpenUIs())
      if (open != &top) open->Close();
  };
  ui->DismissAll();
  EXPECT_TRUE(Open().empty());
  // A promise continuation that opens the next popup runs inside the close.
  auto& chained = ui->SpawnPopup<TestPopup>("test/popup");
  // The new popup is pushed while the old one is still closing. The stack must end as OtherPopup
  // alone: the close may take out just its own entry, not whatever is last by then.
  chained.Promise.Then([this] { ui->SpawnPopup<TestPopup>("test/other_popup"); });
  Back();
  EXPECT_THAT(Open(), ElementsAre("OtherPopup"));
}

// A second Close sends the closed event again but does not resolve the promise again, so listeners
// on the bus must cope with repeats while continuations need not.
TEST_F(UIManagerTest, ClosingTwiceResolvesOnceAndEnteringAPlaceClosesAllButAlerts) {
  auto& popup = ui->SpawnPopup<TestPopup>("test/popup");
  int resolved = 0;
  popup.Promise.Then([&] { ++resolved; });
  popup.Close();
  popup.Close();
  EXPECT_EQ(resolved, 1);
  EXPECT_THAT(events, ElementsAre("opened Popup", "closed Popup", "closed Popup"));

  bool ownCloseRan = false;
  auto& leaving = ui->SpawnPopup<TestPopup>("test/popup");
  leaving.OnClose = [&] { ownCloseRan = true; };
  ui->SpawnOverlay<TestOverlay>("test/overlay");
  ui->ShowAlert("Title", "Message");
  // Popup, overlay and alert are open at this point. The event removes the first two without
  // calling the overridden Close, so steps that a subclass adds there do not run on this way out.
  Common::GlobalEventManager::Instance().SendEvent(UIPopup::JoinDungeonEvent, nullptr);
  EXPECT_THAT(Open(), ElementsAre("Alert"));
  EXPECT_FALSE(ownCloseRan) << "entering a place bypasses a popup's own close";
  EXPECT_FALSE(ui->ShouldHideCurrencyMeter());
}

TEST_F(UIManagerTest, OnlyTheTopmostTitleAndCloseButtonOfTheStackShow) {
  auto& screen = ui->SpawnUIScreen<TestScreen>("test/headed_screen");
  // Lists the active header parts of a UI in a fixed order, separated by a space. A part that does
  // not exist and one that is switched off look the same: both are left out.
  auto shown = [](Platform::Component& owner) {
    std::string parts;
    for (std::string_view name : {"Ribbon", "Close"})
      if (Platform::Node* part = owner.GetNode().FindChild(name); part && part->ActiveSelf())
        parts += parts.empty() ? std::string(name) : " " + std::string(name);
    return parts;
  };
  EXPECT_EQ(shown(screen), "Ribbon Close");

  auto& plain = ui->SpawnPopup<TestPopup>("test/popup");
  EXPECT_EQ(shown(screen), "Ribbon Close") << "a popup without a header of its own leaves the screen's";
  auto& popup = ui->SpawnPopup<TestPopup>("test/headed_popup");
  EXPECT_EQ(shown(screen), "");
  EXPECT_EQ(shown(popup), "Ribbon Close");
  // Ribbon and close button are handed over separately: the overlay has no ribbon, so the popup
  // keeps its own and gives up just the button.
  auto& overlay = ui->SpawnOverlay<TestOverlay>("test/closing_overlay");
  EXPECT_EQ(shown(popup), "Ribbon") << "an overlay with only a close button takes only that";
  EXPECT_EQ(shown(overlay), "Close");

  // The parts go back to the next UI down that has them, here the popup; the screen's stay hidden
  // until the popup closes too.
  overlay.Close();
  EXPECT_EQ(shown(popup), "Ribbon Close");
  EXPECT_EQ(shown(screen), "");
  popup.Close();
  plain.Close();
  EXPECT_EQ(shown(screen), "Ribbon Close");

  // A part its own screen hid stays hidden when what covered it goes.
  screen.GetNode().FindChild("Close")->SetActive(false);
  auto& again = ui->SpawnPopup<TestPopup>("test/headed_popup");
  EXPECT_EQ(shown(screen), "");
  again.Close();
  EXPECT_EQ(shown(screen), "Ribbon");
}

// The widget belongs to the popup that was on top when it was shown. Hiding must reach that popup
// even though an alert has since covered it, or it would go on showing the widget.
TEST_F(UIManagerTest, TheLoadingWidgetIsHiddenWhereverItWasShown) {
  auto& popup = ui->SpawnPopup<TestPopup>("test/popup");
  ui->ToggleLoadingWidget(true);
  ui->ToggleLoadingWidget(true);  // a second show keeps the one widget
  EXPECT_EQ(popup.GetNode().ChildCount(), 1u);
  EXPECT_TRUE(popup.ShowsLoadingWidget());
  ui->ShowAlert("Client Error", "Something went wrong.");  // comes on top meanwhile
  ui->ToggleLoadingWidget(false);
  EXPECT_FALSE(popup.ShowsLoadingWidget());
  // ShowsLoadingWidget turns false at once, but the child node is gone after the next step.
  app.Step();
  EXPECT_EQ(popup.GetNode().ChildCount(), 0u);
}

TEST_F(UIManagerTest, APopupOnItsWayOutTakesNoTapsAndKeepsThemFromTheUiBelow) {
  // The two ways out: closed in place, and left for a new place; each plays its close for a few frames.
  for (bool byJoin : {false, true}) {
    SCOPED_TRACE(byJoin ? "left for a new place" : "closed in place");
    auto& popup = ui->SpawnPopup<TestPopup>("test/animated_popup");
    int fights = 0;
    popup.GetNode().FindDown<Platform::Button>()->Tapped.Add(Delegate<>::Of(&fights, [&] { ++fights; }));
    // Gives the opening animation time to finish, so that the first tap lands on a button that is
    // ready.
    app.Step(30);
    app.Tap("FIGHT!");
    ASSERT_EQ(fights, 1) << "an open popup's button works";
    auto node = Platform::HandleOf(&popup.GetNode());
    // Taken while the popup is still open, so that the later tap and hit test use the spot where
    // the button was.
    Platform::Vec2 fight = app.ScreenPointOf(*app.FindControl("FIGHT!"));
    if (byJoin)
      Common::GlobalEventManager::Instance().SendEvent(UIPopup::JoinDungeonEvent, nullptr);
    else
      popup.Close();
    app.TapAt(fight);
    // Guards the checks after it: were the node already gone, an unchanged count would prove
    // nothing about a closing popup.
    ASSERT_TRUE(node) << "the popup still plays its way out";
    EXPECT_EQ(fights, 1) << "a second tap on the closing popup ran its button again";
    // Ignoring the tap is not enough. The closing popup must still be what the point hits, or the
    // tap would reach the UI underneath.
    auto hit = app.App().Events().HitTest(fight);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->Target->IsDescendantOf(node.Get())) << "the tap went through to " << hit->Target->Path();
    app.Step(30);
    EXPECT_FALSE(node);
  }
}

TEST_F(UIManagerTest, ShowingAnAlertSwitchesSuspendedInputBackOn) {
  // Disabled twice, so that the alert has to undo nested calls; undoing one level would leave the
  // player facing an alert that can't be answered.
  InputManager::Instance()->DisableInput();
  InputManager::Instance()->DisableInput();
  EXPECT_TRUE(!app.App().Events().CurrentInputModule().Enabled());
  bool ok = false;
  ui->ShowAlert("Title", "Message", "OK", [&] { ok = true; }, "CANCEL", {});
  app.Step(20);
  app.Tap("OK");
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace Orrindel::Client::Testing

namespace Orrindel::Client::Testing {
namespace {

// The backdrop is spawned straight from the assets, not through the manager, so it does not join
// the stack and the widget goes to the popup. The steps give the widget time to appear before the
// picture is saved.
TEST_F(UIManagerTest, APopupShowsTheLoadingWidgetInItsContainer) {
  app.GetAssets().Spawn(scene, "test/backdrop");
  auto& popup = ui->SpawnPopup<TestPopup>("test/popup");
  ui->ToggleLoadingWidget(true);
  app.Step(20);
  ASSERT_TRUE(popup.ShowsLoadingWidget());
  app.SaveScreenshot("loading");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
