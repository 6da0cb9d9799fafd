// The characters that screens show inside the UI (the hero being dressed, a dialog's cast, the quest giver), drawn
// with the session's own wiring: a battle character view that follows emotes only, in its wrapper from the content,
// on the stage of a preview that renders beside a world camera. Here the views' assets come from the content folder
// rather than the bundles. While it lives, previews spawn their views; it unwires them again.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/battle/views/view_components.h"
#include "client/battle/views/view_services.h"
#include "client/collection/collection_links.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/session/session_wiring.h"
#include "platform/assets/asset_error.h"
#include "platform/graphics/camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {

class GamePreviews {
 public:
  explicit GamePreviews(Platform::Scene& scene) {
    RegisterViewComponents();
    if (!scene.FindFirst<Platform::Camera>())
      scene.CreateNode("Main Camera").AddComponent<Platform::Camera>().HalfHeight = kCameraHalfHeight;
    ViewServices& views = ViewServices::Current();
    views.SpawnAsset = [](std::string_view name, Platform::Node* parent, std::string_view layer) -> Platform::Node& {
      if (Platform::Node* node = SceneObjectUtils::SpawnPrefab("battle/characters/" + std::string(name), parent, layer))
        return *node;
      throw Platform::AssetError("No asset " + std::string(name));
    };
    WireCharacterPreviews();
  }
  ~GamePreviews() {
    CollectionLinks::ShowAllyPreview = {};
    CollectionLinks::ShowHeroPreview = {};
    UICharacterPreview::SpawnView = {};
    ViewServices::Current() = ViewServices{};
  }
  GamePreviews(const GamePreviews&) = delete;
  GamePreviews& operator=(const GamePreviews&) = delete;

 private:
  static constexpr double kCameraHalfHeight = 3.6;  // the town's, in world units
};

}  // namespace Orrindel::Client::Testing
