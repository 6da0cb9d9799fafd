// What a frame draws, before it is sorted and sent to the GPU. Each drawable opens an item with its sort key
// and adds textured quads to it; glyphs, sprites, particles and UI images all end up here. Keys compare as
// doubles, so a depth bias of a millionth still orders two sprites. Quads of one item keep their order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/atlas.h"
#include "platform/graphics/texture.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

struct Vertex {
  float X, Y, U, V;
  uint8_t R, G, B, A;  // straight alpha; the shader premultiplies
};

class DrawList {
 public:
  explicit DrawList(SpriteAtlas& atlas) : atlas(atlas) {}

  // Starts an item. World drawing sorts far (larger depth) before near, then by order; UI items pass depth 0
  // and a growing order, so they draw in hierarchy order.
  void BeginItem(double depth, double order);
  // Corners counter-clockwise from the lower left, in the space of the current projection. A triangle repeats
  // its last corner. UVs have v = 0 at the top of the texture.
  void AddQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
               const Color& colour);
  // Screen-pixel clip of the quads that follow in this item; nothing for none.
  void SetClip(std::optional<Rect> screenRect) { clip = screenRect; }
  const std::optional<Rect>& Clip() const { return clip; }

  // Multiplies the alpha of what follows (a faded group); 1 by default.
  void SetAlphaScale(float alpha) { alphaScale = alpha; }
  float AlphaScale() const { return alphaScale; }

  // Screen pixels per unit of the current space, for rasterising pictures at the size they appear.
  double PixelsPerUnit() const { return pixelsPerUnit; }
  void SetPixelsPerUnit(double value) { pixelsPerUnit = value; }
  AtlasRegion Resolve(const Picture& picture, double pixelWidth, double pixelHeight) {
    return atlas.Find(picture, pixelWidth, pixelHeight);
  }
  const Texture& White() { return atlas.White(); }
  SpriteAtlas& Atlas() { return atlas; }

  struct Quad {
    const Texture* Page;
    std::array<Vertex, 4> Corners;
    std::optional<Rect> Clip;
  };
  struct Item {
    double Depth, Order;
    size_t First, Count;
  };
  // Items in drawing order, stable for equal keys.
  void Sort();
  const std::vector<Item>& Items() const { return items; }
  const std::vector<Quad>& Quads() const { return quads; }
  void Clear();

 private:
  SpriteAtlas& atlas;
  std::vector<Item> items;
  std::vector<Quad> quads;
  std::optional<Rect> clip;
  float alphaScale = 1;
  double pixelsPerUnit = 1;
};

}  // namespace Orrindel::Platform
