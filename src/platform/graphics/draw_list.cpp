/*
 * Gathers textured quads into items and sorts the items for drawing. An item stores just the start
 * and count of its run in the shared quad array, so Sort moves items and leaves quads in place.
 * The current clip and alpha scale are copied into each quad as it is added.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Orrindel::Platform {
namespace {

// Clamps before rounding, so 0.5 gives 128 and 1.2 gives 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

void DrawList::BeginItem(double depth, double order) {
  items.push_back({depth, order, quads.size(), 0});
  // A clip ends with its item, while the alpha scale carries over until it is set again or
  // cleared.
  clip.reset();
}

void DrawList::AddQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       const Color& colour) {
  if (items.empty()) BeginItem(0, 0);
  Quad quad{&texture, {}, clip};
  uint8_t r = Byte(colour.R), g = Byte(colour.G), b = Byte(colour.B), a = Byte(colour.A * alphaScale);
  for (size_t i = 0; i < 4; ++i) {
    double v = texture.FlipV() ? 1 - uvs[i].Y : uvs[i].Y;
    quad.Corners[i] = {float(corners[i].X), float(corners[i].Y), float(uvs[i].X), float(v), r, g, b, a};
  }
  quads.push_back(quad);
  ++items.back().Count;
}

void DrawList::Sort() {
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.Depth != b.Depth) return a.Depth > b.Depth;
    return a.Order < b.Order;
  });
}

void DrawList::Clear() {
  items.clear();
  quads.clear();
  clip.reset();
  alphaScale = 1;
}

}  // namespace Orrindel::Platform
