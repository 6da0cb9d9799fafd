/*
 * Collects text requests on a layer component in the scene, then lays out and draws them when that
 * layer is drawn. Show finds the layer or makes it; DrawLayer empties the queue, so a request
 * lasts for one drawing.
 */
#include "platform/ui/text/screen_text.h"

#include "platform/graphics/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/font_library.h"
#include "platform/text/text_material.h"
#include "platform/ui/text/label.h"
#include "platform/ui/text/text_drawing.h"

namespace Orrindel::Platform {

void ScreenText::Show(Scene& scene, Request request) {
  ScreenText* layer = nullptr;
  for (ScreenText* found : scene.FindAll<ScreenText>()) layer = found;
  if (!layer) {
    Node& node = scene.CreateNode("ScreenText");
    node.SetPersistent(true);
    layer = &node.AddComponent<ScreenText>();
  }
  layer->pending.push_back(std::move(request));
}

void ScreenText::DrawLayer(DrawList& list) {
  // The queue is taken before the live check, so requests to a layer that is not live are dropped
  // instead of piling up.
  std::vector<Request> requests = std::move(pending);
  pending.clear();
  if (!IsLive()) return;
  double height = Screen::Height();
  for (const Request& request : requests) {
    TextLayoutSettings settings;
    settings.Width = static_cast<float>(request.Area.Width);
    settings.Height = static_cast<float>(request.Area.Height);
    settings.FontSize = request.FontSize;
    settings.Wrap = true;
    settings.Align = request.Align;
    settings.VerticalAlign = request.VerticalAlign;
    settings.Color = request.Colour;
    settings.Outline = request.Outline;
    TextLayout layout =
        LayOutText(Markup::Parse(request.Markup), settings, FontLibrary::Default(), TextMaterials::Default(), {});
    // Requests measure y down from the top, the draw list up from the bottom: on a screen 1000
    // high, an area at y 900 with height 100 lands at 0.
    Rect area{request.Area.X, height - request.Area.Y - request.Area.Height, request.Area.Width, request.Area.Height};
    list.BeginItem(0, 0);
    if (request.Backdrop) {
      auto x0 = area.X, y0 = area.Y, x1 = area.X + area.Width, y1 = area.Y + area.Height;
      list.AddQuad(list.White(), {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}},
                   {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}, *request.Backdrop);
    }
    // Drawn after the backdrop so that it lies on top. No picture is passed, so faded outlined
    // text is drawn quad by quad here.
    DrawTextLayout(list, layout, Mat4::Identity(), area, Color::White(), Label::SpriteFinder);
  }
}

}  // namespace Orrindel::Platform
