// Pictures and sprites. A picture is an SVG or PNG file kept as its source, so that the renderer can rasterise a
// vector picture sharp at whatever size it is drawn. A sprite is a picture as drawn: its size in design units
// (one unit a pixel of the picture), its pivot and the borders that a sliced image keeps unstretched. Both are
// shared and immutable: whoever draws one holds it, so unloading a bundle never pulls art from under a screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace Orrindel::Platform {

// A picture's pixels as drawn at one size: premultiplied RGBA8, rows top down and RowLength texels apart. They
// belong to the raster, or to its picture for a picture that is pixels already, which must then outlive it.
struct Raster {
  int Width = 0, Height = 0, RowLength = 0;
  const uint8_t* Pixels = nullptr;  // null when rasterising failed
  std::shared_ptr<const void> Owner;

  bool Empty() const { return !Pixels || Width <= 0 || Height <= 0; }
};

class Picture {
 public:
  // Throws AssetError naming `name` when the bytes are neither a drawable SVG nor a PNG.
  static std::shared_ptr<const Picture> Decode(std::string name, std::string bytes);
  // A picture made from pixels already in memory (straight RGBA8, rows top down).
  static std::shared_ptr<const Picture> FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba);

  const std::string& Name() const { return name; }
  int Width() const { return width; }
  int Height() const { return height; }
  bool IsVector() const { return vector; }
  uint64_t Id() const { return id; }

  // A vector picture drawn at the size asked, within its proportions; a raster one ignores the size and gives
  // its own pixels, uncopied. Empty when rasterising fails.
  Raster Rasterise(int pixelWidth, int pixelHeight) const;

 private:
  Picture() = default;
  std::string name;
  std::string source;           // SVG text for a vector picture
  std::vector<uint8_t> pixels;  // premultiplied, for a raster picture
  int width = 0, height = 0;
  bool vector = false;
  uint64_t id = 0;
};

struct Sprite {
  std::shared_ptr<const Picture> Source;
  Vec2 Size;                       // design units; the picture's natural size unless cut otherwise
  Vec2 Pivot{0.5, 0.5};            // 0..1 of the size, from the lower left
  std::array<double, 4> Border{};  // left, bottom, right, top, in design units, for slicing

  const std::string& Name() const { return Source->Name(); }
  bool HasBorder() const { return Border[0] > 0 || Border[1] > 0 || Border[2] > 0 || Border[3] > 0; }
  static std::shared_ptr<const Sprite> Of(std::shared_ptr<const Picture> picture);
};

// Sound data as read, decoded by the audio layer.
struct SoundClip {
  std::string Name;
  std::string Bytes;
};

}  // namespace Orrindel::Platform
