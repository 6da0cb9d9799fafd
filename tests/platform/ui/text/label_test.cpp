/*
 * Draws labels through a running test app with the content folder as its resources, then checks
 * layout figures, the text shown and pixels read back from the display. The fixture supplies
 * panels placed in canvas units and labels inset within them; a test sets a label's properties,
 * runs a frame with Step and then reads the result. The fading test goes furthest, comparing three
 * frames of the same word pixel by pixel.
 */
#include "platform/ui/text/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "platform/text/markup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text/screen_text.h"
#include "platform/ui/ui_group.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

struct LabelFixture : ::testing::Test {
  LabelFixture() : app(Testing::TestApp::Options{.Resources = {ORRINDEL_CONTENT_DIR}}) {
    Label::SpriteFinder = [this](const std::string& name) { return app.GetAssets().TryLoadSprite(name); };
    canvasNode = &app.GetScene().CreateNode("Canvas");
    canvasNode->SetLayer(Layers::kUi);
    canvasNode->AddComponent<Canvas>().ReferenceSize = {1280, 720};
  }
  // The finder is a static that holds this fixture, so it is cleared before the app it reaches
  // into is destroyed; a label of a later test would otherwise call into a dead fixture.
  ~LabelFixture() override { Label::SpriteFinder = {}; }

  // Anchors and pivot in the lower left corner let the rectangle be read as plain canvas
  // coordinates: {40, 420, 1200, 260} runs from x 40 to 1240 and from y 420 to 680.
  Node& Panel(const std::string& sprite, Rect rect) {
    Node& node = app.GetScene().CreateNode(sprite, canvasNode);
    node.SetLayer(Layers::kUi);
    auto& r = node.AddComponent<UiRect>();
    r.AnchorMin = r.AnchorMax = {0, 0};
    r.Pivot = {0, 0};
    r.Offset = {rect.X, rect.Y};
    r.Size = {rect.Width, rect.Height};
    auto& image = node.AddComponent<Image>();
    image.Picture = app.GetAssets().TryLoadSprite(sprite);
    image.Mode = ImageMode::Sliced;
    return node;
  }

  // On a stretched rectangle Size is what is added to the parent's, so a negative one is a margin:
  // the default inset of 24 takes 48 off width and height, leaving 1152 by 212 on a 1200 by 260
  // panel.
  Label& AddLabel(Node& parent, const std::string& name, const std::string& text, double inset = 24) {
    Node& node = app.GetScene().CreateNode(name, &parent);
    node.SetLayer(Layers::kUi);
    auto& r = node.AddComponent<UiRect>();
    r.Stretch();
    r.Size = {-2 * inset, -2 * inset};
    auto& label = node.AddComponent<Label>();
    label.Text = text;
    return label;
  }

  Testing::TestApp app;
  Node* canvasNode = nullptr;
};

