// The typewriter effect of story and dialog texts: the label on the same node shows its text a character at a
// time, at a rate set in the template. Markup counts toward the length, as the label's limit does.
#pragma once

#include <string>
#include <tuple>

#include "base/fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class TypingText : public Platform::Component {
 public:
  float charactersPerSecond = 30;

  static constexpr auto Fields() { return std::tuple{Field{"charactersPerSecond", &TypingText::charactersPerSecond}}; }

  std::string Text();
  // A new text types from the start.
  void SetText(std::string value);
  void Restart();
  bool DoneTyping();
  // Shows the whole text now.
  void QuickType();

 protected:
  void OnEnabled() override { Restart(); }
  void OnFrame() override;

 private:
  Platform::Label* GetLabel();
  int TextLength();

  Platform::Handle<Platform::Label> text;
  float totalTime = 0;  // seconds typed
};

}  // namespace Orrindel::Client
