// GPU textures: RGBA8 with premultiplied alpha, rows uploaded top down (v = 0 is the top). A coverage texture
// keeps one byte a texel and samples as premultiplied white of that alpha, a quarter of the memory for glyphs.
// A render texture is a texture that cameras draw into; its rows run bottom up, which FlipV tells the drawing
// code. Textures belong to whoever holds their shared_ptr; the GL objects go when the last holder does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Orrindel::Platform {

enum class TexelFormat { PremultipliedRgba, Coverage };

class Texture {
 public:
  Texture(int width, int height, const uint8_t* premultipliedRgba = nullptr);
  // A texture of one coverage byte a texel; `coverage` may be null.
  static std::unique_ptr<Texture> Coverage(int width, int height, const uint8_t* coverage);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Replaces a rectangle of pixels in the texture's format (premultiplied RGBA8 or coverage), rows top down and
  // `rowLength` texels apart (0: the rectangle's width).
  void Update(int x, int y, int width, int height, const uint8_t* pixels, int rowLength = 0);
  int Width() const { return width; }
  int Height() const { return height; }
  unsigned GlId() const { return id; }
  virtual bool FlipV() const { return false; }

 protected:
  Texture(int width, int height, const uint8_t* pixels, TexelFormat format);

  unsigned id = 0;
  int width, height;
  TexelFormat format = TexelFormat::PremultipliedRgba;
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
