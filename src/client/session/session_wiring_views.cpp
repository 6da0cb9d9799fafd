// The character views' view of the session: bundle spawns, the promise timer, the audio, the camera's shake,
// the tutorial and the boss banner; and the character pictures of the UI (previews of the hero and of allies),
// which are character views too.
#include "base/log.h"
#include "client/battle/camera_shaker.h"
#include "client/battle/skill_button.h"
#include "client/battle/views/character_view.h"
#include "client/battle/views/view_services.h"
#include "client/battle/world_services.h"
#include "client/collection/collection_links.h"
#include "client/content/content_manager.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/session/game_controller.h"
#include "client/session/session_wiring.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/tuning.h"
#include "platform/assets/asset_error.h"
#include "platform/graphics/camera.h"
#include "platform/scene/layers.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kBossBanner = "ui/battle/boss_name_overlay";
// The template must contain a CharacterView: SpawnPreviewView throws for one that does not.
constexpr const char* kPreviewWrapper = "character_wrapper";

// Callers write "no layer given" as empty text, while the content manager takes an optional. Empty
// text becomes nullopt and any other name passes unchanged.
std::optional<std::string> LayerOrParents(std::string_view layer) {
  if (layer.empty()) return std::nullopt;
  return std::string(layer);
}

// The manifest alone picks the source. A name it lists is spawned from the bundles, and if that
// fails the built-in resources are not tried. The result is a reference, so a failure has to
// surface as an exception and callers need no null check.
Platform::Node& SpawnAsset(std::string_view name, Platform::Node* parent, std::string_view layer) {
  std::string assetName(name);
  ContentManager* content = ContentManager::Instance();
  Platform::Node* node = nullptr;
  if (content && content->Manifest().TryGetBundleForAsset(assetName))
    node = content->SpawnPrefab(assetName, parent, LayerOrParents(layer));
  else
    node = SceneObjectUtils::SpawnPrefab(assetName, parent, layer);
  if (!node) throw Platform::AssetError("Could not spawn the asset " + assetName);
  return *node;
}

// Ends in one of three ways: a handle to the new node, an empty handle when the parent went away
// during the load, or a rejection. Whoever waits must therefore test the handle even on success.
Promise<Platform::Handle<Platform::Node>> SpawnAssetAsync(std::string name,
                                                          const Platform::Handle<Platform::Node>& parent) {
  ContentManager* content = ContentManager::Instance();
  if (!content || !content->Manifest().TryGetBundleForAsset(name)) {
    // A template outside the bundles is spawned at once, and SpawnAsset may throw. The catch turns
    // that into a rejected promise, so callers meet failures in one form whichever source was
    // used.
    try {
      return Promise<Platform::Handle<Platform::Node>>::Resolved(
          Platform::HandleOf(&SpawnAsset(name, parent.Get(), {})));
    } catch (...) {
      return Promise<Platform::Handle<Platform::Node>>::Rejected(std::current_exception());
    }
  }
  // Noted before the load starts. Afterwards an empty parent handle could mean either that none
  // was asked for or that it has been destroyed, and only this flag tells the two apart. Without
  // it, each spawn without a parent would be thrown away.
  bool underParent = static_cast<bool>(parent);
  return content->SpawnPrefabAsync(name, parent.Get())
      .Then([name, parent, underParent](const Platform::Handle<Platform::Node>& node) {
        // A parent that went while the template loaded (a rig whose character fell) wants nothing any more: the
        // copy it would have had goes, quietly. Without such a parent, no copy is a real failure.
        if (underParent && !parent) {
          // The copy may already have gone together with its parent, so the handle is read again
          // before anything is destroyed.
          if (Platform::Node* orphan = node.Get()) orphan->Destroy();
          return Platform::Handle<Platform::Node>{};
        }
        // Reached only when the parent is still there or none was asked for, so an empty handle
        // here is a failed spawn.
        if (!node) throw Platform::AssetError("Could not spawn the asset " + name);
        return node;
      });
}

