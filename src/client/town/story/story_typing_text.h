// The typewriter effect of the story and dialog texts: a label on the same node whose visible characters grow
// with time. Stands in for the framework's typing widget until that one is on the shared widgets shelf; the
// story popups use only Text, SetText, DoneTyping and QuickType.
#pragma once

#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class StoryTypingText : public Platform::Component {
 public:
  double charactersPerSecond = 30;

  static constexpr auto Fields() {
    return std::tuple{Field{"charactersPerSecond", &StoryTypingText::charactersPerSecond}};
  }

  std::string Text() const;
  // Replaces the text and types it again from its first character.
  void SetText(const std::string& value);
  void Restart();
  bool DoneTyping() const;
  void QuickType();

 protected:
  void OnEnabled() override { Restart(); }
  void OnFrame() override;

 private:
  Platform::Label* GetLabel() const;
  double totalTime = 0;
};

}  // namespace Orrindel::Client
