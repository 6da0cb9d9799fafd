// The one batcher: sends a sorted DrawList to the GPU in as few draws as its textures and clips allow, with
// premultiplied blending and an optional grey-out of everything it draws.
#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"

namespace Orrindel::Platform {

class SpriteBatch {
 public:
  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Draws the list into the bound framebuffer. `projection` maps the list's space to clip space; `grey` 0..1
  // mixes every colour towards its luminance. Clips are in pixels of the bound target.
  void Draw(const DrawList& list, const Mat4& projection, float grey);
  int DrawCallsLastFrame() const { return drawCalls; }
  void ResetCounters() { drawCalls = 0; }

 private:
  unsigned program = 0, vao = 0, vbo = 0, ibo = 0;
  int projectionLocation = -1, greyLocation = -1, textureLocation = -1;
  std::vector<Vertex> vertices;
  int drawCalls = 0;
};

}  // namespace Orrindel::Platform
