// A phone shows the on-screen keyboard with the text being typed above its keys; a desktop types blind into it.
// While a keyboard is open and no text field has the focus, a strip along the bottom of the screen shows what has
// been typed, with its caret, and the two keys that end it. The frame loop calls it once a frame.
#pragma once

namespace Orrindel::Platform {

class Scene;

void ShowKeyboardStrip(Scene& scene);

}  // namespace Orrindel::Platform
