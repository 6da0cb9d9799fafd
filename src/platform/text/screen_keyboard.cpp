/*
 * Keeps one process-wide slot for the open keyboard and passes typing and keys to it. Open fills
 * the slot and Finish empties it; a caller that holds the shared pointer can still read the text
 * and the final status afterwards.
 */
#include "platform/text/screen_keyboard.h"

namespace Orrindel::Platform {
namespace {

std::shared_ptr<ScreenKeyboard>& OpenKeyboard() {
  static std::shared_ptr<ScreenKeyboard> open;
  return open;
}

}  // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(std::string_view text, const Options& options) {
  // The local pointer keeps the old keyboard alive while Finish clears the slot.
  if (auto previous = OpenKeyboard()) previous->Finish(Status::Cancelled);
  std::shared_ptr<ScreenKeyboard> keyboard(new ScreenKeyboard(options));
  keyboard->editing.MultiLine = options.MultiLine;
  keyboard->editing.CharacterLimit = options.CharacterLimit;
  keyboard->editing.SetText(text);
  OpenKeyboard() = keyboard;
  return keyboard;
}

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Current() { return OpenKeyboard(); }

void ScreenKeyboard::Finish(Status value) {
  // The first ending stands: Close after Done changes nothing.
  if (status != Status::Visible) return;
  status = value;
  if (OpenKeyboard().get() == this) OpenKeyboard().reset();
}

void ScreenKeyboard::TypeText(std::string_view typed) {
  if (auto keyboard = OpenKeyboard()) keyboard->editing.Type(typed);
}

void ScreenKeyboard::PressKey(EditKey key) {
  auto keyboard = OpenKeyboard();
  if (!keyboard) return;
  switch (keyboard->editing.Press(key)) {
    case TextEditing::Result::Submitted: keyboard->Finish(Status::Done); break;
    case TextEditing::Result::Cancelled: keyboard->Finish(Status::Cancelled); break;
    default: break;
  }
}

}  // namespace Orrindel::Platform
