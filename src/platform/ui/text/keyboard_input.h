// Turns the frame's typing and editing keys into text editing: for the on-screen keyboard, and for the text
// field that has the focus.
#pragma once

#include "platform/input/input.h"
#include "platform/text/text_editing.h"

namespace Orrindel::Platform {

// Feeds the frame's typed text and editing keys to `edit`; calls `onResult` for each change.
template <class OnResult>
void FeedTyping(const Input& input, TextEditing& edit, OnResult&& onResult) {
  if (!input.TypedText().empty()) onResult(edit.Type(input.TypedText()));
  static constexpr std::pair<SDL_Keycode, EditKey> kKeys[] = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
      {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape}};
  for (const auto& [code, key] : kKeys)
    if (input.KeyPressed(code)) onResult(edit.Press(key));
}

// Gives what was typed this frame to the text field that has the focus, else to the open on-screen keyboard.
// The frame loop calls it once a frame, after reading the device's events.
void FeedTextInput(const Input& input);

}  // namespace Orrindel::Platform
