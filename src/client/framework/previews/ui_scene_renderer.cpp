/*
 * Ties a stage's camera to its content layer and to the texture it draws into. Init must come
 * before Texture is used, as it makes the target.
 */
#include "client/framework/previews/ui_scene_renderer.h"

#include <algorithm>

#include "platform/graphics/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void UISceneRenderer::OnCreated() {
  // The camera sees its own content root's layer and nothing else.
  if (cam && contentParent) cam->CullingMask = Platform::Layers::Bit(contentParent->Layer());
}

void UISceneRenderer::Init(int width, int height) {
  if (!cam) return;
  // A side is at least one pixel, so an element of width 0 still gets a texture.
  cam->Target = std::make_shared<Platform::RenderTexture>(std::max(1, width), std::max(1, height));
}

void UISceneRenderer::SetOrthoSize(double orthoSize) {
  if (cam) cam->HalfHeight = orthoSize;
}

std::shared_ptr<Platform::RenderTexture> UISceneRenderer::Texture() const { return cam ? cam->Target : nullptr; }

void UISceneRenderer::OnDestroyed() {
  if (cam) cam->Target.reset();
}

}  // namespace Orrindel::Client
