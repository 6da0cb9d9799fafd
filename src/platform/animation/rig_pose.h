// One posed instance of a rig: the bones' current placement, each slot's colour and attachment, the skin it
// wears and a colour over everything. Clips move it through RigTracks::Apply; RigView draws it. Positions are
// in rig units with y up, relative to the rig's origin.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/rig_data.h"

namespace Orrindel::Platform {

// A 2D affine placement: p' = (A·x + B·y + X, C·x + D·y + Y).
struct RigTransform {
  float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;
  static RigTransform Of(float x, float y, float degrees, float scaleX, float scaleY);
  RigTransform operator*(const RigTransform& o) const;
  void Apply(float x, float y, float& outX, float& outY) const {
    outX = A * x + B * y + X;
    outY = C * x + D * y + Y;
  }
};

struct RigBox {
  float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// A picture ready to draw: its four corners (lower left, lower right, upper right, upper left) and its colour.
struct RigDrawItem {
  int Slot = 0;
  const RigPicture* Picture = nullptr;
  float Corners[4][2] = {};
  TextColor Color;
};

class RigPose {
 public:
  explicit RigPose(std::shared_ptr<const RigData> data);

  const RigData& Data() const { return *data; }
  const std::shared_ptr<const RigData>& DataPointer() const { return data; }

  struct BoneState {
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    RigTransform World;
  };
  struct SlotState {
    TextColor Color;                        // now, after clips
    std::optional<std::string> Attachment;  // now, after clips
    TextColor BaseColor;                    // what clips return to: the setup colour or a tint
    std::optional<std::string> BaseAttachment;
  };

  std::vector<BoneState>& Bones() { return bones; }
  const std::vector<BoneState>& Bones() const { return bones; }
  std::vector<SlotState>& Slots() { return slots; }
  const std::vector<SlotState>& Slots() const { return slots; }
  SlotState* FindSlot(const std::string& name);

  // Wears a copy of `skin`; null wears none (only the default skin's pictures show).
  void SetSkin(const RigSkin* skin);
  // Wears the rig's skin of that name; false, changing nothing, when there is none.
  bool SetSkin(const std::string& name);
  const RigSkin& Skin() const { return skin; }

  TextColor Color() const { return color; }
  void SetColor(TextColor value) { color = value; }
  // The tint of a slot that clips return to, as dressing it does.
  void SetSlotColor(int slot, TextColor value);

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();  // colours and attachments, tints included
  // Slots back to their base colour and attachment, bones to setup: where clips start from each frame.
  void ResetForClips();
  void UpdateWorld();

  // The picture a slot shows now, from the worn skin or else the default skin; null for none.
  const RigPicture* PictureOf(int slot) const;
  std::vector<RigDrawItem> DrawItems() const;
  // The box around every picture shown, or nothing when none is.
  std::optional<RigBox> Bounds() const;
  // A named point's place in rig units; nothing when the rig has no such point.
  std::optional<std::pair<float, float>> Point(const std::string& name) const;

 private:
  std::shared_ptr<const RigData> data;
  std::vector<BoneState> bones;
  std::vector<SlotState> slots;
  RigSkin skin;
  TextColor color;
};

}  // namespace Orrindel::Platform
