// Turns the frame's typing and editing keys into text editing: for the on-screen keyboard, and for the text
// field that has the focus.
#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/text/text_editing.h"

namespace Orrindel::Platform {

// The editing key that a device key stands for, if any.
std::optional<EditKey> EditKeyOf(SDL_Keycode code);

// Feeds the frame's typing to `edit`, text and editing keys in the order they came; calls `onResult` for each.
template <class OnResult>
void FeedTyping(const Input& input, TextEditing& edit, OnResult&& onResult) {
  for (const Input::Keystroke& stroke : input.Typing()) {
    if (!stroke.Text.empty())
      onResult(edit.Type(stroke.Text));
    else if (std::optional<EditKey> key = EditKeyOf(stroke.Key))
      onResult(edit.Press(*key));
  }
}

// Gives what was typed this frame to the text field that has the focus, else to the open on-screen keyboard.
// The frame loop calls it once a frame, after reading the device's events.
void FeedTextInput(const Input& input);

}  // namespace Orrindel::Platform
