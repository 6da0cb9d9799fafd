/*
 * Owns GL texture objects and the framebuffers that draw into them. Construction allocates storage
 * and fixes filtering, wrapping and, for coverage, the channel swizzle; later updates replace
 * rectangles using the same format. Both change the current 2D texture binding, and the render
 * texture's constructor and read-back leave framebuffer 0 bound, so callers must bind their own
 * target again afterwards.
 */
#include "platform/graphics/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "base/error.h"

namespace Orrindel::Platform {

Texture::Texture(int width, int height, const uint8_t* pixels)
    : Texture(width, height, pixels, TexelFormat::PremultipliedRgba) {}

std::unique_ptr<Texture> Texture::Coverage(int width, int height, const uint8_t* coverage) {
  return std::unique_ptr<Texture>(new Texture(width, height, coverage, TexelFormat::Coverage));
}

Texture::Texture(int width, int height, const uint8_t* pixels, TexelFormat format)
    : width(width), height(height), format(format) {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Filtering first: a texture whose filter wants mip levels when its pixels are given may get storage for them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Without mip levels the minifying filter must not ask for them, or the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are packed without padding. GL's default alignment of 4 would misread one-byte texels: a
  // row 5 wide would be taken as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (format == TexelFormat::Coverage) {
    // Every channel reads the coverage: white, premultiplied, as the sprite shader expects.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // Null pixels allocate the storage and leave its contents undefined until something is
    // written.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
}

Texture::~Texture() {
  if (id) glDeleteTextures(1, &id);
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* pixels, int rowLength) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A row length wider than w lets the rectangle be lifted out of a larger image without copying
  // it first.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, format == TexelFormat::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels);
  // Unpack state is global to the context, so it goes back to 0 for uploads that expect packed
  // rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

RenderTexture::RenderTexture(int w, int h) : Texture(w, h) {
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The colour attachment is the base class's texture, so what is drawn here can be sampled
  // without a copy.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw InvalidOperationError("A render texture could not be made");
}

RenderTexture::~RenderTexture() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
}

std::vector<uint8_t> RenderTexture::ReadPixels() const {
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads bottom up.
  std::vector<uint8_t> row(size_t(width) * 4);
  // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4 then 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = pixels.data() + size_t(y) * row.size();
    uint8_t* b = pixels.data() + size_t(height - 1 - y) * row.size();
    std::memcpy(row.data(), a, row.size());
    std::memcpy(a, b, row.size());
    std::memcpy(b, row.data(), row.size());
  }
  return pixels;
}

}  // namespace Orrindel::Platform
