// The program's assets: the built-in resources folders, the bundles, the theme, and spawning templates. Files in
// a source are found by kind and path:
//   templates/<path>.json   art/<path>.svg or .png   sound/<path>.ogg or .wav   themes/<path>.json
// A picture may also be named alone ("ui_panel_wood"), as picture names are unique under art/. Several resource
// folders are searched in the order they were added (a test's fixtures, then the game's content).
// Loaded assets are shared and cached by path. Loads either happen at once, throwing AssetError naming what
// is missing or broken, or over later frames, settling a promise from Step (called once a frame).
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/promise.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/bundle.h"
#include "platform/assets/picture.h"
#include "platform/assets/template.h"
#include "platform/assets/theme.h"

namespace Orrindel::Platform {

class Scene;
class Node;

class Assets {
 public:
  Assets(std::filesystem::path resourceFolder, std::filesystem::path bundleFolder = {});
  void AddResourceFolder(std::filesystem::path folder);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // ---- built-in resources, at once
  std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  std::shared_ptr<const SoundClip> LoadSound(std::string_view path);
  // A sound file larger than this (a music track) is cached only while it is in use: it is read again, quickly,
  // when it plays again, rather than every track heard holding its whole file for good.
  static constexpr size_t kLargeSoundBytes = 1 << 20;
  std::optional<std::string> ReadText(std::string_view path) const;  // any file by its full path
  // Null when absent; still throws for a file that is present but broken.
  std::shared_ptr<const Template> TryLoadTemplate(std::string_view path);
  std::shared_ptr<const Sprite> TryLoadSprite(std::string_view path);

  // ---- over frames: each settles on a later Step
  Promise<std::shared_ptr<const Template>> LoadTemplateAsync(std::string path);
  Promise<std::shared_ptr<const Sprite>> LoadSpriteAsync(std::string path);

  // ---- the theme
  void SetTheme(std::string_view path);
  const Theme& GetTheme() const { return theme; }
  // A theme frame as a sprite with its borders; throws AssetError for an unknown name.
  std::shared_ptr<const Sprite> ThemeFrame(std::string_view name);

  // ---- bundles
  BundleCache& Bundles() { return *bundles; }

  // ---- spawning
  // A new instance of `source` under `parent`, keeping the template's local placement. Its components are
  // created and enabled before this returns; their first frame comes later. Throws AssetError, leaving
  // nothing behind, for an unknown component, field, action or asset.
  Node& Spawn(Scene& scene, const Template& source, Node* parent = nullptr);
  Node& Spawn(Scene& scene, std::string_view templatePath, Node* parent = nullptr);

  // Advances the loads that run over frames.
  void Step();

  // Loads from `source` (a bundle) first, then from the resources: what a template's fields and includes do.
  using SourcePtr = std::shared_ptr<const AssetSource>;
  std::shared_ptr<const Template> LoadTemplateFrom(const SourcePtr& source, std::string_view path);
  std::shared_ptr<const Sprite> LoadSpriteFrom(const SourcePtr& source, std::string_view path);
  std::shared_ptr<const SoundClip> LoadSoundFrom(const SourcePtr& source, std::string_view path);

  // Runs `load` on a later Step and settles the promise with its result or its exception.
  template <class T>
  Promise<T> LoadLater(std::function<T()> load) {
    Promise<T> promise;
    pending.push_back([promise, load = std::move(load)] {
      try {
        promise.Resolve(load());
      } catch (...) {
        promise.Reject(std::current_exception());
      }
    });
    return promise;
  }

  const std::vector<SourcePtr>& Resources() const { return resources; }

 private:
  // `first` (a bundle, or null), then the resource folders.
  std::vector<SourcePtr> Chain(const SourcePtr& first) const;
  std::string Describe(const std::vector<SourcePtr>& chain) const;
  std::shared_ptr<const Template> ReadTemplate(const SourcePtr& source, std::string_view path);
  std::shared_ptr<const Sprite> ReadSprite(const SourcePtr& source, std::string_view path);
  std::shared_ptr<const SoundClip> ReadSound(const SourcePtr& source, std::string_view path);
  std::optional<std::string> FindArt(const AssetSource& source, std::string_view path);

  std::vector<SourcePtr> resources;
  std::unordered_map<uint64_t, std::unordered_map<std::string, std::string>> artByName;  // per source
  std::unique_ptr<BundleCache> bundles;
  Theme theme;
  std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
  std::unordered_map<std::string, std::shared_ptr<const SoundClip>> sounds;
  std::unordered_map<std::string, std::weak_ptr<const SoundClip>> largeSounds;
  std::vector<std::string> including;         // templates being resolved, to refuse a cycle
  std::deque<std::function<void()>> pending;  // one queued load runs per Step
};

}  // namespace Orrindel::Platform
