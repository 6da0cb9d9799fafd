/*
 * Types through the test app or with raw SDL events and checks where the text lands. A tap gives a
 * field the focus, and a press on another field or Enter takes it away; with no field focused, an
 * open screen keyboard takes the typing and a strip at the bottom shows it. The fixture builds two
 * fields so that the focus has somewhere to move.
 */
#include "platform/ui/text/text_field.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/scene/component_types.h"
#include "platform/scene/scene.h"
#include "platform/text/screen_keyboard.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text/keyboard_strip.h"
#include "platform/ui/text/screen_text.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

struct FieldFixture : ::testing::Test {
  FieldFixture() {
    Node& canvas = app.GetScene().CreateNode("Canvas");
    canvas.SetLayer(Layers::kUi);
    canvas.AddComponent<Canvas>();
    // Each field is 80 high and their centres are 200 apart, so a tap on one cannot land on the
    // other.
    field = &MakeField(canvas, "NameField", {0, 100});
    other = &MakeField(canvas, "OtherField", {0, -100});
    app.Step();
  }

  TextField& MakeField(Node& parent, const std::string& name, Vec2 at) {
    Node& node = app.GetScene().CreateNode(name, &parent);
    node.SetLayer(Layers::kUi);
    node.AddComponent<UiRect>().Size = {400, 80};
    node.Find<UiRect>()->Offset = at;
    node.AddComponent<Image>();
    Node& text = app.GetScene().CreateNode("Text", &node);
    text.SetLayer(Layers::kUi);
    text.AddComponent<UiRect>().Stretch();
    auto& label = text.AddComponent<Label>();
    label.Colour = Color::Black();
    label.FontSize = 40;
    label.VerticalAlign = TextVerticalAlign::Middle;
    auto& f = node.AddComponent<TextField>();
    f.TextLabel = HandleOf(&label);
    return f;
  }

  Testing::TestApp app;
  TextField* field = nullptr;
  TextField* other = nullptr;
};

TEST_F(FieldFixture, TypingThroughTheDeviceEditsTheFocusedFieldAndEnterEndsIt) {
  std::vector<std::string> changes, ends;
  field->ValueChanged.Add(Delegate<const std::string&>::Of(this, [&](const std::string& t) { changes.push_back(t); }));
  field->EditEnded.Add(Delegate<const std::string&>::Of(this, [&](const std::string& t) { ends.push_back(t); }));
  app.Tap("NameField");
  EXPECT_TRUE(field->Focused());
  app.Type("<b>Åsa</b>");
  app.PressKey(SDLK_BACKSPACE);
  app.Step();
  EXPECT_EQ(field->Text(), "<b>Åsa</b");
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), "<b>Åsa</b");
  // The label shows the typed text as it is, never as markup.
  EXPECT_EQ(field->TextLabel->ShownText().find("<b>Åsa"), 0u);
  app.SaveScreenshot("text_field_typing");
  app.PressKey(SDLK_RETURN);
  app.Step();
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(ends, std::vector<std::string>{"<b>Åsa</b"});
  // With the focus gone the label's text is compared whole; while the field was being edited only
  // its beginning was.
  EXPECT_EQ(field->TextLabel->ShownText(), "<b>Åsa</b");
}

TEST_F(FieldFixture, APressElsewhereMovesTheFocusAndTypingGoesThere) {
  app.Tap("NameField");
  app.Type("one");
  app.Tap("OtherField");
  EXPECT_FALSE(field->Focused());
  EXPECT_TRUE(other->Focused());
  app.Type("two");
  app.Step();
  EXPECT_EQ(field->Text(), "one");
  EXPECT_EQ(other->Text(), "two");
  field->SetText("set from code");
  EXPECT_EQ(field->TextLabel->ShownText(), "set from code");
}

// A slow frame may carry several keystrokes: each counts, in the order typed, and a held key counts per repeat.
TEST_F(FieldFixture, AFramesKeystrokesAreTakenInOrderAndEachRepeatCounts) {
  app.Tap("NameField");
  auto text = [](const char* typed) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", typed);
    SDL_PushEvent(&event);
  };
  auto key = [](SDL_Keycode code, bool repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
  };
  // Everything is queued before one Step: abc loses two letters, x gives ax, two steps left put
  // the caret before the a, and y makes yax. Taking all the text first and the keys after it would
  // give abc.
  text("abc");
  key(SDLK_BACKSPACE, false);
  key(SDLK_BACKSPACE, true);
  text("x");
  key(SDLK_LEFT, false);
  key(SDLK_LEFT, false);
  text("y");
  app.Step();
  EXPECT_EQ(field->Text(), "yax");
}

TEST_F(FieldFixture, WithNoFieldFocusedTheScreenKeyboardTakesTheTyping) {
  auto keyboard = ScreenKeyboard::Open("", {});
  app.Type("  hello ");
  app.PressKey(SDLK_RETURN);
  app.Step();
  EXPECT_TRUE(keyboard->Done());
  // Spaces at both ends are kept, and the field without the focus gets none of the typing.
  EXPECT_EQ(keyboard->Text(), "  hello ");
  EXPECT_EQ(field->Text(), "");
}

TEST_F(FieldFixture, AnOpenKeyboardShowsWhatIsTypedInAStripAlongTheBottomUnlessAFieldHasTheFocus) {
  auto strips = [this] {
    ShowKeyboardStrip(app.GetScene());
    // The requests are copied between asking for the strip and the frame that draws it, since
    // Pending is empty afterwards.
    std::vector<ScreenText::Request> shown = app.GetScene().FindAll<ScreenText>().front()->Pending();
    app.Step();  // drawn and forgotten
    return shown;
  };
  // The strips helper reads the first layer of the scene, so one has to exist; the Step below uses
  // up this empty request so that it is not counted.
  ScreenText::Show(app.GetScene(), {});  // the layer, made on first use
  app.Step();
  EXPECT_TRUE(strips().empty()) << "no keyboard, no strip";

  auto keyboard = ScreenKeyboard::Open("", {});
  app.Type("a <b>");
  app.PressKey(SDLK_LEFT);
  app.Step();
  app.SaveScreenshot("keyboard_strip");
  std::vector<ScreenText::Request> shown = strips();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(shown[0].Backdrop) << "a backdrop first, under the text";
  EXPECT_EQ(shown[0].Area.Y + shown[0].Area.Height, 720) << "along the bottom of the screen";
  // The arrow key moved the caret between the b and the closing bracket. The halves are escaped
  // one by one, so the typed tag stays text and the caret stands between them.
  EXPECT_EQ(shown[1].Markup, Markup::Escape("a <b") + "|" + Markup::Escape(">"))
      << "the typing, as typed, and its caret";

  field->Focus();
  EXPECT_TRUE(strips().empty()) << "a focused field shows its own text";
  // The keyboard stayed open behind the focused field; ending the edit lets the Return below reach
  // it and finish it.
  field->EndEdit();
  app.PressKey(SDLK_RETURN);
  app.Step();
  ASSERT_TRUE(keyboard->Done());
  EXPECT_TRUE(strips().empty()) << "the strip goes with the keyboard";
}

}  // namespace
}  // namespace Orrindel::Platform
