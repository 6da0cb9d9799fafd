// The characters that screens show inside the UI (the hero being dressed, a dialog's cast, the quest giver), drawn as
// the session draws them: a battle character view that follows emotes only, in its wrapper from the content, on the
// stage of a preview that renders beside a world camera. While it lives, previews spawn their views; it unwires them
// again.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/battle/views/character_view.h"
#include "client/battle/views/view_components.h"
#include "client/battle/views/view_services.h"
#include "client/collection/collection_links.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/character_definition.h"
#include "common/data/tuning.h"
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
    UICharacterPreview::SpawnView = [](Platform::Node& root, const std::shared_ptr<Common::Character>& character,
                                       bool faceLeft, bool) -> Platform::Node* {
      if (!character) return nullptr;
      std::string layer = Platform::Layers::NameOf(root.Layer());
      Platform::Node& node = ViewServices::Current().Spawn("character_wrapper", &root, layer);
      node.Find<CharacterView>()->Init(nullptr, character, layer, CharacterView::TrackingStyle::EmoteOnly, faceLeft);
      return &node;
    };
    CollectionLinks::ShowHeroPreview = [](Platform::Node& node, const std::shared_ptr<Common::Player>& player,
                                          const CollectionLinks::HeroReady& ready) {
      if (!player) return;
      UICharacterPreview& preview = PreviewOn(node);
      preview.Init(*player, false, 1);
      if (ready) ready(preview.GetCharacter());
    };
    CollectionLinks::ShowAllyPreview = [](Platform::Node& node, const std::string& allyId) {
      auto ally = Common::Tuning::TryGetDefById(Common::Tuning::Current()->AllyDefinitions, allyId);
      if (ally) PreviewOn(node).Init(ally, false, 1);
    };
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

  static UICharacterPreview& PreviewOn(Platform::Node& node) {
    auto* preview = node.Find<UICharacterPreview>();
    return preview ? *preview : node.AddComponent<UICharacterPreview>();
  }
};

}  // namespace Orrindel::Client::Testing
