// A rig as its file describes it: bones, slots, skins, points and clips (the format is in docs/content.md). It
// is shared and never changes once read; every character that shows the rig has its own RigPose and RigTracks.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/animation/curve.h"
#include "platform/animation/rig_skin.h"
#include "platform/text/text_color.h"

namespace Orrindel::Platform {

struct RigBone {
  std::string Name;
  int Parent = -1;  // index of a bone listed earlier; -1 for the root
  float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
};

struct RigSlot {
  std::string Name;
  int Bone = 0;
  std::optional<std::string> Attachment;  // shown in the setup pose
  TextColor Color;
};

struct RigPoint {
  std::string Name;
  int Bone = 0;
  float X = 0, Y = 0;
};

struct RigEventKey {
  float Time = 0;
  std::string Name;
  std::optional<int> Int;
  std::optional<float> Float;
  std::optional<std::string> Text;
};

template <class V>
struct RigKey {
  float Time = 0;
  V Value{};
  CurveKind Curve = CurveKind::Linear;
};

struct RigBoneTimelines {
  int Bone = 0;
  std::vector<RigKey<float>> Rotate;
  std::vector<RigKey<std::pair<float, float>>> Translate, Scale;
};

struct RigSlotTimelines {
  int Slot = 0;
  std::vector<RigKey<TextColor>> Color;
  std::vector<RigKey<std::optional<std::string>>> Attachment;  // always stepped
};

struct RigClip {
  std::string Name;
  float Duration = 0;  // the time of the last key or event
  std::vector<RigBoneTimelines> Bones;
  std::vector<RigSlotTimelines> Slots;
  std::vector<RigEventKey> Events;  // sorted by time
};

class RigData {
 public:
  // The own size of a picture (by its image path in the file), for pictures that give no width or height.
  using PictureSize = std::function<std::optional<std::pair<float, float>>(const std::string& image)>;

  // Reads a rig document; `folder` is where its pictures are. Throws JsonError naming the member at fault.
  static std::shared_ptr<const RigData> Parse(const Json& document, std::string name,
                                              const std::filesystem::path& folder = {},
                                              const PictureSize& pictureSize = {});
  // Reads a rig file; throws FormatError naming the file when it cannot be read or is not a rig.
  static std::shared_ptr<const RigData> Load(const std::filesystem::path& file);

  const std::string& Name() const { return name; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  const std::filesystem::path& Folder() const { return folder; }
  const std::vector<RigBone>& Bones() const { return bones; }
  const std::vector<RigSlot>& Slots() const { return slots; }
  const std::vector<RigPoint>& Points() const { return points; }
  // Skins by name; "default" is the one looked in when the worn skin lacks a picture.
  const RigSkin* FindSkin(const std::string& skin) const;
  const RigSkin* DefaultSkin() const { return FindSkin("default"); }
  const std::map<std::string, RigSkin>& Skins() const { return skins; }
  const RigClip* FindClip(const std::string& clip) const;
  const std::map<std::string, RigClip>& Clips() const { return clips; }
  int FindBone(const std::string& bone) const;
  int FindSlot(const std::string& slot) const;

 private:
  std::string name;
  std::filesystem::path folder;
  float pixelsPerUnit = 100;
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;
  std::vector<RigPoint> points;
  std::map<std::string, RigSkin> skins;
  std::map<std::string, RigClip> clips;
};

}  // namespace Orrindel::Platform
