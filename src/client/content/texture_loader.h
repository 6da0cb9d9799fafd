// Draws the textures of the bundle templates a place will need once each into a tiny off-screen target before
// the place is shown, one a frame; the splash's bar follows it. A texture is what one renderer shows: a sprite's
// picture, or all the pictures of a rig, which its one view draws.
// Lives on the template "texture_loader/texture_loader_camera" (a camera aimed at one quad, far from the
// world); the session controller and the world controllers spawn one and drop it when its promise resolves.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/promise.h"
#include "client/content/content_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"
#include "platform/graphics/texture.h"

namespace Orrindel::Client {

class TextureLoader : public Platform::Component {
 public:
  static constexpr int ScratchSize = 32;  // pixels a side: each draw stays cheap

  Platform::Handle<Platform::Camera> myCamera;
  Platform::Handle<Platform::SpriteView> targetRenderer;
  static constexpr auto Fields() {
    using T = TextureLoader;
    return std::tuple{Field{"myCamera", &T::myCamera}, Field{"targetRenderer", &T::targetRenderer}};
  }

  // Resolves once every picture of the named templates has been drawn; names no bundle holds are skipped.
  Promise<void> Execute(const std::vector<std::string>& assets);

  bool Busy() const { return preloadTextures.has_value(); }
  size_t LoadedCount() const { return loadedTextures.size(); }

 protected:
  void OnCreated() override;
  void OnLateFrame() override;

 private:
  struct Texture {
    std::shared_ptr<const void> Source;  // the picture or the rig: what makes two textures the same
    std::vector<std::shared_ptr<const Platform::Picture>> Pictures;
  };
  void CollectTextures(const Platform::Template& source, std::vector<Texture>& found) const;

  std::shared_ptr<Platform::RenderTexture> scratchTexture;
  std::optional<std::vector<Texture>> preloadTextures;
  std::vector<Texture> loadedTextures;
  Texture drawing;  // set on the quad this frame; drawn once the frame is rendered
  ContentManager::UpdateEventData eventData;
  Promise<void> promise;
};

}  // namespace Orrindel::Client
