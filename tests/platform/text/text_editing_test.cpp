/*
 * Drives the text editor key by key, then the screen keyboard that is polled for its outcome. The
 * editor counts in characters and reports whether a key edited, submitted or did nothing. Keyboard
 * input goes through static calls to whichever keyboard is current.
 */
#include "platform/text/text_editing.h"

#include <gtest/gtest.h>

#include "platform/text/screen_keyboard.h"

namespace Orrindel::Platform {
namespace {

TEST(TextEditingTest, EditsAtTheCaretByCharacterNotByte) {
  TextEditing edit;
  edit.SetText("Åsa");
  // Three characters, although the text has four bytes.
  EXPECT_EQ(edit.Caret(), 3u);
  edit.Press(EditKey::Left);
  edit.Press(EditKey::Left);
  EXPECT_EQ(edit.Press(EditKey::Backspace), TextEditing::Result::Edited);  // removes the whole "Å"
  EXPECT_EQ(edit.Text(), "sa");
  edit.Type("勇");
  EXPECT_EQ(edit.Text(), "勇sa");
  edit.Press(EditKey::End);
  EXPECT_EQ(edit.Press(EditKey::Delete), TextEditing::Result::Ignored);
  edit.Press(EditKey::Home);
  EXPECT_EQ(edit.Press(EditKey::Backspace), TextEditing::Result::Ignored);
  edit.Press(EditKey::Delete);
  EXPECT_EQ(edit.Text(), "sa");
}

TEST(TextEditingTest, LimitsControlCharactersAndLines) {
  TextEditing edit;
  edit.CharacterLimit = 5;
  edit.Type("ab\tc\x01\nd");
  // The tab, the control character and the line break are dropped and use up none of the limit,
  // which leaves room for one more letter.
  EXPECT_EQ(edit.Text(), "abcd");
  edit.Type("efgh");
  EXPECT_EQ(edit.Text(), "abcde");
  EXPECT_EQ(edit.Type("x"), TextEditing::Result::Ignored);
  EXPECT_EQ(edit.Press(EditKey::Enter), TextEditing::Result::Submitted);
  TextEditing lines;
  lines.MultiLine = true;
  lines.Type("a");
  // With several lines allowed, Enter adds a line break instead of submitting.
  EXPECT_EQ(lines.Press(EditKey::Enter), TextEditing::Result::Edited);
  lines.Type("b");
  EXPECT_EQ(lines.Text(), "a\nb");
}

TEST(ScreenKeyboardTest, IsPolledUntilDoneOrCancelled) {
  auto keyboard = ScreenKeyboard::Open("", {});
  EXPECT_EQ(ScreenKeyboard::Current(), keyboard);
  ScreenKeyboard::TypeText("  hello ");
  EXPECT_EQ(keyboard->GetStatus(), ScreenKeyboard::Status::Visible);
  ScreenKeyboard::PressKey(EditKey::Enter);
  EXPECT_TRUE(keyboard->Done());
  EXPECT_EQ(keyboard->Text(), "  hello ");
  EXPECT_FALSE(ScreenKeyboard::Current());
  ScreenKeyboard::TypeText("lost");  // nobody is listening
  EXPECT_EQ(keyboard->Text(), "  hello ");

  auto first = ScreenKeyboard::Open("draft", {});
  auto second = ScreenKeyboard::Open("", {});
  // Opening a second keyboard cancels the first, which keeps its text; the Escape below reaches
  // only the second.
  EXPECT_TRUE(first->Cancelled());
  ScreenKeyboard::PressKey(EditKey::Escape);
  EXPECT_TRUE(second->Cancelled());
  EXPECT_EQ(first->Text(), "draft");
}

}  // namespace
}  // namespace Orrindel::Platform
