/*
 * Edits a UTF-8 string around a caret counted in code points, turning it into a byte offset just
 * before each insertion or erasure. SetText and a multi-line Enter go through Type, so one filter
 * and one limit hold for all entered text. The caret stays between zero and the text's length.
 */
#include "platform/text/text_editing.h"

#include <algorithm>

#include "base/text.h"

namespace Orrindel::Platform {

size_t TextEditing::Length() const { return CountCodePoints(text); }

size_t TextEditing::ByteOffset(size_t characters) const { return Utf8Prefix(text, characters).size(); }

void TextEditing::SetText(std::string_view value) {
  text.clear();
  caret = 0;
  Type(value);
  if (MultiLine) return;
  caret = Length();
}

void TextEditing::SetCaret(size_t characters) { caret = std::min(characters, Length()); }

TextEditing::Result TextEditing::Type(std::string_view typed) {
  std::string accepted;
  size_t length = Length();
  for (char32_t c : DecodeUtf8(typed)) {
    bool lineBreak = c == U'\n';
    if ((c < 0x20 && !lineBreak) || c == 0x7F || (lineBreak && !MultiLine)) continue;
    // Text over the limit is cut, not refused: with a limit of 5 and "abc" present, typing "defg"
    // inserts "de" and drops the rest.
    if (CharacterLimit > 0 && length >= CharacterLimit) break;
    AppendUtf8(accepted, c);
    ++length;
  }
  if (accepted.empty()) return Result::Ignored;
  text.insert(ByteOffset(caret), accepted);
  caret += CountCodePoints(accepted);
  return Result::Edited;
}

TextEditing::Result TextEditing::Press(EditKey key) {
  size_t length = Length();
  switch (key) {
    case EditKey::Backspace: {
      if (caret == 0) return Result::Ignored;
      // A character may take several bytes: in "aé" with the caret at 2, this erases bytes 1 to 3.
      size_t from = ByteOffset(caret - 1), to = ByteOffset(caret);
      text.erase(from, to - from);
      --caret;
      return Result::Edited;
    }
    case EditKey::Delete: {
      if (caret >= length) return Result::Ignored;
      size_t from = ByteOffset(caret), to = ByteOffset(caret + 1);
      text.erase(from, to - from);
      return Result::Edited;
    }
    case EditKey::Left:
      if (caret == 0) return Result::Ignored;
      --caret;
      return Result::Moved;
    case EditKey::Right:
      if (caret >= length) return Result::Ignored;
      ++caret;
      return Result::Moved;
    // Home and End report Moved even when the caret is already there, unlike Left and Right at the
    // ends.
    case EditKey::Home: caret = 0; return Result::Moved;
    case EditKey::End: caret = length; return Result::Moved;
    case EditKey::Enter:
      if (MultiLine) return Type("\n");
      return Result::Submitted;
    case EditKey::Escape: return Result::Cancelled;
  }
  return Result::Ignored;
}

}  // namespace Orrindel::Platform
