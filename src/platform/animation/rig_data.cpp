/*
 * Turns a rig's JSON into a checked RigData that callers can only read. Parse builds in the order
 * bones, slots, skins, points, animations, because later sections name bones and slots that are
 * turned into indices as they are read, and an unknown name throws. Nested WithPath calls carry
 * the place in the document, so that an error can name the member at fault. The half-built rig is
 * local to Parse, so a throw leaves nothing behind. Load wraps this for a file on disk and turns
 * JSON errors into FormatError.
 */
#include "platform/animation/rig_data.h"

#include <algorithm>

#include "base/error.h"
#include "base/file_io.h"

namespace Orrindel::Platform {
namespace {

// Missing and null members both give the fallback; other values go through AsDouble under the
// key's path.
float Number(const Json& object, std::string_view key, float fallback) {
  const Json* value = object.Find(key);
  if (!value || value->IsNull()) return fallback;
  float result = fallback;
  WithPath(key, [&] { result = static_cast<float>(value->AsDouble()); });
  return result;
}

// Missing and null both come back as nullopt, while an empty string is kept as a value, so callers
// that need a name test for empty themselves.
std::optional<std::string> Text(const Json& object, std::string_view key) {
  const Json* value = object.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  std::string result;
  WithPath(key, [&] { result = value->AsString(); });
  return result;
}

// The fallback serves only a missing or null colour; text that does not parse throws, so a typing
// mistake does not turn into the default unnoticed.
TextColor ColorOf(const Json& object, std::string_view key, TextColor fallback) {
  auto text = Text(object, key);
  if (!text) return fallback;
  auto color = ParseColorText(*text);
  if (!color) throw JsonError("\"" + *text + "\" is not a colour", std::string(key));
  return *color;
}

CurveKind CurveOf(const Json& key) {
  auto name = Text(key, "curve");
  if (!name) return CurveKind::Linear;
  auto curve = CurveFromName(*name);
  if (!curve) throw JsonError("\"" + *name + "\" is not a curve (linear, ease or step)", "curve");
  return *curve;
}

// Reads one timeline of a clip: the read callback takes the value from a key object, while time
// and curve are handled the same way for each kind. The duration belongs to the whole clip and
// only grows here, so timelines ending at 0.5 and 1.2 leave it at 1.2 in either order.
template <class V, class Read>
std::vector<RigKey<V>> Keys(const Json& timeline, float& duration, Read&& read) {
  std::vector<RigKey<V>> keys;
  const auto& array = timeline.AsArray();
  for (size_t i = 0; i < array.size(); ++i)
    WithPath(IndexSegment(i), [&] {
      const Json& key = array[i];
      if (!key.IsObject()) throw JsonError("a key is " + key.Describe() + ", not an object");
      RigKey<V> k;
      k.Time = Number(key, "time", 0);
      if (k.Time < 0) throw JsonError("a key's time is negative", "time");
      k.Value = read(key);
      k.Curve = CurveOf(key);
      duration = std::max(duration, k.Time);
      keys.push_back(std::move(k));
    });
  // Keys may be listed in any order. The stable sort keeps keys of equal time in file order, so
  // times 1, 0, 1 become 0, 1, 1 with the two at 1 as listed.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
  // An empty timeline is refused, so a timeline vector is empty only when the clip does not have
  // that timeline.
  if (keys.empty()) throw JsonError("a timeline has no keys");
  return keys;
}

}  // namespace

const RigSkin* RigData::FindSkin(const std::string& skin) const {
  auto found = skins.find(skin);
  return found == skins.end() ? nullptr : &found->second;
}

const RigClip* RigData::FindClip(const std::string& clip) const {
  auto found = clips.find(clip);
  return found == clips.end() ? nullptr : &found->second;
}

// Bones are searched in order and the index is the position in the file's list; Parse refuses
// repeated names, so the first match is the only one. Returns -1 for an unknown name.
int RigData::FindBone(const std::string& bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].Name == bone) return static_cast<int>(i);
  return -1;
}

