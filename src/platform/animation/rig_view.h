// Shows a rig in the world: poses it from its two tracks every frame, draws its slots in order at its node
// (rig units scaled to world units by the rig's pixelsPerUnit), and keeps a child node for each of the rig's
// points where that point is, so that effects and overlays placed under one follow the rig. The node owns it.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/animation/rig_asset.h"
#include "platform/animation/rig_tracks.h"
#include "platform/assets/template_fields.h"
#include "platform/graphics/drawable.h"

namespace Orrindel::Platform {

class RigView : public Drawable {
 public:
  std::shared_ptr<const RigAsset> Rig;
  std::vector<std::string> Skins;  // composed in order when the view starts
  std::string Animation;           // looped on track 0 from the start, when set
  Color Colour;                    // over the whole rig
  bool FlipX = false;

  static constexpr auto Fields() {
    using T = RigView;
    return std::tuple{Field{"rig", &T::Rig},
                      Field{"skins", &T::Skins},
                      Field{"animation", &T::Animation},
                      Field{"colour", &T::Colour},
                      Field{"flipX", &T::FlipX},
                      Field{"sortOrder", &T::SortOrder},
                      Field{"depthBias", &T::DepthBias}};
  }

  // Shows another rig (or none), from its setup pose, with no clip playing.
  void SetRig(std::shared_ptr<const RigAsset> rig);
  bool HasRig() const { return pose != nullptr; }
  const RigData* Data() const { return pose ? &pose->Data() : nullptr; }
  RigPose& Pose();
  RigTracks& Tracks();

  // Wears a skin made of the named skins, later ones winning where two fill the same attachment; names the rig
  // lacks are skipped, and an empty list changes nothing. Slots go back to their setup pose and the tracks'
  // clips are applied again, so the new look shows at once.
  void SetSkins(const std::vector<std::string>& skins);
  // Wears the rig's one skin of that name, as it is; false, changing nothing, when the rig has none.
  bool SetSkin(const std::string& skin);
  // Every slot whose name starts with `prefix` takes `colour` as its tint.
  void TintSlots(const std::string& prefix, Color colour);
  // Advances the tracks by `seconds` and poses the rig now (0 shows a change in the same frame).
  void Advance(double seconds);

  // The node that follows the rig's point of that name; null when the rig has none.
  Node* PointNode(const std::string& name) const;

  void Draw(DrawList& list) override;
  Bounds GetBounds() const override;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  double UnitScale() const;  // world units per rig unit
  void MovePoints();

  std::unique_ptr<RigPose> pose;
  std::unique_ptr<RigTracks> tracks;
  std::vector<Handle<Node>> points;
};

}  // namespace Orrindel::Platform
