/*
 * Finds, decodes and caches assets by searching a chain of sources: an optional first one, then
 * the resource folders. LoadTemplateFrom and its siblings walk the chain and throw when no source
 * has the asset; ReadTemplate, ReadSprite and ReadSound try one source, answer null when it has
 * nothing, and fill the caches. An exception from one source ends the walk, so a broken file is
 * not passed over for a later one. Loads put off to later frames wait in one queue that Step works
 * through.
 */
#include "platform/assets/assets.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "platform/assets/asset_error.h"

namespace Orrindel::Platform {
namespace {

// For example "3|templates/ui/menu.json" for the source with id 3. The leading digit keeps these
// keys apart from the "@" keys of theme frames in `sprites`.
std::string Key(const AssetSource& source, std::string_view path) {
  return std::to_string(source.Id()) + "|" + std::string(path);
}

std::string Stem(std::string_view path) {
  size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace

// BundleCache is handed *this before the object is complete; its constructor only stores the
// reference.
Assets::Assets(std::filesystem::path resourceFolder, std::filesystem::path bundleFolder)
    : bundles(std::make_unique<BundleCache>(std::move(bundleFolder), *this)) {
  AddResourceFolder(std::move(resourceFolder));
}

Assets::~Assets() = default;

void Assets::AddResourceFolder(std::filesystem::path folder) {
  resources.push_back(std::make_shared<FolderSource>(std::move(folder)));
}

std::vector<Assets::SourcePtr> Assets::Chain(const SourcePtr& first) const {
  std::vector<SourcePtr> chain;
  // A source that is itself a resource folder keeps its place in the list instead of being
  // searched twice: with folders A and B, starting from B still searches A, then B.
  if (first && std::find(resources.begin(), resources.end(), first) == resources.end()) chain.push_back(first);
  chain.insert(chain.end(), resources.begin(), resources.end());
  return chain;
}

std::string Assets::Describe(const std::vector<SourcePtr>& chain) const {
  std::vector<std::string> names;
  names.reserve(chain.size());
  for (const auto& source : chain) names.push_back(source->Describe());
  return Join(names, ", ");
}

std::shared_ptr<const Template> Assets::ReadTemplate(const SourcePtr& source, std::string_view path) {
  std::string file = "templates/" + std::string(path) + ".json";
  std::string key = Key(*source, file);
  if (auto found = templates.find(key); found != templates.end()) return found->second;
  // The cache is filled only after parsing, so a template met again while its includes load is
  // found here and not there: a includes b, b includes a, and the second request for a throws
  // instead of recursing without end.
  if (std::find(including.begin(), including.end(), key) != including.end())
    throw AssetError(fmt::format("{}: includes itself", file));
  auto text = source->Read(file);
  if (!text) return nullptr;
  including.push_back(key);
  std::shared_ptr<const Template> loaded;
  try {
    // Includes start from the same source, so a bundle's template finds the bundle's own files
    // before the resources.
    loaded = Template::Parse(std::string(path), file, *text, source,
                             [this, source](const std::string& include) { return LoadTemplateFrom(source, include); });
  } catch (...) {
    including.pop_back();
    throw;
  }
  including.pop_back();
  templates[key] = loaded;
  return loaded;
}

std::optional<std::string> Assets::FindArt(const AssetSource& source, std::string_view path) {
  for (const char* extension : {".svg", ".png"}) {
    std::string file = "art/" + std::string(path) + extension;
    if (source.Exists(file)) return file;
  }
  // Only a bare name goes on to the index, which is built from the source's whole list the first
  // time it is needed and then kept. "ui_panel_wood" can thus lead to "art/ui/ui_panel_wood.svg";
  // if two files share a name, emplace keeps the first listed.
  if (path.find('/') != std::string_view::npos) return std::nullopt;
  auto [index, fresh] = artByName.try_emplace(source.Id());
  if (fresh)
    for (const std::string& file : source.List())
      if (StartsWith(file, "art/") && (EndsWith(file, ".svg") || EndsWith(file, ".png")))
        index->second.emplace(Stem(file), file);
  auto found = index->second.find(std::string(path));
  if (found == index->second.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<const Sprite> Assets::ReadSprite(const SourcePtr& source, std::string_view path) {
  std::string key = Key(*source, "art:" + std::string(path));
  if (auto found = sprites.find(key); found != sprites.end()) return found->second;
  auto file = FindArt(*source, path);
  if (!file) return nullptr;
  auto bytes = source->Read(*file);
  if (!bytes) return nullptr;
  auto sprite = Sprite::Of(Picture::Decode(*file, std::move(*bytes)));
  sprites[key] = sprite;
  return sprite;
}

std::shared_ptr<const SoundClip> Assets::ReadSound(const SourcePtr& source, std::string_view path) {
  for (const char* extension : {".ogg", ".wav"}) {
    std::string file = "sound/" + std::string(path) + extension;
    std::string key = Key(*source, file);
    if (auto found = sounds.find(key); found != sounds.end()) return found->second;
    if (auto found = largeSounds.find(key); found != largeSounds.end())
      if (auto clip = found->second.lock()) return clip;
    if (auto bytes = source->Read(file)) {
      auto clip = std::make_shared<const SoundClip>(SoundClip{file, std::move(*bytes)});
      // Exactly 1048576 bytes still counts as small and stays cached. With one byte more the map
      // holds only a weak pointer, so the clip goes with its last user; the next request finds
      // lock() empty, reads the file again and replaces the entry.
      if (clip->Bytes.size() > kLargeSoundBytes)
        largeSounds[key] = clip;
      else
        sounds[key] = clip;
      return clip;
    }
  }
  return nullptr;
}

std::shared_ptr<const Template> Assets::LoadTemplateFrom(const SourcePtr& source, std::string_view path) {
  auto chain = Chain(source);
  for (const auto& s : chain)
    if (auto found = ReadTemplate(s, path)) return found;
  throw AssetError(fmt::format("No template \"{}\" in {}", path, Describe(chain)));
}

std::shared_ptr<const Sprite> Assets::LoadSpriteFrom(const SourcePtr& source, std::string_view path) {
  auto chain = Chain(source);
  for (const auto& s : chain)
    if (auto found = ReadSprite(s, path)) return found;
  throw AssetError(fmt::format("No picture \"{}\" in {}", path, Describe(chain)));
}

std::shared_ptr<const SoundClip> Assets::LoadSoundFrom(const SourcePtr& source, std::string_view path) {
  auto chain = Chain(source);
  for (const auto& s : chain)
    if (auto found = ReadSound(s, path)) return found;
  throw AssetError(fmt::format("No sound \"{}\" in {}", path, Describe(chain)));
}

// Null stands for no first source, so just the resource folders are searched.
std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view path) { return LoadTemplateFrom(nullptr, path); }
std::shared_ptr<const Sprite> Assets::LoadSprite(std::string_view path) { return LoadSpriteFrom(nullptr, path); }
std::shared_ptr<const SoundClip> Assets::LoadSound(std::string_view path) { return LoadSoundFrom(nullptr, path); }

std::shared_ptr<const Template> Assets::TryLoadTemplate(std::string_view path) {
  for (const auto& s : resources)
    if (auto found = ReadTemplate(s, path)) return found;
  return nullptr;
}

std::shared_ptr<const Sprite> Assets::TryLoadSprite(std::string_view path) {
  for (const auto& s : resources)
    if (auto found = ReadSprite(s, path)) return found;
  return nullptr;
}

std::optional<std::string> Assets::ReadText(std::string_view path) const {
  for (const auto& s : resources)
    if (auto text = s->Read(path)) return text;
  return std::nullopt;
}

Promise<std::shared_ptr<const Template>> Assets::LoadTemplateAsync(std::string path) {
  return LoadLater<std::shared_ptr<const Template>>([this, path = std::move(path)] { return LoadTemplate(path); });
}

Promise<std::shared_ptr<const Sprite>> Assets::LoadSpriteAsync(std::string path) {
  return LoadLater<std::shared_ptr<const Sprite>>([this, path = std::move(path)] { return LoadSprite(path); });
}

void Assets::SetTheme(std::string_view path) {
  std::string file = "themes/" + std::string(path) + ".json";
  auto text = ReadText(file);
  if (!text) throw AssetError(fmt::format("No theme \"{}\" in {}", path, Describe(resources)));
  Json json;
  try {
    json = Json::Parse(*text);
  } catch (const JsonError& e) {
    throw AssetError(fmt::format("{}: {}", file, e.what()));
  }
  // Assigned only after reading and parsing have succeeded, so a failed switch leaves the old
  // theme and its cached frames in use.
  theme = Theme::Parse(json, file);
  // Frames are cut from the new theme's pictures.
  std::erase_if(sprites, [](const auto& entry) { return entry.first.starts_with("@"); });
}

std::shared_ptr<const Sprite> Assets::ThemeFrame(std::string_view name) {
  std::string key = "@" + std::string(name);
  if (auto found = sprites.find(key); found != sprites.end()) return found->second;
  // The qualified name is needed because inside this class ThemeFrame means the method.
  const Platform::ThemeFrame* frame = theme.FindFrame(name);
  if (!frame) throw AssetError(fmt::format("The theme {} has no frame \"{}\"", theme.File(), name));
  auto base = LoadSprite(frame->Sprite);
  // A copy, since the base sprite is shared through the cache and setting the border on it would
  // change it for its other users.
  auto sprite = std::make_shared<Sprite>(*base);
  sprite->Border = frame->Border;
  sprites[key] = sprite;
  return sprite;
}

void Assets::Step() {
  // One queued load a frame: work spread over frames, as a loading screen expects.
  if (pending.empty()) return;
  // Taken off the queue before it runs, so that a load may queue further loads or even call Step
  // without meeting itself again.
  auto next = std::move(pending.front());
  pending.pop_front();
  next();
}

}  // namespace Orrindel::Platform
