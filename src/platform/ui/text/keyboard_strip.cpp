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
  double stripHeight = height * 0.1, margin = height * 0.03;
  auto fontSize = static_cast<float>(height * 0.045);
  Rect strip{0, height - stripHeight, width, stripHeight};
  Rect inside{margin, strip.Y, width - 2 * margin, stripHeight};

  std::string before = Utf8Prefix(keyboard->Text(), keyboard->Caret());
  std::string after = keyboard->Text().substr(before.size());
  ScreenText::Request typed{inside, Markup::Escape(before) + "|" + Markup::Escape(after), fontSize};
  typed.VerticalAlign = TextVerticalAlign::Middle;
  typed.Backdrop = Color{0.08f, 0.06f, 0.05f, 0.92f};
  typed.Outline.reset();
  ScreenText::Request keys{inside, "<color=#ffffff99>Enter \u2713    Esc \u2715</color>", fontSize * 0.8f};
  keys.Align = TextAlign::Right;
  keys.VerticalAlign = TextVerticalAlign::Middle;
  keys.Outline.reset();
  // The backdrop spans the whole strip; the text keeps its margins inside it.
  ScreenText::Request backdrop{strip, "", fontSize};
  backdrop.Backdrop = typed.Backdrop;
  typed.Backdrop.reset();
  ScreenText::Show(scene, std::move(backdrop));
  ScreenText::Show(scene, std::move(typed));
  ScreenText::Show(scene, std::move(keys));
}

}  // namespace Orrindel::Platform
