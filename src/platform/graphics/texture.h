// GPU textures: RGBA8 with premultiplied alpha, rows uploaded top down (v = 0 is the top). A render texture is
// a texture that cameras draw into; its rows run bottom up, which FlipV tells the drawing code. Textures
// belong to whoever holds their shared_ptr; the GL objects go when the last holder does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Orrindel::Platform {

class Texture {
 public:
  Texture(int width, int height, const uint8_t* premultipliedRgba = nullptr);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Replaces a rectangle of pixels (premultiplied RGBA8, rows top down).
  void Update(int x, int y, int width, int height, const uint8_t* premultipliedRgba);
  int Width() const { return width; }
  int Height() const { return height; }
  unsigned GlId() const { return id; }
  virtual bool FlipV() const { return false; }

 protected:
  unsigned id = 0;
  int width, height;
};

class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  unsigned Framebuffer() const { return framebuffer; }
  bool FlipV() const override { return true; }
  // Premultiplied RGBA8 read back, rows top down.
  std::vector<uint8_t> ReadPixels() const;

 private:
  unsigned framebuffer = 0;
};

}  // namespace Orrindel::Platform
