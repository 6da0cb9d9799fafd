/*
 * Keeps one character's current bone and slot state apart from the shared rig, and turns it into
 * placed pictures. Local bone values change first, then UpdateWorld must run before DrawItems,
 * Bounds or Point, which read the world transforms and do not refresh them. Slots hold a base and
 * a current value, so that changes made by clips can be undone without losing a tint.
 */
#include "platform/animation/rig_pose.h"

#include <algorithm>
#include <cmath>

namespace Orrindel::Platform {

// Scales first, then turns counter-clockwise with y up, then moves. With 90 degrees, scaleX 2 and
// scaleY 1, the point (1, 0) becomes (2, 0), then (0, 2), then shifts by x and y.
RigTransform RigTransform::Of(float x, float y, float degrees, float scaleX, float scaleY) {
  float radians = degrees * 3.14159265358979f / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  return {c * scaleX, -s * scaleY, s * scaleX, c * scaleY, x, y};
}

// The right side is applied first, so parent * local takes a point through the bone, then the
// parent.
RigTransform RigTransform::operator*(const RigTransform& o) const {
  return {A * o.A + B * o.C, A * o.B + B * o.D,     C * o.A + D * o.C,
          C * o.B + D * o.D, A * o.X + B * o.Y + X, C * o.X + D * o.Y + Y};
}

RigPose::RigPose(std::shared_ptr<const RigData> rig) : data(std::move(rig)) {
  bones.resize(data->Bones().size());
  slots.resize(data->Slots().size());
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
  UpdateWorld();
}

RigPose::SlotState* RigPose::FindSlot(const std::string& name) {
  int index = data->FindSlot(name);
  return index < 0 ? nullptr : &slots[static_cast<size_t>(index)];
}

void RigPose::SetSkin(const RigSkin* value) { skin = value ? *value : RigSkin(); }

bool RigPose::SetSkin(const std::string& name) {
  const RigSkin* found = data->FindSkin(name);
  if (!found) return false;
  SetSkin(found);
  return true;
}

// Both are set, so the tint shows at once and survives ResetForClips. An index out of range makes
// at() throw.
void RigPose::SetSlotColor(int slot, TextColor value) {
  auto& state = slots.at(static_cast<size_t>(slot));
  state.BaseColor = value;
  state.Color = value;
}

void RigPose::SetBonesToSetupPose() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const RigBone& setup = data->Bones()[i];
    bones[i].X = setup.X;
    bones[i].Y = setup.Y;
    bones[i].Rotation = setup.Rotation;
    bones[i].ScaleX = setup.ScaleX;
    bones[i].ScaleY = setup.ScaleY;
  }
}

void RigPose::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots.size(); ++i) {
    const RigSlot& setup = data->Slots()[i];
    slots[i].Color = slots[i].BaseColor = setup.Color;
    slots[i].Attachment = slots[i].BaseAttachment = setup.Attachment;
  }
}

void RigPose::ResetForClips() {
  SetBonesToSetupPose();
  for (auto& slot : slots) {
    slot.Color = slot.BaseColor;
    slot.Attachment = slot.BaseAttachment;
  }
}

// One pass is enough because RigData::Parse puts parents before their children, so the parent's
// World is already new here.
void RigPose::UpdateWorld() {
  for (size_t i = 0; i < bones.size(); ++i) {
    BoneState& bone = bones[i];
    RigTransform local = RigTransform::Of(bone.X, bone.Y, bone.Rotation, bone.ScaleX, bone.ScaleY);
    int parent = data->Bones()[i].Parent;
    bone.World = parent < 0 ? local : bones[static_cast<size_t>(parent)].World * local;
  }
}

const RigPicture* RigPose::PictureOf(int slot) const {
  const auto& state = slots[static_cast<size_t>(slot)];
  if (!state.Attachment) return nullptr;
  // The fallback works per picture: a skin that replaces one attachment still shows the default
  // skin's others.
  if (const RigPicture* own = skin.Find(slot, *state.Attachment)) return own;
  if (const RigSkin* fallback = data->DefaultSkin()) return fallback->Find(slot, *state.Attachment);
  return nullptr;
}

std::vector<RigDrawItem> RigPose::DrawItems() const {
  std::vector<RigDrawItem> items;
  for (size_t i = 0; i < slots.size(); ++i) {
    const RigPicture* picture = PictureOf(static_cast<int>(i));
    if (!picture || picture->Width <= 0 || picture->Height <= 0) continue;
    RigDrawItem item;
    item.Slot = static_cast<int>(i);
    item.Picture = picture;
    const RigTransform& bone = bones[static_cast<size_t>(data->Slots()[i].Bone)].World;
    RigTransform place =
        bone * RigTransform::Of(picture->X, picture->Y, picture->Rotation, picture->ScaleX, picture->ScaleY);
    // A picture is centred on its placement: 64 by 32 gives corners from (-32, -16) to (32, 16).
    float hw = picture->Width / 2, hh = picture->Height / 2;
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int c = 0; c < 4; ++c) place.Apply(corners[c][0], corners[c][1], item.Corners[c][0], item.Corners[c][1]);
    item.Color = color * slots[i].Color * picture->Color;
    // Items follow slot order, and each points at a picture inside the worn skin or the rig, so
    // they must not outlive either.
    items.push_back(item);
  }
  return items;
}

std::optional<RigBox> RigPose::Bounds() const {
  std::optional<RigBox> box;
  for (const RigDrawItem& item : DrawItems())
    for (const auto& corner : item.Corners) {
      // Starts from the first corner rather than 0, otherwise a box from 10 to 20 would reach back
      // to the origin.
      if (!box) box = RigBox{corner[0], corner[1], corner[0], corner[1]};
      box->MinX = std::min(box->MinX, corner[0]);
      box->MinY = std::min(box->MinY, corner[1]);
      box->MaxX = std::max(box->MaxX, corner[0]);
      box->MaxY = std::max(box->MaxY, corner[1]);
    }
  return box;
}

std::optional<std::pair<float, float>> RigPose::Point(const std::string& name) const {
  for (const RigPoint& point : data->Points())
    if (point.Name == name) {
      std::pair<float, float> at;
      bones[static_cast<size_t>(point.Bone)].World.Apply(point.X, point.Y, at.first, at.second);
      return at;
    }
  return std::nullopt;
}

}  // namespace Orrindel::Platform
