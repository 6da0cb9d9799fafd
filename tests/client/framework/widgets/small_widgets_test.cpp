/*
 * Exercises small widgets one by one on nodes built in code instead of spawned from templates, so
 * each test wires up the labels and fields its widget needs before using it. Two kinds of time are
 * in play: typing and colour pulses advance with stepped frames, 60 to the second, while the tool
 * tip reads the global clock, which its test replaces and moves by hand. The rest are checked
 * through the text, the active state or the position they leave on their nodes.
 */
#include <gtest/gtest.h>

#include "base/date_time.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/widgets/network_status_overlay.h"
#include "client/framework/widgets/notification_dot.h"
#include "client/framework/widgets/screen_overlay.h"
#include "client/framework/widgets/tool_tip.h"
#include "client/framework/widgets/typing_text.h"
#include "client/framework/widgets/ui_image_color_pulse.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "widgets/widget_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

struct SmallWidgetsTest : WidgetFixture {
  Platform::Node& UiNode(const char* name) {
    Platform::Node& node = scene.CreateNode(name, canvas);
    node.AddComponent<Platform::UiRect>();
    return node;
  }
  // The clock source is global and the tool tip test's one refers to a local variable, so it must
  // be dropped before another test asks for the time.
  void TearDown() override { ::Orrindel::Clock::SetSource({}); }
};

// Number and mark exclude each other: SetText("!") resets the value to 0, and SetValue(12) clears
// the text and brings the label's width back from 1.5 to 1. A value of 0 hides the whole dot, not
// just the label.
TEST_F(SmallWidgetsTest, ANotificationDotShowsACountOrAMarkAndHidesWithNothing) {
  Platform::Node& dot = UiNode("Dot");
  Platform::Node& labelNode = scene.CreateNode("Label", &dot);
  auto& label = labelNode.AddComponent<Platform::Label>();
  auto& badge = dot.AddComponent<NotificationDot>();
  badge.notificationLabel = Platform::HandleOf(&label);

  badge.SetValue(1234);
  EXPECT_TRUE(dot.ActiveSelf());
  EXPECT_EQ(label.Text, "1234") << "plain digits, no grouping";
  EXPECT_EQ(labelNode.LocalScale().X, 1);
  badge.SetText("!");
  EXPECT_EQ(badge.Value(), 0);
  EXPECT_EQ(label.Text, "!");
  EXPECT_EQ(labelNode.LocalScale().X, 1.5) << "a wider exclamation mark";
  badge.SetValue(12);
  EXPECT_EQ(badge.Text(), "");
  EXPECT_EQ(labelNode.LocalScale().X, 1);
  badge.SetValue(0);
  EXPECT_FALSE(dot.ActiveSelf());
  EXPECT_EQ(label.Text, "");
  badge.SetExclamation(true);
  EXPECT_TRUE(dot.ActiveSelf());
  badge.SetExclamation(false);
  EXPECT_FALSE(dot.ActiveSelf());
}

TEST_F(SmallWidgetsTest, ALockedOverlayNamesItsLevelOnTwoLines) {
  Platform::Node& cover = UiNode("Locked");
  // Starts hidden, so that the check after Init proves that Init itself shows the cover.
  cover.SetActive(false);
  auto& lock = cover.AddComponent<LockedOverlay>();
  Platform::Node& labelNode = scene.CreateNode("Label", &cover);
  // Must be set before Init, which writes the level into this label.
  lock.lockLabel = Platform::HandleOf(&labelNode.AddComponent<Platform::Label>());
  lock.Init(5);
  EXPECT_TRUE(cover.ActiveSelf());
  EXPECT_EQ(lock.lockLabel->Text, "UNLOCKS AT\nLEVEL 5");
}

TEST_F(SmallWidgetsTest, AToolTipIgnoresChangesWithinAQuarterSecondAndAPressHidesIt) {
  DateTime now = DateTime::FromParts(2026, 5, 1, 12);
  ::Orrindel::Clock::SetSource([&] { return now; });
  Platform::Node& node = UiNode("Tip");
  auto& tip = node.AddComponent<ToolTip>();
  tip.ShowToolTip(true);
  EXPECT_TRUE(tip.IsShowing);
  now = now + TimeSpan::FromSeconds(0.1);
  tip.ToggleToolTip();
  EXPECT_TRUE(tip.IsShowing) << "100 ms after the last change";
  app.Press({640, 360});  // held while the tip shows, but too soon after it opened
  EXPECT_TRUE(tip.IsShowing);
  now = now + TimeSpan::FromSeconds(0.3);
  app.Step();
  EXPECT_FALSE(tip.IsShowing);
  app.Release({640, 360});
}

