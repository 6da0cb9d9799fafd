/*
 * Builds the strip afresh on each call from the open keyboard's text and caret, and queues it as
 * three ScreenText requests. The backdrop goes first because requests are drawn in the order they
 * were queued.
 */
#include "platform/ui/text/keyboard_strip.h"

#include <string>

#include "base/text.h"
#include "platform/graphics/screen.h"
#include "platform/text/markup.h"
#include "platform/text/screen_keyboard.h"
#include "platform/ui/text/screen_text.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Platform {

void ShowKeyboardStrip(Scene& scene) {
  std::shared_ptr<ScreenKeyboard> keyboard = ScreenKeyboard::Current();
  if (!keyboard || TextField::WithFocus()) return;
  double width = Screen::Width(), height = Screen::Height();
  // Sizes follow the screen's height: at 1000 pixels the strip is 100 high from y 900, with
  // margins of 30 and text of 45.
  double stripHeight = height * 0.1, margin = height * 0.03;
  auto fontSize = static_cast<float>(height * 0.045);
  Rect strip{0, height - stripHeight, width, stripHeight};
  Rect inside{margin, strip.Y, width - 2 * margin, stripHeight};

  // The backdrop spans the whole strip; the typing and the keys keep their margins inside it.
  ScreenText::Request backdrop{strip, "", fontSize};
  backdrop.Backdrop = Color{0.08f, 0.06f, 0.05f, 0.92f};
  ScreenText::Show(scene, std::move(backdrop));

  std::string before = Utf8Prefix(keyboard->Text(), keyboard->Caret());
  // Both size and substr count bytes, so the second half starts exactly where the first ends, even
  // after multibyte characters.
  std::string after = keyboard->Text().substr(before.size());
  auto line = [&](std::string markup, float size, TextAlign align) {
    ScreenText::Request request{inside, std::move(markup), size, align, TextVerticalAlign::Middle};
    request.Outline.reset();
    ScreenText::Show(scene, std::move(request));
  };
  // Each half is escaped, so typed tags show as plain characters; "ab" and "c" show as ab|c.
  line(Markup::Escape(before) + "|" + Markup::Escape(after), fontSize, TextAlign::Left);
  line("<color=#ffffff99>Enter \u2713    Esc \u2715</color>", fontSize * 0.8f, TextAlign::Right);
}

}  // namespace Orrindel::Platform
