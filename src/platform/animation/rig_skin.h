// A skin: the pictures that slots show, keyed by slot and attachment name. Skins are composed by copying one
// into another, where a picture under the same key replaces the one before.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/text/text_color.h"

namespace Orrindel::Platform {

// A picture hung on a slot's bone: its centre, turn and scale relative to the bone, and its drawn size in rig
// units.
struct RigPicture {
  std::filesystem::path Image;  // relative to the rig's folder
  float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
  float Width = 0, Height = 0;  // 0: the picture's own size
  TextColor Color;
};

class RigSkin {
 public:
  using Key = std::pair<int, std::string>;  // slot index, attachment name

  explicit RigSkin(std::string name = {}) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  void Set(int slot, const std::string& attachment, RigPicture picture) {
    pictures[{slot, attachment}] = std::move(picture);
  }
  const RigPicture* Find(int slot, const std::string& attachment) const {
    auto found = pictures.find(Key{slot, attachment});
    return found == pictures.end() ? nullptr : &found->second;
  }
  // Copies every picture of `other` in, replacing those under the same key.
  void Append(const RigSkin& other) {
    for (const auto& [key, picture] : other.pictures) pictures[key] = picture;
  }
  const std::map<Key, RigPicture>& Pictures() const { return pictures; }
  bool Empty() const { return pictures.empty(); }

 private:
  std::string name;
  std::map<Key, RigPicture> pictures;
};

}  // namespace Orrindel::Platform
