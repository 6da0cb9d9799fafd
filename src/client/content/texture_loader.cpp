/*
 * Execute gathers the textures of the named templates into a queue and returns the loader's
 * promise; OnLateFrame then takes one texture from the queue each frame. For each it preloads the
 * pictures into the renderer's atlas, puts the first on the quad and sends a progress event. The
 * frame that empties the queue also resolves the promise. An engaged preloadTextures is what marks
 * the loader as busy, and without one OnLateFrame returns at once.
 */
#include "client/content/texture_loader.h"

#include <algorithm>

#include "base/log.h"
#include "common/foundation/global_event_manager.h"
#include "platform/animation/rig_asset.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {

// Accepts the bare type name or the name followed by a # suffix: for Image, both Image and Image#2
// match, but ImageButton does not. The length test comes first so that the index stays inside the
// key.
bool IsComponentOf(std::string_view key, std::string_view type) {
  return key == type || (key.size() > type.size() && key.substr(0, type.size()) == type && key[type.size()] == '#');
}

}  // namespace

void TextureLoader::OnCreated() {
  preloadTextures.reset();
  loadedTextures.clear();
  // Render targets need the display; a template checked without one gets none.
  if (Platform::Application::Current())
    scratchTexture = std::make_shared<Platform::RenderTexture>(ScratchSize, ScratchSize);
  if (myCamera) {
    myCamera->Target = scratchTexture;
    // The loader's camera sees only the loader's own quad.
    myCamera->CullingMask = Platform::Layers::Bit(myCamera->GetNode().Layer());
  }
  promise = Promise<void>().WithName("TextureLoader");
  eventData.Progress = 0;
  eventData.Status = "Loading...";
}

void TextureLoader::CollectTextures(const Platform::Template& source, std::vector<Texture>& found) const {
  Platform::Assets& assets = Platform::Application::Current()->GetAssets();
  // Textures are told apart by the address of their owner, so two sprites cut from one picture are
  // added once. Entries without pictures are refused, which is why OnLateFrame may take the front
  // picture without a test.
  auto add = [&found](std::shared_ptr<const void> owner,
                      std::vector<std::shared_ptr<const Platform::Picture>> pictures) {
    if (!owner || pictures.empty()) return;
    bool known = std::any_of(found.begin(), found.end(), [&](const Texture& t) { return t.Source == owner; });
    if (!known) found.push_back({std::move(owner), std::move(pictures)});
  };
  // Only the active part of the tree is drawn, so only its pictures are wanted.
  std::function<void(const Json&)> walk = [&](const Json& node) {
    // An inactive node ends the walk for its whole subtree. A node with no active flag counts as
    // active.
    if (node["active"].IsBool() && !node["active"].AsBool()) return;
    if (node["components"].IsObject()) {
      for (const auto& [key, fields] : node["components"].AsObject()) {
        if (!fields.IsObject()) continue;
        // The catch is inside the loop, so a picture or rig that fails to load costs only its own
        // component and the rest of the template is still collected.
        try {
          bool drawsSprite = IsComponentOf(key, "SpriteView") || IsComponentOf(key, "Image");
          if (drawsSprite && fields["sprite"].IsString()) {
            std::string name = fields["sprite"].AsString();
            // A leading @ names a frame of the theme and is cut off before the lookup; other names
            // are looked up starting from the template's own source.
            auto sprite = name.starts_with("@") ? assets.ThemeFrame(name.substr(1))
                                                : assets.LoadSpriteFrom(source.Source(), name);
            if (sprite) add(sprite->Source, {sprite->Source});
          }
          // All pictures of a rig go in as one entry, so they are preloaded in the same frame.
          if (IsComponentOf(key, "RigView") && fields["rig"].IsString()) {
            auto rig = Platform::RigAsset::Load(assets, fields["rig"].AsString(), source.Source().get());
            std::vector<std::shared_ptr<const Platform::Picture>> pictures;
            for (const auto& [path, picture] : rig->Pictures) pictures.push_back(picture);
            add(rig, std::move(pictures));
          }
        } catch (const std::exception& error) {
          Log::Warning("TextureLoader skips a picture of {}: {}", source.Path(), error.what());
        }
      }
    }
    if (node["children"].IsArray())
      for (const Json& child : node["children"].AsArray()) walk(child);
  };
  walk(source.Root());
}

Promise<void> TextureLoader::Execute(const std::vector<std::string>& assets) {
  // One list serves all the templates, so a texture that several of them use is queued once.
  std::vector<Texture> found;
  ContentManager* content = ContentManager::Instance();
  for (const std::string& name : assets) {
    auto source = content ? content->TryLoadAsset<Platform::Template>(name) : nullptr;
    if (source) CollectTextures(*source, found);
  }
  // With nothing to draw, the caller gets a separate promise that is already resolved; the queue
  // stays unset and the loader's own promise is left untouched.
  if (found.empty()) return Promise<void>::Resolved();
  preloadTextures = std::move(found);
  return promise;
}

void TextureLoader::OnLateFrame() {
  if (!preloadTextures) return;
  if (!preloadTextures->empty()) {
    // A copy, because the erase below destroys the queue's front element while its data is still
    // needed.
    Texture next = preloadTextures->front();
    // Rasterising its pictures into the atlas at their own size is what spares the first real frame, and keeps
    // a rig's pictures together on a page, so that a character draws in few batches; the quad shows it once in
    // the scratch target as well.
    if (Platform::Application* app = Platform::Application::Current())
      for (const auto& picture : next.Pictures)
        app->GetRenderer().Atlas().Preload(*picture, picture->Width(), picture->Height());
    if (targetRenderer) targetRenderer->Picture = Platform::Sprite::Of(next.Pictures.front());
    preloadTextures->erase(preloadTextures->begin());
    loadedTextures.push_back(next);
    double loaded = static_cast<double>(loadedTextures.size());
    // Each texture moves from one list to the other, so the total stays the same while the queue
    // drains and the bar does not jump back.
    double total = loaded + static_cast<double>(preloadTextures->size());
    ContentManager* content = ContentManager::Instance();
    double count = content && content->LoadingOperationCount > 0 ? content->LoadingOperationCount : 1;
    double index = content ? content->LoadingOperationIndex : 0;
    // With 3 of 4 textures loaded, a count of 2 and an index of 1, this is 0.75 / 2 + 0.5 = 0.875.
    // The cap holds the value at 1 when the index has reached the count.
    eventData.Progress = std::min(1.0, loaded / total / count + index / count);
    Common::GlobalEventManager::Instance().SendEvent(ContentManager::ProgressUpdatedEvent, this, eventData);
  }
  // Tested in the same frame as the last texture, so no extra frame passes. The queue is reset
  // before the promise resolves, so code that runs on it already finds Busy false.
  if (preloadTextures && preloadTextures->empty()) {
    preloadTextures.reset();
    if (promise.IsPending()) promise.Resolve();
    if (ContentManager* content = ContentManager::Instance()) content->LoadingOperationCount = 2;
  }
}

}  // namespace Orrindel::Client
