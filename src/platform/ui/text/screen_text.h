// Text drawn straight onto the screen for one frame, above every canvas: the developer read-outs (frame rate,
// request times, ping) and the desktop's strip for the on-screen keyboard. Whoever shows one calls Show every frame it
// should be seen, as a GUI pass does; what was shown is drawn once and forgotten. The scene owns the one layer, made on
// first use.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/renderer.h"
#include "platform/scene/component.h"
#include "platform/text/text_layout.h"

namespace Orrindel::Platform {

class Scene;

class ScreenText : public Component, public ScreenLayer {
 public:
  struct Request {
    Rect Area;  // screen pixels; x from the left, y from the top down, as a GUI pass measures
    std::string Markup;
    float FontSize = 16;
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    Color Colour = Color::White();
    std::optional<Color> Outline = Color{0, 0, 0, 0.85f};  // so that it reads over any picture
    std::optional<Color> Backdrop;                         // a rectangle filled under the text, the area's size
  };

  // Shows `request` in the next drawing of `scene`.
  static void Show(Scene& scene, Request request);

  int LayerOrder() const override { return INT_MAX; }
  void DrawLayer(DrawList& list) override;
  const std::vector<Request>& Pending() const { return pending; }

 private:
  std::vector<Request> pending;
};

}  // namespace Orrindel::Platform
