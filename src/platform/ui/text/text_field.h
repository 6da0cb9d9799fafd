// A one-line (or multi-line) text entry: a tap gives it the focus, typing edits its text at a caret shown in its
// label, Enter submits (ends the edit) and a tap elsewhere or Escape ends it too. Its label shows the text
// escaped, so whatever the player types is never read as markup; an empty field shows its placeholder. Typing
// that the label could not show whole, even shrunk to its smallest size, is not taken.
#pragma once

#include <string>
#include <tuple>

#include "base/event.h"
#include "platform/assets/bound_action.h"
#include "platform/assets/template_fields.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"
#include "platform/text/text_editing.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Platform {

class TextField : public Component, public TapTarget {
 public:
  Handle<Label> TextLabel;    // where the text shows
  Handle<Label> Placeholder;  // shown while the text is empty; may be empty
  int CharacterLimit = 0;     // 0: none
  bool MultiLine = false;
  bool Interactable = true;
  ActionList OnValueChangedActions;  // methods taking a text get the new text
  ActionList OnEndEditActions;

  Event<const std::string&> ValueChanged;
  Event<const std::string&> EditEnded;
  Event<> EditBegun;  // on taking the focus, before any typing

  static constexpr auto Fields() {
    using T = TextField;
    return std::tuple{Field{"textLabel", &T::TextLabel},           Field{"placeholder", &T::Placeholder},
                      Field{"characterLimit", &T::CharacterLimit}, Field{"multiLine", &T::MultiLine},
                      Field{"interactable", &T::Interactable},     Field{"onValueChanged", &T::OnValueChangedActions},
                      Field{"onEndEdit", &T::OnEndEditActions}};
  }

  const std::string& Text() const { return edit.Text(); }
  // Sets the text from code; it reports a change like typing does.
  void SetText(const std::string& value);
  bool Focused() const { return focused; }
  void Focus();
  // Ends the edit, reporting it.
  void EndEdit();

  void OnTap(const Pointer& pointer) override;

  // The field being edited, or null; one at a time.
  static TextField* WithFocus();
  // The frame's typing and presses, while it has the focus.
  void TakeInput(const Input& input);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Changed();
  void Show();

  TextEditing edit;
  bool focused = false;
  double blink = 0;
};

}  // namespace Orrindel::Platform
