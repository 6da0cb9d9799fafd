#include "platform/graphics/atlas.h"

#include <cmath>

#include "base/log.h"

namespace Orrindel::Platform {

int SpriteAtlas::Quantise(double pixels) {
  int size = int(std::ceil(std::clamp(pixels, 1.0, double(kPageSize - 4))));
  if (size <= 16) return size;
  int step = 1 << (int(std::log2(size)) - 3);
  return std::min(kPageSize - 4, (size + step - 1) / step * step);
}

bool SpriteAtlas::Pack(int width, int height, size_t& page, int& x, int& y) {
  constexpr int kGap = 2;  // keeps neighbours out of each other's filtering
  for (size_t i = 0; i < pages.size(); ++i) {
    Page& p = pages[i];
    if (p.CursorX + width + kGap > kPageSize) {
      p.ShelfY += p.ShelfHeight + kGap;
      p.ShelfHeight = 0;
      p.CursorX = 0;
    }
    if (p.ShelfY + height + kGap > kPageSize) continue;
    page = i;
    x = p.CursorX + 1;
    y = p.ShelfY + 1;
    p.CursorX += width + kGap;
    p.ShelfHeight = std::max(p.ShelfHeight, height);
    return true;
  }
  return false;
}

AtlasRegion SpriteAtlas::Find(const Picture& picture, double pixelWidth, double pixelHeight) {
  int w = picture.IsVector() ? Quantise(pixelWidth) : 0;
  int h = picture.IsVector() ? Quantise(pixelHeight) : 0;
  auto key = std::make_tuple(picture.Id(), w, h);
  if (auto found = regions.find(key); found != regions.end()) return found->second;

  int rw = 0, rh = 0;
  std::vector<uint8_t> pixels = picture.Rasterise(w, h, rw, rh);
  if (pixels.empty() || rw <= 0 || rh <= 0 || rw > kPageSize - 4 || rh > kPageSize - 4) {
    Log::Warning("The picture \"{}\" could not be rasterised at {}x{}", picture.Name(), w, h);
    return regions[key] = AtlasRegion{&White(), 0, 0, 0, 0};
  }
  size_t page;
  int x, y;
  if (!Pack(rw, rh, page, x, y)) {
    pages.push_back(Page{std::make_unique<Texture>(kPageSize, kPageSize), 0, 0, 0});
    Pack(rw, rh, page, x, y);
  }
  pages[page].Pixels->Update(x, y, rw, rh, pixels.data());
  double s = 1.0 / kPageSize;
  AtlasRegion region{pages[page].Pixels.get(), x * s, y * s, (x + rw) * s, (y + rh) * s};
  return regions[key] = region;
}

const Texture& SpriteAtlas::White() {
  static const uint8_t pixel[4] = {255, 255, 255, 255};
  if (!white) white = std::make_unique<Texture>(1, 1, pixel);
  return *white;
}

void SpriteAtlas::BeginFrame() {
  // Regions of this frame may already be queued, so an overfull atlas starts again only between frames.
  if (pages.size() > size_t(kMaxPages)) Clear();
}

void SpriteAtlas::Clear() {
  regions.clear();
  pages.clear();
}

}  // namespace Orrindel::Platform
