/*
 * Loads rig files with their pictures and hands out one shared copy for as long as someone holds
 * it. A load reads the text, parses the JSON, decodes the pictures named under skins and then
 * builds the RigData, which may ask back for a decoded picture's size. The cache holds weak
 * pointers, so it keeps no rig alive by itself. A template field reaches the same load through the
 * JsonConverter, which takes the store and bundle from the current SpawnContext.
 */
#include "platform/animation/rig_asset.h"

#include <fmt/format.h>

#include <unordered_map>

#include "platform/assets/asset_error.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/assets.h"
#include "platform/assets/spawn_context.h"

namespace Orrindel::Platform {

const Picture* RigAsset::PictureOf(const RigPicture& picture) const {
  auto found = Pictures.find(picture.Image.generic_string());
  return found == Pictures.end() ? nullptr : found->second.get();
}

std::shared_ptr<const RigAsset> RigAsset::Load(Assets& assets, const std::string& path) {
  return Load(assets, path, nullptr);
}

std::shared_ptr<const RigAsset> RigAsset::Load(Assets& assets, const std::string& path, const AssetSource* source) {
  // Shared while in use: a second view of a rig on screen reads nothing again. Bundles keep their own copy.
  static std::unordered_map<std::string, std::weak_ptr<const RigAsset>> cache;
  // The source's id keeps equal paths in different bundles apart: for id 3, "rigs/a.rig.json" is
  // kept as "3:rigs/a.rig.json".
  const std::string key = source ? std::to_string(source->Id()) + ":" + path : path;
  if (auto cached = cache[key].lock()) return cached;
  auto read = [&assets, source](const std::string& file) -> std::optional<std::string> {
    if (source)
      if (auto bytes = source->Read(file)) return bytes;
    return assets.ReadText(file);
  };
  auto text = read(path);
  if (!text) throw AssetError(fmt::format("No rig \"{}\"", path));
  auto rig = std::make_shared<RigAsset>();
  rig->Path = path;
  // The folder keeps its trailing slash, so image paths can be appended as they are:
  // "rigs/hero/hero.rig.json" gives "rigs/hero/" and the name "hero". A path without a slash gives
  // an empty folder.
  std::string folder = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  std::string name = path.substr(folder.size());
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  Json document;
  try {
    document = Json::Parse(*text);
  } catch (const JsonError& error) {
    throw AssetError(fmt::format("{}: {}", path, error.what()));
  }
  // The pictures first, so that a picture without a size takes its own.
  if (const Json* skins = document.Find("skins"); skins && skins->IsObject())
    for (const auto& [skinName, slots] : skins->AsObject())
      for (const auto& [slotName, attachments] : slots.IsObject() ? slots.AsObject() : Json::Object{})
        for (const auto& [attachment, picture] : attachments.IsObject() ? attachments.AsObject() : Json::Object{}) {
          const Json* image = picture.Find("image");
          // Entries without a usable image are passed over here; RigData::Parse reports them with
          // their place in the document. An image named by several attachments is decoded once.
          if (!image || !image->IsString() || rig->Pictures.contains(image->AsString())) continue;
          std::string file = folder + image->AsString();
          auto bytes = read(file);
          if (!bytes)
            throw AssetError(fmt::format("{}: skins.{}.{}.{} names the picture {}, which is missing", path, skinName,
                                         slotName, attachment, file));
          rig->Pictures[image->AsString()] = Picture::Decode(file, std::move(*bytes));
        }
  try {
    rig->Data = RigData::Parse(document, name, folder, [&rig](const std::string& image) {
      std::optional<std::pair<float, float>> size;
      if (auto found = rig->Pictures.find(image); found != rig->Pictures.end())
        size = std::pair{static_cast<float>(found->second->Width()), static_cast<float>(found->second->Height())};
      return size;
    });
  } catch (const JsonError& error) {
    throw AssetError(fmt::format("{}: {}", path, error.what()));
  }
  // Stored only once everything has succeeded, so after a throw the next call reads the files
  // again.
  cache[key] = rig;
  return rig;
}

}  // namespace Orrindel::Platform

namespace Orrindel {

void JsonConverter<std::shared_ptr<const Platform::RigAsset>>::Read(const Json& json,
                                                                    std::shared_ptr<const Platform::RigAsset>& out,
                                                                    const JsonReadOptions&) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  auto* context = Platform::SpawnContext::Current();
  if (!context) throw JsonError("a rig can only be named while a template is spawned");
  try {
    out = Platform::RigAsset::Load(context->Store, json.AsString(), context->Source.Source().get());
  } catch (const Platform::AssetError& error) {
    // Passed on as a JsonError, the same type this converter throws when there is no context.
    throw JsonError(error.what());
  }
}

}  // namespace Orrindel
