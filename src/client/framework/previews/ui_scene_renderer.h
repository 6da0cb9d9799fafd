// An off-screen stage for a picture in the UI: a camera that draws only its own content root, on a layer of
// its own, into a texture the size of the UI element that shows it. The render manager makes and places them;
// "ui/scene_renderer/ui_scene_renderer" is the template.
#pragma once

#include <memory>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/graphics/camera.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class UISceneRenderer : public Platform::Component {
 public:
  static constexpr const char* TemplateName = "ui/scene_renderer/ui_scene_renderer";

  Platform::Handle<Platform::Camera> cam;
  Platform::Handle<Platform::Node> contentParent;

  static constexpr auto Fields() {
    using T = UISceneRenderer;
    return std::tuple{Field{"cam", &T::cam}, Field{"contentParent", &T::contentParent}};
  }

  // A render texture of `width` by `height` pixels becomes the camera's target.
  void Init(int width, int height);
  // Half the visible height, in world units.
  void SetOrthoSize(double orthoSize);
  std::shared_ptr<Platform::RenderTexture> Texture() const;
  Platform::Node* ContentRoot() const { return contentParent.Get(); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace Orrindel::Client