// A view that follows emotes only, in the layer of the stage it stands on.
Platform::Node* SpawnPreviewView(Platform::Node& contentRoot, const std::shared_ptr<Common::Character>& character,
                                 bool faceLeft, bool async) {
  if (!character) return nullptr;
  Platform::Node& node =
      ViewServices::Current().Spawn(kPreviewWrapper, &contentRoot, Platform::Layers::NameOf(contentRoot.Layer()));
  auto* view = node.Find<CharacterView>();
  if (!view) {
    // The node already hangs under the stage; if it were not destroyed before the throw, it would
    // stay there with nobody holding it.
    node.Destroy();
    throw Platform::AssetError(std::string("The template ") + kPreviewWrapper + " has no character view");
  }
  std::string layer = Platform::Layers::NameOf(contentRoot.Layer());
  // With `async` the node is returned while its view may still be initialising; otherwise the view
  // is initialised before the return. Both ways pass the same layer, tracking style and facing.
  if (async)
    view->StartRoutine(view->InitAsync(nullptr, character, layer, CharacterView::TrackingStyle::EmoteOnly, faceLeft));
  else
    view->Init(nullptr, character, layer, CharacterView::TrackingStyle::EmoteOnly, faceLeft);
  return &node;
}

// Reuses the preview a node already has, so showing a second character on the same node
// initialises the same component again and does not add another.
UICharacterPreview& PreviewOn(Platform::Node& node) {
  auto* preview = node.Find<UICharacterPreview>();
  return preview ? *preview : node.AddComponent<UICharacterPreview>();
}

}  // namespace

void WireCharacterPreviews() {
  UICharacterPreview::SpawnView = SpawnPreviewView;
  CollectionLinks::ShowHeroPreview = [](Platform::Node& node, const std::shared_ptr<Common::Player>& player,
                                        const CollectionLinks::HeroReady& ready) {
    // Checked before PreviewOn, which may add a component: without a player the node stays
    // untouched.
    if (!player) return;
    UICharacterPreview& preview = PreviewOn(node);
    preview.Init(*player, false, 1);
    // Called after Init, because GetCharacter is to give the character that Init has just set up.
    // The callback is optional.
    if (ready) ready(preview.GetCharacter());
  };
  CollectionLinks::ShowAllyPreview = [](Platform::Node& node, const std::string& allyId) {
    // An id the tuning does not know shows nothing, and the node gets no preview component.
    auto ally = Common::Tuning::TryGetDefById(Common::Tuning::Current()->AllyDefinitions, allyId);
    if (ally) PreviewOn(node).Init(ally, false, 1);
  };
}

// Fills the shared table in place. The entries that need a manager look it up on each call, so the
// managers may come later than this step, and a sound, shake, tutorial event or boss banner
// without its manager is dropped.
void WireViewServices() {
  ViewServices& views = ViewServices::Current();
  views.SpawnAsset = SpawnAsset;
  views.SpawnAssetAsync = SpawnAssetAsync;
  views.Wait = [](double seconds) { return GameController::GetPromiseTimer().WaitFor(seconds); };
  views.PlaySound = [](std::string_view soundId, double delaySeconds) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundId, static_cast<float>(delaySeconds));
  };
  views.ShakeCamera = [](double magnitude, double seconds) {
    Platform::Camera* camera = GameController::GetCamera();
    // The shaker is searched on the current camera's node at each shake, so a changed camera needs
    // no new wiring. Without a camera or a shaker nothing shakes.
    auto* shaker = camera ? camera->GetNode().Find<CameraShaker>() : nullptr;
    if (shaker) shaker->StartShake(static_cast<float>(magnitude), static_cast<float>(seconds));
  };
  views.LocalCharacter = [] { return WorldServices::Current().LocalCharacter; };
  views.SendTutorialEvent = [](std::string_view eventName, Object* sender) {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->SendEvent(eventName, sender);
  };
  views.ShowBossName = [](const std::string& name) {
    if (UIManager* ui = UIManager::Instance()) ui->SpawnPrefab<BossNameOverlay>(kBossBanner).Init(name);
  };
  // SpawnPreviewView reaches the view services when a preview is shown, not here, so this call
  // does not depend on the assignments above it.
  WireCharacterPreviews();
}

}  // namespace Orrindel::Client
