// Makes and destroys the off-screen stages of the UI's character pictures and keeps them apart in space: a
// grid centred on the origin, ten world units between neighbours, so that each camera sees only its own
// content. One for the whole run; the session controller creates it at start-up.
#pragma once

#include <vector>

#include "client/framework/scene/singleton.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

class UISceneRenderer;

class UISceneRenderManager : public Singleton<UISceneRenderManager> {
 public:
  static constexpr double Spacing = 10;  // world units between neighbouring stages

  UISceneRenderer& CreateRenderer(int width, int height);
  // Ignores null.
  void DestroyRenderer(UISceneRenderer* sceneRenderer);
  void ArrangeScenes();
  size_t Count() const { return scenes.size(); }

 private:
  std::vector<Platform::Handle<UISceneRenderer>> scenes;  // in order of creation
};

}  // namespace Orrindel::Client
