// The device's keyboard as a screen asks for it: opened with a starting text, then polled each frame until the
// player is done (Enter) or cancels (Escape, or another keyboard opening). One is open at a time; the input
// layer hands the typing of the frame to the open one. On a desktop the physical keyboard types into it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text_editing.h"

namespace Orrindel::Platform {

enum class KeyboardKind { Default, Email, Number };

class ScreenKeyboard {
 public:
  enum class Status { Visible, Done, Cancelled };

  struct Options {
    KeyboardKind Kind = KeyboardKind::Default;
    bool Autocorrect = true;  // a desktop has none; kept for the devices that do
    bool MultiLine = false;
    size_t CharacterLimit = 0;
  };

  // Opens a keyboard, cancelling the one open before.
  static std::shared_ptr<ScreenKeyboard> Open(std::string_view text, const Options& options);
  // The open keyboard, or null.
  static std::shared_ptr<ScreenKeyboard> Current();

  const std::string& Text() const { return editing.Text(); }
  size_t Caret() const { return editing.Caret(); }  // in characters
  Status GetStatus() const { return status; }
  bool Done() const { return status == Status::Done; }
  bool Cancelled() const { return status == Status::Cancelled; }
  const Options& GetOptions() const { return options; }
  void Close() { Finish(Status::Cancelled); }

  // What the input layer feeds to the open keyboard.
  static void TypeText(std::string_view typed);
  static void PressKey(EditKey key);

 private:
  explicit ScreenKeyboard(const Options& options) : options(options) {}
  void Finish(Status value);

  Options options;
  TextEditing editing;
  Status status = Status::Visible;
};

}  // namespace Orrindel::Platform
