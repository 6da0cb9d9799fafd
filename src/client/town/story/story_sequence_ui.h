// The intro story a new player sees once at start-up: twelve illustrated frames, each with a line typed out
// letter by letter, advanced by taps. Start-up opens it and goes on when its promise resolves, as it closes
// after the last frame.
#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/promise.h"
#include "client/framework/ui/ui_popup.h"
#include "client/framework/widgets/typing_text.h"

namespace Orrindel::Client {

class StorySequenceUI : public UIPopup {
 public:
  static constexpr const char* Template = "ui/story/intro_sequence";
  static constexpr double TapHintDelaySeconds = 3;
  static constexpr std::array<std::string_view, 12> FrameStrings = {
      "Velmorrow was once a beautiful land under the rule of king Ruvi",
      "He was a wise and just king beloved by all.",
      "Then one day he was suddenly snatched from his throne...",
      "and carried off by the dark dragon Dezadev.",
      "The dragon cast a dark shadow over the land.",
      "The once thriving kingdom of Velmorrow...",
      "was plunged into an era of chaos.",
      "Fire and rage gripped the people of Velmorrow, turning them against each other.",
      "The land was torn to pieces.",
      "But there is still hope.",
      "Will you rise to the challenge?",
      "Will you rise as a hero and take back Velmorrow?"};

  std::vector<Platform::Handle<Platform::Node>> frames;  // one picture a frame, no more than the texts
  Platform::Handle<TypingText> label;
  Platform::Handle<Platform::Node> tapAnimation;

  static constexpr auto Fields() {
    using T = StorySequenceUI;
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"frames", &T::frames}, Field{"label", &T::label},
                                                        Field{"tapAnimation", &T::tapAnimation}});
  }

  // Starts the story; the promise resolves when it closes.
  ::Orrindel::Promise<void> Init();
  void OnPress();
  int CurrentFrame() const { return currentFrame; }

 protected:
  void OnFrame() override;

 private:
  void Advance();

  double tapCooldown = TapHintDelaySeconds;
  int currentFrame = -1;
};

}  // namespace Orrindel::Client
