// Draws the scene: every camera in order of depth (those with a render texture first, so the screen can show
// them), then the screen layers (canvases) in order. World drawables a camera sees are sorted far to near by
// world z plus their bias, then by sort order; ties keep creation order.
#pragma once

#include "platform/graphics/atlas.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite_batch.h"

namespace Orrindel::Platform {

class Scene;
class Camera;

// A root of screen-space drawing, drawn after the cameras in screen pixels. Canvases are ones.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual int LayerOrder() const = 0;
  // Adds the layer's items to `list`, whose space is screen pixels.
  virtual void DrawLayer(DrawList& list) = 0;
  // The camera the layer is drawn through; null for the screen.
  virtual Camera* LayerCamera() const { return nullptr; }
  // False for a layer drawn as part of another (a nested canvas that keeps its parent's order).
  virtual bool DrawsAsLayer() const { return true; }
};

class Renderer {
 public:
  Renderer();
  void Render(Scene& scene);
  SpriteAtlas& Atlas() { return atlas; }
  int DrawCalls() const { return batch.DrawCallsLastFrame(); }
  // Seconds of the last Render spent handing batches to the GPU, as opposed to building them.
  double SubmitSeconds() const { return submitSeconds; }

 private:
  void DrawCamera(Scene& scene, Camera& camera);
  void Submit(const DrawList& list, const Mat4& projection, float grey);

  SpriteAtlas atlas;
  SpriteBatch batch;
  DrawList list{atlas};
  double submitSeconds = 0;
};

}  // namespace Orrindel::Platform
