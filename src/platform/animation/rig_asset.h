// A rig ready to show: its data and the pictures its skins hang, read once through the program's assets and
// shared by every view of it. Templates name a rig by its file's path ("rigs/hero/hero.rig.json").
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/fields.h"
#include "platform/animation/rig_data.h"
#include "platform/assets/picture.h"

namespace Orrindel::Platform {

class Assets;
class AssetSource;

struct RigAsset {
  std::string Path;
  std::shared_ptr<const RigData> Data;
  std::map<std::string, std::shared_ptr<const Picture>> Pictures;  // by the image path of the rig file

  const Picture* PictureOf(const RigPicture& picture) const;

  // Reads the rig and every picture it names; shared while anyone holds it. Throws AssetError naming the file
  // that is missing or broken.
  static std::shared_ptr<const RigAsset> Load(Assets& assets, const std::string& path);
  // The same, read from `source` first (the bundle of the template that names the rig), then the resources.
  static std::shared_ptr<const RigAsset> Load(Assets& assets, const std::string& path, const AssetSource* source);
};

}  // namespace Orrindel::Platform

namespace Orrindel {

// A template field naming a rig file.
template <>
struct JsonConverter<std::shared_ptr<const Platform::RigAsset>> {
  static void Read(const Json& json, std::shared_ptr<const Platform::RigAsset>& out, const JsonReadOptions&);
  static Json Write(const std::shared_ptr<const Platform::RigAsset>& value) {
    return value ? Json(value->Path) : Json();
  }
};

}  // namespace Orrindel
