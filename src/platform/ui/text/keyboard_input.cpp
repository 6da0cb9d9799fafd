#include "platform/ui/text/keyboard_input.h"

#include "platform/text/screen_keyboard.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Platform {

void FeedTextInput(const Input& input) {
  if (TextField* field = TextField::WithFocus()) return field->TakeInput(input);
  if (!ScreenKeyboard::Current()) return;
  if (!input.TypedText().empty()) ScreenKeyboard::TypeText(input.TypedText());
  static constexpr std::pair<SDL_Keycode, EditKey> kKeys[] = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
      {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape}};
  for (const auto& [code, key] : kKeys)
    if (input.KeyPressed(code)) ScreenKeyboard::PressKey(key);
}

}  // namespace Orrindel::Platform
