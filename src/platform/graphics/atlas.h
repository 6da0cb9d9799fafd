// The sprite atlas: pictures rasterised at the size they are drawn, packed into shared pages so that many
// sprites draw in one batch. A vector picture is rasterised again when it is drawn much larger or smaller,
// in steps of about an eighth, so it stays sharp without a new raster every frame of a zoom.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/graphics/texture.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

struct AtlasRegion {
  const Texture* Page = nullptr;
  double U0 = 0, V0 = 0, U1 = 1, V1 = 1;  // v = 0 at the top
};

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 12;

  // The region holding `picture` rasterised at about pixelWidth x pixelHeight; a blank one when it fails.
  AtlasRegion Find(const Picture& picture, double pixelWidth, double pixelHeight);
  size_t PageCount() const { return pages.size(); }
  // One white pixel, for shapes drawn without a picture. Like every texture it belongs to one GL context,
  // so it lives here and not in a static.
  const Texture& White();
  // Drops every raster when the pages have grown past their bound; call before a frame is drawn.
  void BeginFrame();
  void Clear();

 private:
  struct Page {
    std::unique_ptr<Texture> Pixels;
    int ShelfY = 0, ShelfHeight = 0, CursorX = 0;
  };
  static int Quantise(double pixels);
  bool Pack(int width, int height, size_t& page, int& x, int& y);

  std::vector<Page> pages;
  std::unique_ptr<Texture> white;
  std::map<std::tuple<uint64_t, int, int>, AtlasRegion> regions;
};

}  // namespace Orrindel::Platform
