/*
 * Renders a scene camera by camera, then draws the screen layers on top. Render sorts the live
 * cameras and hands each to DrawCamera, which also draws the layers tied to that camera. The
 * passes share one DrawList, so each must clear it, fill it and submit it before the next begins.
 * The atlas's BeginFrame and EndFrame enclose all of this.
 */
#include "platform/graphics/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

#include "platform/graphics/camera.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

bool Overlaps(const Bounds& b, const Rect& r) {
  // Edges that only touch count as overlapping, so a drawable on the border is kept.
  return b.Max.X >= r.X && b.Min.X <= r.Right() && b.Max.Y >= r.Y && b.Min.Y <= r.Top();
}

void BindTarget(const Camera* camera) {
  glBindFramebuffer(GL_FRAMEBUFFER, camera && camera->Target ? camera->Target->Framebuffer() : 0);
}

}  // namespace

Renderer::Renderer() = default;

void Renderer::Submit(const DrawList& list, const Mat4& projection, float grey) {
  auto start = std::chrono::steady_clock::now();
  batch.Draw(list, projection, grey);
  // Adds up the time spent in batch.Draw over all submits since Render last set it to zero.
  submitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::DrawCamera(Scene& scene, Camera& camera) {
  BindTarget(&camera);
  Rect pixels = camera.PixelRect();
  glViewport(int(pixels.X), int(pixels.Y), int(pixels.Width), int(pixels.Height));
  if (camera.ClearBackground) {
    // glClear ignores the viewport but obeys the scissor. Without it, a camera covering half the
    // screen would wipe the other half as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(int(pixels.X), int(pixels.Y), int(pixels.Width), int(pixels.Height));
    const Color& c = camera.Background;
    // The background is multiplied by its alpha to match the premultiplied colours the shader
    // writes: red 1 at alpha 0.5 clears to 0.5.
    glClearColor(c.R * c.A, c.G * c.A, c.B * c.A, c.A);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  list.Clear();
  list.SetPixelsPerUnit(camera.PixelsPerUnit());
  Rect visible = camera.VisibleWorldRect();
  double order = 0;
  for (Drawable* d : scene.FindAll<Drawable>()) {
    if (d->InCanvas() || !d->IsLive() || !camera.Sees(d->GetNode().Layer())) continue;
    Bounds bounds = d->GetBounds();
    // The visible rectangle is axis-aligned, so culling applies only when the node's local
    // rotation is exactly zero; otherwise nothing is skipped for its bounds.
    if (camera.GetNode().LocalEuler() == Vec3{} && !Overlaps(bounds, visible)) continue;
    // Sort order first among equals, then the order of creation.
    list.BeginItem(d->GetNode().Position().Z + d->DepthBias, d->SortOrder + order);
    // Keeps drawables of equal depth and SortOrder in the order they were found. The step is tiny
    // beside the 1 between two sort orders, and would need ten million drawables to add up to it.
    order += 1e-7;
    d->Draw(list);
  }
  list.Sort();
  Submit(list, camera.Projection(), camera.Grey);
  // Screen layers drawn through this camera (a canvas placed on a render texture, for instance).
  for (ScreenLayer* layer : scene.FindAll<ScreenLayer>()) {
    if (layer->LayerCamera() != &camera || !layer->DrawsAsLayer()) continue;
    list.Clear();
    list.SetPixelsPerUnit(1);
    layer->DrawLayer(list);
    Vec2 size = camera.TargetSize();
    Submit(list, Mat4::Ortho(0, size.X, 0, size.Y, -1, 1), camera.Grey);
  }
}

void Renderer::Render(Scene& scene) {
  atlas.BeginFrame();
  batch.ResetCounters();
  submitSeconds = 0;
  // Clears the whole screen first, so areas that no camera covers come out black.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Screen::Width(), Screen::Height());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  std::vector<Camera*> cameras;
  for (Camera* camera : scene.FindAll<Camera>())
    if (camera->IsLive()) cameras.push_back(camera);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
    // Depth counts only within each group: a camera with a render texture and Depth 5 still draws
    // before a screen camera with Depth 0.
    if (bool(a->Target) != bool(b->Target)) return bool(a->Target);
    return a->Depth < b->Depth;
  });
  for (Camera* camera : cameras) DrawCamera(scene, *camera);

  // The last camera may have left its render texture or a smaller viewport bound, so both are set
  // back to the full screen for the layers.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Screen::Width(), Screen::Height());
  std::vector<ScreenLayer*> layers;
  for (ScreenLayer* layer : scene.FindAll<ScreenLayer>())
    if (!layer->LayerCamera() && layer->DrawsAsLayer()) layers.push_back(layer);
  // A stable sort leaves layers of equal order as they were found, the later one in front.
  std::stable_sort(layers.begin(), layers.end(), [](auto* a, auto* b) { return a->LayerOrder() < b->LayerOrder(); });
  for (ScreenLayer* layer : layers) {
    list.Clear();
    list.SetPixelsPerUnit(1);
    layer->DrawLayer(list);
    Submit(list, Mat4::Ortho(0, Screen::Width(), 0, Screen::Height(), -1, 1), 0);
  }
  atlas.EndFrame();
}

}  // namespace Orrindel::Platform
