#include "platform/assets/assets.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "platform/assets/asset_error.h"

namespace Orrindel::Platform {
namespace {

std::string Key(const AssetSource& source, std::string_view path) {
  return std::to_string(source.Id()) + "|" + std::string(path);
}

}  // namespace

Assets::Assets(std::filesystem::path resourceFolder, std::filesystem::path bundleFolder)
    : resources(std::make_shared<FolderSource>(std::move(resourceFolder))),
      bundles(std::make_unique<BundleCache>(std::move(bundleFolder), *this)) {}

Assets::~Assets() = default;

std::shared_ptr<const Template> Assets::ReadTemplate(const std::shared_ptr<const AssetSource>& source,
                                                     std::string_view path, bool required) {
  std::string file = "templates/" + std::string(path) + ".json";
  std::string key = Key(*source, file);
  if (auto found = templates.find(key); found != templates.end()) return found->second;
  if (std::find(including.begin(), including.end(), key) != including.end())
    throw AssetError(fmt::format("{}: includes itself through {}", file, Join(including, " -> ")));
  auto text = source->Read(file);
  if (!text) {
    if (!required) return nullptr;
    throw AssetError(fmt::format("No template \"{}\" in {}", path, source->Describe()));
  }
  including.push_back(key);
  std::shared_ptr<const Template> loaded;
  try {
    loaded = Template::Parse(std::string(path), file, *text, source, [this, source](const std::string& include) {
      return LoadTemplateFrom(source, include);
    });
  } catch (...) {
    including.pop_back();
    throw;
  }
  including.pop_back();
  templates[key] = loaded;
  return loaded;
}

std::shared_ptr<const Sprite> Assets::ReadSprite(const std::shared_ptr<const AssetSource>& source,
                                                 std::string_view path, bool required) {
  for (const char* extension : {".svg", ".png"}) {
    std::string file = "art/" + std::string(path) + extension;
    std::string key = Key(*source, file);
    if (auto found = sprites.find(key); found != sprites.end()) return found->second;
    auto bytes = source->Read(file);
    if (!bytes) continue;
    auto sprite = Sprite::Of(Picture::Decode(file, std::move(*bytes)));
    sprites[key] = sprite;
    return sprite;
  }
  if (!required) return nullptr;
  throw AssetError(fmt::format("No picture \"{}\" in {}", path, source->Describe()));
}

std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view path) { return ReadTemplate(resources, path, true); }
std::shared_ptr<const Template> Assets::TryLoadTemplate(std::string_view path) {
  return ReadTemplate(resources, path, false);
}
std::shared_ptr<const Sprite> Assets::LoadSprite(std::string_view path) { return ReadSprite(resources, path, true); }
std::shared_ptr<const Sprite> Assets::TryLoadSprite(std::string_view path) { return ReadSprite(resources, path, false); }

std::shared_ptr<const SoundClip> Assets::LoadSound(std::string_view path) { return LoadSoundFrom(resources, path); }

std::optional<std::string> Assets::ReadText(std::string_view path) const { return resources->Read(path); }

// A bundle's asset first looks in its bundle; anything else comes from the resources.
std::shared_ptr<const Template> Assets::LoadTemplateFrom(const SourcePtr& source, std::string_view path) {
  if (source && source != resources)
    if (auto found = ReadTemplate(source, path, false)) return found;
  return ReadTemplate(resources, path, true);
}

std::shared_ptr<const Sprite> Assets::LoadSpriteFrom(const SourcePtr& source, std::string_view path) {
  if (source && source != resources)
    if (auto found = ReadSprite(source, path, false)) return found;
  return ReadSprite(resources, path, true);
}

std::shared_ptr<const SoundClip> Assets::LoadSoundFrom(const SourcePtr& source, std::string_view path) {
  auto read = [&](const AssetSource& from) -> std::shared_ptr<const SoundClip> {
    for (const char* extension : {".ogg", ".wav"}) {
      std::string file = "sound/" + std::string(path) + extension;
      std::string key = Key(from, file);
      if (auto found = sounds.find(key); found != sounds.end()) return found->second;
      if (auto bytes = from.Read(file)) {
        auto clip = std::make_shared<const SoundClip>(SoundClip{file, std::move(*bytes)});
        sounds[key] = clip;
        return clip;
      }
    }
    return nullptr;
  };
  if (source && source != resources)
    if (auto found = read(*source)) return found;
  if (auto found = read(*resources)) return found;
  throw AssetError(fmt::format("No sound \"{}\" in {}", path, resources->Describe()));
}

Promise<std::shared_ptr<const Template>> Assets::LoadTemplateAsync(std::string path) {
  return LoadLater<std::shared_ptr<const Template>>([this, path] { return LoadTemplate(path); });
}

Promise<std::shared_ptr<const Sprite>> Assets::LoadSpriteAsync(std::string path) {
  return LoadLater<std::shared_ptr<const Sprite>>([this, path] { return LoadSprite(path); });
}

void Assets::SetTheme(std::string_view path) {
  std::string file = "themes/" + std::string(path) + ".json";
  auto text = resources->Read(file);
  if (!text) throw AssetError(fmt::format("No theme \"{}\" in {}", path, resources->Describe()));
  Json json;
  try {
    json = Json::Parse(*text);
  } catch (const JsonError& e) {
    throw AssetError(fmt::format("{}: {}", file, e.what()));
  }
  theme = Theme::Parse(json, file);
  // Frames are cut from the new theme's pictures.
  std::erase_if(sprites, [](const auto& entry) { return entry.first.starts_with("@"); });
}

std::shared_ptr<const Sprite> Assets::ThemeFrame(std::string_view name) {
  std::string key = "@" + std::string(name);
  if (auto found = sprites.find(key); found != sprites.end()) return found->second;
  const Platform::ThemeFrame* frame = theme.FindFrame(name);
  if (!frame) throw AssetError(fmt::format("The theme {} has no frame \"{}\"", theme.File(), name));
  auto base = LoadSprite(frame->Sprite);
  auto sprite = std::make_shared<Sprite>(*base);
  sprite->Border = frame->Border;
  sprites[key] = sprite;
  return sprite;
}

void Assets::Step() {
  // One queued load a frame: work spread over frames, as a loading screen expects.
  if (pending.empty()) return;
  auto next = std::move(pending.front());
  pending.pop_front();
  next();
}

}  // namespace Orrindel::Platform
