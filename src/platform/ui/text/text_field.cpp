#include "platform/ui/text/text_field.h"

#include <cmath>

#include "base/log.h"
#include "platform/scene/clock.h"
#include "platform/text/markup.h"
#include "platform/ui/text/keyboard_input.h"

namespace Orrindel::Platform {
namespace {

constexpr double kBlinkSeconds = 0.53;  // half a caret blink

// Runs bound actions; those whose method takes a text and were bound without one get `text`.
void InvokeWithText(const ActionList& actions, const std::string& text) {
  for (const BoundAction& action : actions) {
    Component* target = action.Target.Get();
    if (!target || !action.Method) continue;
    ActionArgument argument = action.Argument;
    if (action.Method->Argument == ArgumentKind::Text && std::holds_alternative<std::monostate>(argument.Value))
      argument.Value = text;
    try {
      action.Method->Call(*target, argument);
    } catch (const std::exception& error) {
      Log::Error("A text field's action {} failed: {}", action.Method->Name, error.what());
    }
  }
}

Handle<TextField>& FocusedField() {
  static Handle<TextField> focus;
  return focus;
}

}  // namespace

TextField* TextField::WithFocus() { return FocusedField().Get(); }

void TextField::OnCreated() {
  edit.MultiLine = MultiLine;
  edit.CharacterLimit = static_cast<size_t>(std::max(0, CharacterLimit));
  Show();
}

void TextField::SetText(const std::string& value) {
  if (value == edit.Text()) return;
  edit.SetText(value);
  Changed();
}

void TextField::Focus() {
  if (!Interactable || focused) return;
  if (TextField* other = WithFocus(); other && other != this) other->EndEdit();
  focused = true;
  FocusedField() = HandleOf(this);
  blink = 0;
  edit.SetCaret(SIZE_MAX);
  Show();
  EditBegun();
}

void TextField::EndEdit() {
  if (!focused) return;
  focused = false;
  if (WithFocus() == this) FocusedField() = nullptr;
  Show();
  auto self = HandleOf(this);
  std::string text = edit.Text();
  EditEnded(text);
  if (self) InvokeWithText(OnEndEditActions, text);
}

void TextField::OnTap(const Pointer&) { Focus(); }

void TextField::OnDisabled() {
  focused = false;
  if (WithFocus() == this) FocusedField() = nullptr;
  Show();
}

void TextField::OnDestroyed() {
  if (WithFocus() == this) FocusedField() = nullptr;
}

void TextField::Changed() {
  Show();
  auto self = HandleOf(this);
  std::string text = edit.Text();
  ValueChanged(text);
  if (self) InvokeWithText(OnValueChangedActions, text);
}

void TextField::Show() {
  if (Label* label = TextLabel.Get()) {
    bool caret = focused && std::fmod(blink, 2 * kBlinkSeconds) < kBlinkSeconds;
    std::string before = Utf8Prefix(edit.Text(), edit.Caret());
    std::string after = edit.Text().substr(before.size());
    // The caret is drawn in the label's colour; while it blinks off it stays as a clear mark, so the text does
    // not shift.
    label->Text = Markup::Escape(before) +
                  (caret     ? "|"
                   : focused ? "<color=#0000>|</color>"
                             : "") +
                  Markup::Escape(after);
  }
  if (Label* placeholder = Placeholder.Get()) placeholder->GetNode().SetActive(edit.Text().empty() && !focused);
}

void TextField::OnFrame() {
  if (!focused) return;
  blink += GetClock().RealDeltaTime();
  Show();
}

void TextField::TakeInput(const Input& input) {
  if (!focused || !IsLive()) return;
  // A press that lands anywhere but on this field ends the edit.
  for (const Pointer& pointer : input.Pointers()) {
    Node* pressed = pointer.Pressed.Get();
    if (pointer.Down && pressed && pressed != &GetNode() && !pressed->IsDescendantOf(&GetNode())) return EndEdit();
  }
  bool ended = false;
  auto self = HandleOf(this);
  std::string accepted = edit.Text();
  size_t acceptedCaret = edit.Caret();
  FeedTyping(input, edit, [&](TextEditing::Result result) {
    if (!self || ended) return;
    if (result == TextEditing::Result::Edited) {
      // A field shows all of its text: what would make it run out of the field, even at the label's smallest
      // size, is not taken. Deleting always is, also from a text set longer from code.
      Show();
      Label* label = TextLabel.Get();
      if (label && edit.Text().size() > accepted.size() && label->Layout().Overflows) {
        // Of a frame's typing (or a paste) the part that fits is kept, a character at a time from its end.
        while (edit.Caret() > acceptedCaret && edit.Text().size() > accepted.size() && label->Layout().Overflows) {
          edit.Press(EditKey::Backspace);
          Show();
        }
        if (edit.Text() == accepted) return;
      }
      accepted = edit.Text();
      acceptedCaret = edit.Caret();
      Changed();
    }
    if (result == TextEditing::Result::Submitted || result == TextEditing::Result::Cancelled) ended = true;
  });
  if (self && ended) EndEdit();
}

}  // namespace Orrindel::Platform