TEST_F(LabelFixture, DrawsOutlinedTitlesRunningTextSpritesAndFittedNames) {
  Node& wood = Panel("ui_panel_wood", {40, 420, 1200, 260});
  Label& title = AddLabel(wood, "Title", "VICTORY!");
  title.FontSize = 110;
  title.Material = "Display Brown Outline";
  title.Align = TextAlign::Center;
  title.VerticalAlign = TextVerticalAlign::Middle;

  Node& parchment = Panel("ui_panel_parchment", {40, 40, 700, 350});
  Label& body =
      AddLabel(parchment, "Body",
               "The servers are currently in maintenance mode. They are expected to be available "
               "<font=\"Mixed Breed Bold SDF\" material=\"Mixed Breed Bold SDF - Brown Outline\"><color=white>"
               "<b>" +
                   Markup::Escape("12/29 <3:00 PM>") +
                   "</b></color></font> your local time.\n\n"
                   "Reward: <sprite name=\"gem\"> 1,250 and <sprite name=\"gold\"> 80<size=-8>x</size>",
               48);
  body.FontSize = 30;
  body.Colour = Color{0.36f, 0.22f, 0.1f, 1};

  Node& button = Panel("ui_button_green", {780, 240, 460, 150});
  Label& name = AddLabel(button, "Name",
                         "<color=#FFCC00><material=Mixed Breed Bold SDF - Purple Outline>"
                         "Sir Reginald the Unbelievably Long-Named</material></color>",
                         18);
  name.FontSize = 60;
  // At 60 the name is too long for the 424 by 114 units inside the button, so the fit has to
  // settle on a size from 16 up to just under 60.
  name.BestFit = true;
  name.MinFontSize = 16;
  name.Align = TextAlign::Center;
  name.VerticalAlign = TextVerticalAlign::Middle;

  Node& dark = Panel("ui_panel_dark", {780, 40, 460, 170});
  Label& broken = AddLabel(dark, "Broken", "Broken <color=nope>markup <b shows as it is & typing: stops here", 20);
  broken.FontSize = 26;
  // The first 46 characters end just before the word typing, as the tags that cannot be read count
  // as ordinary characters. ShownText gives the whole text all the same.
  broken.VisibleCharacters = 46;

  app.Step(2);
  EXPECT_FALSE(title.Layout().Overflows);
  EXPECT_EQ(title.Layout().LineCount, 1);
  EXPECT_FALSE(body.Layout().Overflows);
  EXPECT_FALSE(name.Layout().Overflows);
  EXPECT_LT(name.Layout().FontSize, 60);
  EXPECT_GE(name.Layout().FontSize, 16);
  // Controls are found by what they say, without their markup; escaped text reads as it was.
  EXPECT_EQ(app.FindControl("VICTORY!"), &title.GetNode());
  EXPECT_NE(body.ShownText().find("12/29 <3:00 PM>"), std::string::npos);
  EXPECT_EQ(broken.ShownText(), "Broken <color=nope>markup <b shows as it is & typing: stops here");
  // Dimming recolours the outline of a look and keeps it.
  ASSERT_TRUE(title.OutlineColour());
  Color dimmed = *title.OutlineColour() * Color{0.7f, 0.7f, 0.7f, 1};
  title.SetOutlineColour(dimmed);
  EXPECT_EQ(title.OutlineColour(), dimmed);
  EXPECT_FALSE(broken.OutlineColour());
  app.SaveScreenshot("label_showcase");

  // Glyphs first met in a later frame reach the texture too.
  broken.Text = "Жук → Ωμέγα ÆØÅ 9876 <b>QZ</b>";
  broken.VisibleCharacters = INT_MAX;
  app.Step(1);
  app.SaveScreenshot("label_new_glyphs");
}

TEST_F(LabelFixture, CapitalsShowTheLettersAndLeaveMarkupAndTheTextAlone) {
  Node& parchment = Panel("ui_panel_parchment", {40, 40, 700, 200});
  Label& caption =
      AddLabel(parchment, "Caption", "<color=red>common</color> &amp; \xC3\xA9pique <sprite name=\"gem\"> \xC3\x9F");
  caption.FontSize = 40;
  caption.UpperCase = true;
  app.Step(1);
  EXPECT_EQ(caption.ShownText(), "COMMON & \xC3\x89PIQUE  \xE1\xBA\x9E") << "a tag or entity would show as text";
  EXPECT_EQ(caption.Text.substr(0, 17), "<color=red>common") << "the text keeps its own case";
  // Six letters, a space, the ampersand, a space, six letters, a space, the sprite, a space and
  // the sharp s make 19. The capital of the last is one character; written as SS it would make 20.
  EXPECT_EQ(caption.CharacterCount(), 19) << "one shown character for each of the text's";
  // Switching capitals off lays the text out again as written.
  caption.UpperCase = false;
  app.Step(1);
  EXPECT_EQ(caption.ShownText().substr(0, 6), "common");
}

TEST_F(LabelFixture, ScreenTextShowsForTheFrameItWasAskedFor) {
  Panel("ui_panel_parchment", {0, 0, 1280, 720});
  auto show = [this] {
    // As a developer read-out: upper left, a line per value, a size of 2% of the screen's height... doubled.
    ScreenText::Show(app.GetScene(),
                     {{0, 0, 1280, 60}, "<color=lime>60 FPS</color>\n<color=yellow>120ms Last REST Call</color>", 24});
  };
  show();
  app.Step(1);
  app.SaveScreenshot("screen_text");
  ScreenText* layer = app.GetScene().FindAll<ScreenText>().front();
  EXPECT_TRUE(layer->Pending().empty());  // drawn once and forgotten
  app.Step(1);
  show();
  // One and not two: requests do not pile up from frame to frame, so a caller asks again for each
  // frame it wants the text in.
  EXPECT_EQ(layer->Pending().size(), 1u);
}

