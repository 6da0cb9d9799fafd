/*
 * Shows a character on a stage of its own inside a UI element. Every Init form ends in Show, the
 * player and definition forms after building a character first. Show makes the stage if there is
 * none, sets its zoom, removes the former view and asks SpawnView for a new one. Each InitAsync
 * form first checks that the element still exists, since it may be called after its screen has
 * closed.
 */
#include "client/framework/previews/ui_character_preview.h"

#include "client/framework/previews/ui_scene_render_manager.h"
#include "client/framework/previews/ui_scene_renderer.h"
#include "common/simulation/character.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

UICharacterPreview::ViewFactory UICharacterPreview::SpawnView;

void UICharacterPreview::SetUpImage() {
  // The stage and image are made once. Without this test each further Init would add another raw
  // image and leave the earlier stage behind in the manager.
  if (sceneRenderer) return;
  auto& image = GetNode().AddComponent<Platform::RawImage>();
  image.BlocksInput = false;
  targetImage = Platform::HandleOf(&image);
  // The stage takes the element's size as it is now, with fractions cut off: a width of 120.7
  // gives 120. An element without a rectangle gets 1 by 1.
  auto* rect = GetNode().Find<Platform::UiRect>();
  int width = rect ? static_cast<int>(rect->Width()) : 1, height = rect ? static_cast<int>(rect->Height()) : 1;
  if (UISceneRenderManager* manager = UISceneRenderManager::Instance()) {
    auto& renderer = manager->CreateRenderer(width, height);
    sceneRenderer = Platform::HandleOf(&renderer);
    image.Source = renderer.Texture();
  }
}

void UICharacterPreview::Show(const std::shared_ptr<Common::Character>& shown, bool faceLeft, double size, bool async) {
  SetUpImage();
  if (sceneRenderer) sceneRenderer->SetOrthoSize(size);
  // The former view goes before any early return below, so showing a null character empties the
  // stage.
  if (characterView) characterView->Destroy();
  characterView = {};
  character = shown;
  // The character is already stored here, so GetCharacter returns it even when no view can be
  // made.
  if (!sceneRenderer || !sceneRenderer->ContentRoot() || !SpawnView || !shown) return;
  if (Platform::Node* view = SpawnView(*sceneRenderer->ContentRoot(), shown, faceLeft, async))
    characterView = Platform::HandleOf(view);
}

void UICharacterPreview::Init(const std::shared_ptr<Common::Character>& c, bool faceLeft, double size) {
  Show(c, faceLeft, size, false);
}

void UICharacterPreview::InitAsync(const std::shared_ptr<Common::Character>& c, bool faceLeft, double size) {
  if (IsDestroyed()) return;  // its screen closed meanwhile
  Show(c, faceLeft, size, true);
}

void UICharacterPreview::Init(const Common::Player& player, bool faceLeft, double size) {
  Init(Common::Character::Create(0, 1, player, nullptr), faceLeft, size);
}

void UICharacterPreview::InitAsync(const Common::Player& player, bool faceLeft, double size) {
  // Tested before the character is created, so none is built for an element that has gone.
  if (IsDestroyed()) return;
  InitAsync(Common::Character::Create(0, 1, player, nullptr), faceLeft, size);
}

void UICharacterPreview::Init(const std::shared_ptr<Common::CharacterDefinition>& def, bool faceLeft, double size) {
  Init(Common::Character::Create(0, 1, def, nullptr), faceLeft, size);
}

void UICharacterPreview::InitAsync(const std::shared_ptr<Common::CharacterDefinition>& def, bool faceLeft,
                                   double size) {
  if (IsDestroyed()) return;
  InitAsync(Common::Character::Create(0, 1, def, nullptr), faceLeft, size);
}

void UICharacterPreview::InitAsync(const std::shared_ptr<Common::CharacterDefinition>& def, bool faceLeft, double size,
                                   Platform::Vec3 position) {
  if (IsDestroyed()) return;
  InitAsync(def, faceLeft, size);
  // Possible straight away because the factory returns the view's node even when its set-up is
  // spread over later frames. If no view was made, the position is dropped.
  if (characterView) characterView->SetLocalPosition(position);
}

void UICharacterPreview::OnDestroyed() {
  // The stage goes with the element; at shutdown the manager may be gone already.
  if (!sceneRenderer) return;
  if (UISceneRenderManager* manager = UISceneRenderManager::Instance()) manager->DestroyRenderer(sceneRenderer.Get());
}

}  // namespace Orrindel::Client
