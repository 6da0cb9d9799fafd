// A small meadow battle drawn for screenshots: the sky, hills and ground behind a row of rigs, each with its
// overlay under the battle HUD's layer, as the world controller would set them up.
#pragma once

#include <string>
#include <vector>

#include "battle_widget_fixture.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/animation/rig_asset.h"
#include "platform/animation/rig_view.h"
#include "platform/graphics/sprite_view.h"

namespace Orrindel::Client::Testing {

struct SceneFighter {
  Platform::RigView* View = nullptr;
  CharacterOverlayUI* Overlay = nullptr;
};

inline void AddBackdrop(Orrindel::Testing::TestApp& app, Platform::Vec2 centre) {
  struct Layer {
    const char* Picture;
    double Y, Z, Width, Height;
  };
  // Behind the ground views of skill areas, which lie at depth 99.
  for (Layer layer : {Layer{"meadow_sky", 0.8, 400, 16, 9}, Layer{"meadow_far", 0.4, 300, 16, 4.5},
                      Layer{"meadow_near", -0.6, 200, 16, 3.5}, Layer{"meadow_floor", -2.6, 150, 16, 2.6}}) {
    Platform::Node& node = app.GetScene().CreateNode(layer.Picture);
    node.SetPosition({centre.X, centre.Y + layer.Y, layer.Z});
    auto& sprite = node.AddComponent<Platform::SpriteView>();
    sprite.Picture = app.GetAssets().LoadSprite(layer.Picture);
    sprite.Size = {layer.Width, layer.Height};
  }
}

// A rig standing at `at`, facing right unless `faceLeft`, with its overlay in `style` showing `name`.
inline SceneFighter AddFighter(BattleWidgetFixture& f, const std::string& rig, const std::vector<std::string>& skins,
                               Platform::Vec3 at, bool faceLeft, CharacterOverlayUI::VisualStyle style,
                               const std::string& name) {
  Platform::Node& node = f.scene.CreateNode(rig);
  node.SetPosition(at);
  node.SetActive(false);
  auto& view = node.AddComponent<Platform::RigView>();
  view.Rig = Platform::RigAsset::Load(f.app.GetAssets(), "rigs/" + rig + "/" + rig + ".rig.json");
  view.Skins = skins;
  view.Animation = "idle";
  view.FlipX = faceLeft;
  node.SetActive(true);
  auto& overlay = SceneObjectUtils::SpawnPrefab<CharacterOverlayUI>("ui/overlays/character_overlay", f.layerNode);
  Platform::Node* head = view.PointNode("head");
  overlay.Init(Platform::HandleOf(head ? head : &node), true);
  overlay.SetStyle(style);
  overlay.SetCharacterName(name);
  overlay.ShowName();
  f.layer->AddUI(overlay);
  return {&view, &overlay};
}

}  // namespace Orrindel::Client::Testing
