/*
 * Keeps the list of stages and lays the whole grid out again after every creation and removal, so
 * a stage's position can change during its life. Its place in the list decides its cell.
 */
#include "client/framework/previews/ui_scene_render_manager.h"

#include <algorithm>
#include <cmath>

#include "client/framework/previews/ui_scene_renderer.h"
#include "client/framework/utils/scene_object_utils.h"

namespace Orrindel::Client {

UISceneRenderer& UISceneRenderManager::CreateRenderer(int width, int height) {
  auto& renderer = SceneObjectUtils::SpawnPrefab<UISceneRenderer>(UISceneRenderer::TemplateName);
  renderer.Init(width, height);
  scenes.push_back(Platform::HandleOf(&renderer));
  ArrangeScenes();
  return renderer;
}

void UISceneRenderManager::DestroyRenderer(UISceneRenderer* sceneRenderer) {
  if (!sceneRenderer) return;
  // Compares raw pointers, because Get gives null for a stage already destroyed and its entry
  // could not be found.
  auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& h) { return h.Raw() == sceneRenderer; });
  if (!sceneRenderer->IsDestroyed()) sceneRenderer->GetNode().Destroy();
  if (found != scenes.end()) scenes.erase(found);
  ArrangeScenes();
}

void UISceneRenderManager::ArrangeScenes() {
  if (scenes.empty()) return;
  const int n = static_cast<int>(scenes.size());
  // Five stages give 2 columns (the root of 5, cut off) and 3 rows, so x is -5 or 5 and y is 10, 0
  // or -10.
  const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
  const int rows = (n + columns - 1) / columns;
  for (int i = 0; i < n; ++i) {
    UISceneRenderer* renderer = scenes[size_t(i)].Get();
    if (!renderer) continue;  // destroyed with its screen: its place still counts
    int column = i % columns, row = i / columns;
    renderer->GetNode().SetLocalPosition(
        {-Spacing / 2 * (columns - 1) + Spacing * column, Spacing / 2 * (rows - 1) - Spacing * row, 0});
  }
}

}  // namespace Orrindel::Client