int RigData::FindSlot(const std::string& slot) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].Name == slot) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const RigData> RigData::Parse(const Json& document, std::string rigName,
                                              const std::filesystem::path& folder, const PictureSize& pictureSize) {
  auto rig = std::make_shared<RigData>();
  if (!document.IsObject()) throw JsonError("a rig is " + document.Describe() + ", not an object");
  rig->name = Text(document, "name").value_or(std::move(rigName));
  rig->folder = folder;
  rig->pixelsPerUnit = Number(document, "pixelsPerUnit", 100);
  // The negated comparison refuses NaN along with 0 and negative numbers.
  if (!(rig->pixelsPerUnit > 0)) throw JsonError("must be above 0", "pixelsPerUnit");

  // Looks a bone up among those already added. While bones are being read this accepts only
  // earlier ones, so a parent's index is below its child's and no cycle can arise.
  // RigPose::UpdateWorld relies on that order. Slots and points are read after the bones and can
  // name whichever bone they like.
  auto boneIndex = [&rig](const Json& owner, std::string_view key) {
    auto name = Text(owner, key);
    if (!name) throw JsonError("names no bone", std::string(key));
    int index = rig->FindBone(*name);
    if (index < 0) throw JsonError("\"" + *name + "\" is not a bone listed before", std::string(key));
    return index;
  };

  WithPath("bones", [&] {
    const auto& bones = document["bones"].AsArray();
    if (bones.empty()) throw JsonError("a rig needs a root bone");
    for (size_t i = 0; i < bones.size(); ++i)
      WithPath(IndexSegment(i), [&] {
        const Json& b = bones[i];
        RigBone bone;
        bone.Name = Text(b, "name").value_or("");
        if (bone.Name.empty()) throw JsonError("a bone needs a name", "name");
        if (rig->FindBone(bone.Name) >= 0) throw JsonError("\"" + bone.Name + "\" is listed twice", "name");
        if (i > 0)
          bone.Parent = boneIndex(b, "parent");
        else if (b.Find("parent"))
          throw JsonError("the first bone is the root and has no parent", "parent");
        bone.X = Number(b, "x", 0);
        bone.Y = Number(b, "y", 0);
        bone.Rotation = Number(b, "rotation", 0);
        bone.ScaleX = Number(b, "scaleX", 1);
        bone.ScaleY = Number(b, "scaleY", 1);
        rig->bones.push_back(std::move(bone));
      });
  });

  if (const Json* slots = document.Find("slots"))
    WithPath("slots", [&] {
      for (size_t i = 0; i < slots->AsArray().size(); ++i)
        WithPath(IndexSegment(i), [&] {
          const Json& s = (*slots)[i];
          RigSlot slot;
          slot.Name = Text(s, "name").value_or("");
          if (slot.Name.empty()) throw JsonError("a slot needs a name", "name");
          if (rig->FindSlot(slot.Name) >= 0) throw JsonError("\"" + slot.Name + "\" is listed twice", "name");
          slot.Bone = boneIndex(s, "bone");
          // No attachment leaves the slot empty in the setup pose. The name is not checked against
          // the skins, which are read later and may each hold a different set.
          slot.Attachment = Text(s, "attachment");
          slot.Color = ColorOf(s, "color", TextColor::White());
          rig->slots.push_back(std::move(slot));
        });
    });

  auto slotIndex = [&rig](const std::string& name) {
    int index = rig->FindSlot(name);
    if (index < 0) throw JsonError("\"" + name + "\" is not a slot");
    return index;
  };

  if (const Json* skins = document.Find("skins"))
    WithPath("skins", [&] {
      // Members are named, not bound: not every compiler lets a lambda capture a structured binding.
      for (const Json::Member& skinEntry : skins->AsObject())
        WithPath(skinEntry.first, [&] {
          const std::string& skinName = skinEntry.first;
          const Json& table = skinEntry.second;
          RigSkin skin(skinName);
          for (const Json::Member& slotEntry : table.AsObject())
            WithPath(slotEntry.first, [&] {
              const std::string& slotName = slotEntry.first;
              const Json& attachments = slotEntry.second;
              int slot = slotIndex(slotName);
              for (const Json::Member& attachmentEntry : attachments.AsObject())
                WithPath(attachmentEntry.first, [&] {
                  const std::string& attachment = attachmentEntry.first;
                  const Json& p = attachmentEntry.second;
                  RigPicture picture;
                  auto image = Text(p, "image");
                  if (!image || image->empty()) throw JsonError("a picture needs an image", "image");
                  picture.Image = *image;
                  picture.X = Number(p, "x", 0);
                  picture.Y = Number(p, "y", 0);
                  picture.Rotation = Number(p, "rotation", 0);
                  picture.ScaleX = Number(p, "scaleX", 1);
                  picture.ScaleY = Number(p, "scaleY", 1);
                  picture.Width = Number(p, "width", 0);
                  picture.Height = Number(p, "height", 0);
                  if (picture.Width < 0 || picture.Height < 0) throw JsonError("a picture's size is negative");
                  // Zero stands for a size not given, and each side is filled in separately: width
                  // 64 with no height on a 128 by 256 picture gives 64 by 256, without keeping
                  // proportions. With no pictureSize, or none known for the image, the side stays
                  // 0 and RigPose::DrawItems leaves the picture out.
                  if ((picture.Width == 0 || picture.Height == 0) && pictureSize)
                    if (auto own = pictureSize(*image)) {
                      if (picture.Width == 0) picture.Width = own->first;
                      if (picture.Height == 0) picture.Height = own->second;
                    }
                  picture.Color = ColorOf(p, "color", TextColor::White());
                  skin.Set(slot, attachment, std::move(picture));
                });
            });
          rig->skins.emplace(skinName, std::move(skin));
        });
    });

  if (const Json* points = document.Find("points"))
    WithPath("points", [&] {
      for (size_t i = 0; i < points->AsArray().size(); ++i)
        WithPath(IndexSegment(i), [&] {
          const Json& p = (*points)[i];
          RigPoint point;
          point.Name = Text(p, "name").value_or("");
          if (point.Name.empty()) throw JsonError("a point needs a name", "name");
          point.Bone = boneIndex(p, "bone");
          // Offsets in the bone's own space; RigPose::Point carries them through the bone's world
          // transform.
          point.X = Number(p, "x", 0);
          point.Y = Number(p, "y", 0);
          rig->points.push_back(std::move(point));
        });
    });

  if (const Json* animations = document.Find("animations"))
    WithPath("animations", [&] {
      for (const Json::Member& clipEntry : animations->AsObject())
        WithPath(clipEntry.first, [&] {
          const std::string& clipName = clipEntry.first;
          const Json& c = clipEntry.second;
          // Duration starts at 0 and is raised by the keys and events below, so a clip without any
          // has length 0.
          RigClip clip;
          clip.Name = clipName;
          if (const Json* bones = c.Find("bones"))
            WithPath("bones", [&] {
              for (const Json::Member& boneEntry : bones->AsObject())
                WithPath(boneEntry.first, [&] {
                  const std::string& boneName = boneEntry.first;
                  const Json& timelines = boneEntry.second;
                  RigBoneTimelines t;
                  // The bone is the member's name here, not a value under a key, so boneIndex does
                  // not fit. The bone list is complete by now, so its order does not matter.
                  t.Bone = rig->FindBone(boneName);
                  if (t.Bone < 0) throw JsonError("\"" + boneName + "\" is not a bone");
                  for (const Json::Member& kindEntry : timelines.AsObject())
                    WithPath(kindEntry.first, [&] {
                      const std::string& kind = kindEntry.first;
                      const Json& keys = kindEntry.second;
                      // The fallback fills in an axis that a key leaves out, and differs by kind:
                      // for {"x": 2} a translate key becomes (2, 0) and a scale key (2, 1).
                      auto pair = [](const Json& k, float fallback) {
                        return std::pair{Number(k, "x", fallback), Number(k, "y", fallback)};
                      };
                      if (kind == "rotate")
                        t.Rotate =
                            Keys<float>(keys, clip.Duration, [](const Json& k) { return Number(k, "value", 0); });
                      else if (kind == "translate")
                        t.Translate = Keys<std::pair<float, float>>(keys, clip.Duration,
                                                                    [&](const Json& k) { return pair(k, 0); });
                      else if (kind == "scale")
                        t.Scale = Keys<std::pair<float, float>>(keys, clip.Duration,
                                                                [&](const Json& k) { return pair(k, 1); });
                      else
                        throw JsonError("a bone timeline is rotate, translate or scale");
                    });
                  clip.Bones.push_back(std::move(t));
                });
            });
          if (const Json* slots = c.Find("slots"))
            WithPath("slots", [&] {
              for (const Json::Member& slotEntry : slots->AsObject())
                WithPath(slotEntry.first, [&] {
                  const std::string& slotName = slotEntry.first;
                  const Json& timelines = slotEntry.second;
                  RigSlotTimelines t;
                  t.Slot = slotIndex(slotName);
                  for (const Json::Member& kindEntry : timelines.AsObject())
                    WithPath(kindEntry.first, [&] {
                      const std::string& kind = kindEntry.first;
                      const Json& keys = kindEntry.second;
                      // A colour key without a colour is white, and an attachment key whose name
                      // is missing or null holds nullopt, the value that stands for no attachment
                      // in a slot.
                      if (kind == "color")
                        t.Color = Keys<TextColor>(
                            keys, clip.Duration, [](const Json& k) { return ColorOf(k, "color", TextColor::White()); });
                      else if (kind == "attachment")
                        t.Attachment = Keys<std::optional<std::string>>(keys, clip.Duration,
                                                                        [](const Json& k) { return Text(k, "name"); });
                      else
                        throw JsonError("a slot timeline is color or attachment");
                    });
                  clip.Slots.push_back(std::move(t));
                });
            });
          if (const Json* events = c.Find("events"))
            WithPath("events", [&] {
              for (size_t i = 0; i < events->AsArray().size(); ++i)
                WithPath(IndexSegment(i), [&] {
                  const Json& e = (*events)[i];
                  RigEventKey event;
                  event.Time = Number(e, "time", 0);
                  event.Name = Text(e, "name").value_or("");
                  if (event.Name.empty()) throw JsonError("an event needs a name", "name");
                  // Int, Float and Text stay empty when the member is missing, so a missing number
                  // can be told from a 0 that was written.
                  if (const Json* v = e.Find("int")) WithPath("int", [&] { event.Int = v->AsInt(); });
                  if (e.Find("float")) event.Float = Number(e, "float", 0);
                  event.Text = Text(e, "string");
                  // Events count towards the length too: with the last key at 0.8 and an event at
                  // 1.0 the clip lasts 1.0.
                  clip.Duration = std::max(clip.Duration, event.Time);
                  clip.Events.push_back(std::move(event));
                });
              std::stable_sort(clip.Events.begin(), clip.Events.end(),
                               [](const auto& a, const auto& b) { return a.Time < b.Time; });
            });
          rig->clips.emplace(clipName, std::move(clip));
        });
    });
  return rig;
}

// Parses without a pictureSize, so pictures that give no width or height keep 0 for that side.
// What ReadFile throws goes on as it is, since the call stands outside the try.
std::shared_ptr<const RigData> RigData::Load(const std::filesystem::path& file) {
  std::string text = ReadFile(file, "rig");
  try {
    return Parse(Json::Parse(text), StemBeforeFirstDot(file), file.parent_path());
  } catch (const JsonError& error) {
    throw FormatError("The rig " + file.string() + " is not valid: " + error.what());
  }
}

}  // namespace Orrindel::Platform
