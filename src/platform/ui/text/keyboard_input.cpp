/*
 * Routes the frame's keystrokes to a single receiver, so that the same typing never lands in both
 * a focused field and the on-screen keyboard; with neither, it is dropped.
 */
#include "platform/ui/text/keyboard_input.h"

#include "platform/text/screen_keyboard.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Platform {

std::optional<EditKey> EditKeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_ESCAPE: return EditKey::Escape;
    // Other keys have no editing meaning, and FeedTextInput skips them.
    default: return std::nullopt;
  }
}

void FeedTextInput(const Input& input) {
  if (TextField* field = TextField::WithFocus()) return field->TakeInput(input);
  if (!ScreenKeyboard::Current()) return;
  for (const Input::Keystroke& stroke : input.Typing()) {
    // Text wins: a stroke's key is looked at only when it brought no text.
    if (!stroke.Text.empty())
      ScreenKeyboard::TypeText(stroke.Text);
    else if (std::optional<EditKey> key = EditKeyOf(stroke.Key))
      ScreenKeyboard::PressKey(*key);
  }
}

}  // namespace Orrindel::Platform