TEST_F(SmallWidgetsTest, TypingTextTypesAtItsRateAndStartsAgainWithANewText) {
  Platform::Node& node = UiNode("Dialog");
  auto& label = node.AddComponent<Platform::Label>();
  label.Text = "It is dangerous to go alone, take this.";
  auto& typing = node.AddComponent<TypingText>();
  typing.charactersPerSecond = 30;
  EXPECT_EQ(label.VisibleCharacters, 0);
  // 30 frames are half a second, which at 30 characters a second gives 15 of the 39 characters;
  // one either way is allowed for frame timing.
  app.Step(30);
  EXPECT_NEAR(label.VisibleCharacters, 15, 1);
  EXPECT_FALSE(typing.DoneTyping());
  typing.SetText("<b>Hi</b>");
  EXPECT_EQ(label.VisibleCharacters, 0);
  // The text has 9 characters with its tags, so it needs 0.3 seconds or 18 frames. After 12 frames
  // about 6 are out; after 22 it is done.
  app.Step(12);
  EXPECT_LT(label.VisibleCharacters, 9) << "markup counts toward the length";
  app.Step(10);
  EXPECT_TRUE(typing.DoneTyping());
  typing.SetText("A long story");
  // Completes the text at once; no step is needed before DoneTyping is true.
  typing.QuickType();
  EXPECT_TRUE(typing.DoneTyping());
}

TEST_F(SmallWidgetsTest, AColourPulseFadesBetweenItsColoursUntilDisabled) {
  Platform::Node& node = UiNode("Glow");
  auto& image = node.AddComponent<Platform::Image>();
  // Kept inactive while the fields are set, so that the pulse starts with this duration and these
  // colours instead of its defaults.
  node.SetActive(false);
  auto& pulse = node.AddComponent<UIImageColorPulse>();
  pulse.duration = 0.5f;
  pulse.startColor = {1, 1, 1, 1};
  pulse.endColor = {1, 0, 0, 0.5f};
  node.SetActive(true);
  EXPECT_EQ(image.Colour, pulse.startColor);
  // Half a second is 30 frames; one more makes sure that the end colour is reached. The 15 frames
  // after it are half of the way back, where green has risen from 0 to about 0.5.
  app.Step(31);
  EXPECT_EQ(image.Colour, pulse.endColor);
  app.Step(15);
  EXPECT_NEAR(image.Colour.G, 0.5, 0.1) << "on its way back";
  pulse.SetEnabled(false);
  Platform::Color frozen = image.Colour;
  app.Step(90);
  EXPECT_EQ(image.Colour, frozen) << "a disabled pulse takes no further turn";
  // Starts again from the start colour, not from the frozen one, so the same 31 frames reach the
  // end colour.
  pulse.SetEnabled(true);
  EXPECT_EQ(image.Colour, pulse.startColor) << "enabled again, it starts over";
  app.Step(31);
  EXPECT_EQ(image.Colour, pulse.endColor) << "and turns again";
}

TEST_F(SmallWidgetsTest, AScreenOverlayPinsItsNodeToItsCornerInFrontOfTheWorld) {
  auto& camera = scene.CreateNode("Main Camera").AddComponent<Platform::Camera>();
  // Away from the origin, so that a node placed without regard to the camera would miss the
  // corner.
  camera.GetNode().SetPosition({100, 50, 0});
  Platform::Node& node = scene.CreateNode("Pinned");
  auto& pin = node.AddComponent<ScreenOverlay>();
  pin.horizontalAnchor = ScreenOverlay::HorizontalAnchor::Right;
  pin.verticalAnchor = ScreenOverlay::VerticalAnchor::Bottom;
  app.Step();
  Platform::Vec2 screen = camera.WorldToScreen(node.Position());
  Platform::Vec2 size = camera.TargetSize();
  EXPECT_NEAR(screen.X, size.X, 1e-6);
  // Screen heights count up from the bottom edge, so the bottom anchor lands at 0.
  EXPECT_NEAR(screen.Y, 0, 1e-6);
  EXPECT_EQ(node.Position().Z, -9);
}

TEST_F(SmallWidgetsTest, TheNetworkReadOutRemovesItselfOutsideDevelopmentBuildsAndListsTheFigures) {
  // The removal below depends on this, so a development configuration stops the test here.
  ASSERT_FALSE(ConfigurationManager::Instance().IsDevelopmentBuild());
  Platform::Node& node = UiNode("NetworkStatus");
  auto& overlay = node.AddComponent<NetworkStatusOverlay>();
  auto handle = Platform::HandleOf(&overlay);
  app.Step();
  // The overlay takes itself away during the step, which empties the handle.
  EXPECT_FALSE(handle);

  NetworkStatusFigures figures;
  figures.PingMs = 42;
  figures.LongestEventCallbackCode = 200;
  figures.LongestEventCallbackMs = 3;
  figures.ResentReliableCommands = 7;
  // The formatting is static and needs no live overlay. Figures left unset print as 0, and with
  // checksums off the last line says so instead of giving a number.
  EXPECT_EQ(NetworkStatusOverlay::FormatFigures(figures),
            "Ping: 42ms\nLongestDeltaBetweenSending: 0ms\nLongestDeltaBetweenDispatching: 0ms\n"
            "LongestEventCallback: 200=3ms\nLongestOpResponseCallback: 0=0ms\nResentReliableCommands: 7\n"
            "PacketLossByCrc: CRC Disabled\n");
  // The loss count appears once checksums are enabled.
  figures.CrcEnabled = true;
  figures.PacketLossByCrc = 2;
  EXPECT_NE(NetworkStatusOverlay::FormatFigures(figures).find("PacketLossByCrc: 2\n"), std::string::npos);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
