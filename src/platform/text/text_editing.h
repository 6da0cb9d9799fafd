// The text being edited in a field or the on-screen keyboard: UTF-8 text with a caret, edited by typed text and
// editing keys, with an optional length limit in characters and single-line or multi-line entry. No scene: the
// text field and the keyboard own one and feed it what the device typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Orrindel::Platform {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

class TextEditing {
 public:
  enum class Result { Edited, Moved, Submitted, Cancelled, Ignored };

  const std::string& Text() const { return text; }
  // Replaces the text and puts the caret at its end; the limit applies.
  void SetText(std::string_view value);
  size_t Caret() const { return caret; }  // in characters
  void SetCaret(size_t characters);

  size_t CharacterLimit = 0;  // 0: none
  bool MultiLine = false;     // Enter makes a line break instead of submitting

  // Inserts typed text at the caret; control characters are dropped (a line break too, unless multi-line).
  Result Type(std::string_view typed);
  Result Press(EditKey key);

 private:
  size_t ByteOffset(size_t characters) const;
  size_t Length() const;

  std::string text;
  size_t caret = 0;
};

}  // namespace Orrindel::Platform