TEST_F(LabelFixture, AFadedOutlinedTextIsTheOpaqueOneMadeTransparent) {
  Node& parchment = Panel("ui_panel_parchment", {40, 40, 1200, 640});
  Label& word = AddLabel(parchment, "Word", "CRITICAL! 88", 40);
  word.FontSize = 200;
  word.Material = "Display Dark Outline";
  word.Align = TextAlign::Center;
  word.VerticalAlign = TextVerticalAlign::Middle;
  auto& group = word.GetNode().AddComponent<UiGroup>();
  const Color fill{1, 0.85f, 0.2f, 1};
  // The fill in bytes: 0.85 times 255 is 216.75, rounded to 217, and 0.2 times 255 is 51.
  const int want[3] = {255, 217, 51};
  // The label's own colour fades it, or the group it is in does.
  for (bool byGroup : {false, true}) {
    SCOPED_TRACE(byGroup ? "faded by its group" : "faded by its colour");
    auto frameWith = [&](float alpha) {
      word.Colour = Color{fill.R, fill.G, fill.B, byGroup ? 1 : alpha};
      group.Alpha = byGroup ? alpha : 1;
      app.Step(1);
      return app.App().GetDisplay().ReadPixels();
    };
    std::vector<uint8_t> background = frameWith(0), opaque = frameWith(1), faded = frameWith(0.5f);
    ASSERT_EQ(background.size(), opaque.size());
    auto isFill = [&](size_t i) {
      for (size_t c = 0; c < 3; ++c)
        if (std::abs(opaque[i + c] - want[c]) > 3) return false;
      return true;
    };
    // Every pixel that the opaque text paints in its fill colour shows, faded, half the fill over half the
    // background, as through glass: outlines under the letters or over each other would darken it.
    int letterPixels = 0, darker = 0, worst = 0;
    for (size_t i = 0; i + 3 < opaque.size(); i += 4) {
      if (!isFill(i)) continue;
      ++letterPixels;
      int off = 0;
      // The expected value is the mean of the opaque pixel and the background: 255 over 101 gives
      // 178. A faded 170 is 8 too dark and passes, 160 is 18 too dark and counts. Starting from 0,
      // off ignores channels that came out lighter.
      for (size_t c = 0; c < 3; ++c) off = std::max(off, (opaque[i + c] + background[i + c] + 1) / 2 - faded[i + c]);
      worst = std::max(worst, off);
      darker += off > 10;
    }
    // Without a lower bound a frame with no text would pass, since no letter pixels means no dark
    // ones.
    EXPECT_GT(letterPixels, 20000) << "the letters were not drawn large enough to judge";
    EXPECT_EQ(darker, 0) << "of " << letterPixels << " letter pixels, " << darker
                         << " read darker than half the fill over the background, by up to " << worst;
    // Between the letters, where outlines overlap, the faded text is half the opaque one over the background.
    int outlinePixels = 0, unlike = 0;
    for (size_t i = 0; i + 3 < opaque.size(); i += 4) {
      // A red channel within 40 of the background is taken as outside the text, and fill pixels
      // were judged above; what is left is the outline and the edges.
      if (std::abs(opaque[i] - background[i]) < 40 || isFill(i)) continue;
      ++outlinePixels;
      for (size_t c = 0; c < 3; ++c)
        if (std::abs((opaque[i + c] + background[i + c] + 1) / 2 - faded[i + c]) > 10) {
          ++unlike;
          break;
        }
    }
    EXPECT_GT(outlinePixels, 20000);
    // Just under one in a hundred may differ: of 30000 pixels, 299 pass and 300 fail.
    EXPECT_LT(unlike, outlinePixels / 100) << unlike << " of " << outlinePixels << " other pixels of the text differ";
  }
  app.SaveScreenshot("label_faded_outline");
}

}  // namespace
}  // namespace Orrindel::Platform
