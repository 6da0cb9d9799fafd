/*
 * Holds a pose, the tracks that drive it and a child node for each rig point, and draws the pose
 * as textured quads. SetRig builds and drops these together, so a null pose means no rig: most
 * methods then do nothing, while Pose and Tracks throw. Each frame Advance steps the tracks,
 * applies them to the pose and moves the point nodes. Drawing, bounds and point nodes share one
 * conversion: rig units times UnitScale, with x negated under FlipX.
 */
#include "platform/animation/rig_view.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
void RigView::OnCreated() {
  auto rig = Rig;
  SetRig(rig);
  if (!pose) return;
  if (!Skins.empty()) SetSkins(Skins);
  if (!Animation.empty()) {
    // A clip the rig lacks costs only a warning; the view then shows its setup pose.
    try {
      tracks->Set(0, Animation, true);
    } catch (const InvalidOperationError& error) {
      Log::Warning("{}: {}", GetNode().Path(), error.what());
    }
  }
  // Zero seconds plays nothing but applies the clip's first moment and places the point nodes
  // before the first frame.
  Advance(0);
}

void RigView::SetRig(std::shared_ptr<const RigAsset> rig) {
  for (auto& point : points)
    if (Node* node = point.Get()) node->Destroy();
  points.clear();
  Rig = std::move(rig);
  // The old tracks go without raising Interrupted for their entries.
  tracks.reset();
  pose.reset();
  if (!Rig || !Rig->Data) return;
  pose = std::make_unique<RigPose>(Rig->Data);
  tracks = std::make_unique<RigTracks>(Rig->Data);
  // Nodes are made in the order of the data's points; MovePoints pairs the two by index.
  for (const RigPoint& point : Rig->Data->Points()) {
    Node& node = GetScene().CreateNode(point.Name, &GetNode());
    points.push_back(HandleOf(&node));
  }
  MovePoints();
}

RigPose& RigView::Pose() {
  if (!pose) throw InvalidOperationError(GetNode().Path() + " shows no rig");
  return *pose;
}

RigTracks& RigView::Tracks() {
  if (!tracks) throw InvalidOperationError(GetNode().Path() + " shows no rig");
  return *tracks;
}

void RigView::SetSkins(const std::vector<std::string>& skins) {
  if (!pose || skins.empty()) return;
  RigSkin composite("composite");
  for (const std::string& name : skins)
    if (const RigSkin* skin = pose->Data().FindSkin(name)) composite.Append(*skin);
  pose->SetSkin(&composite);
  // Setup first, clips after: the other order would wipe the attachments and colours the clips had
  // just set.
  pose->SetSlotsToSetupPose();
  tracks->Apply(*pose);
}

bool RigView::SetSkin(const std::string& skin) {
  if (!pose || !pose->SetSkin(skin)) return false;
  pose->SetSlotsToSetupPose();
  tracks->Apply(*pose);
  return true;
}

void RigView::TintSlots(const std::string& prefix, Color colour) {
  if (!pose) return;
  const auto& slots = pose->Data().Slots();
  // An empty prefix matches every slot.
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].Name.starts_with(prefix)) pose->SetSlotColor(static_cast<int>(i), colour);
  tracks->Apply(*pose);
}

void RigView::Advance(double seconds) {
  if (!pose) return;
  tracks->Update(static_cast<float>(seconds));
  // A handler of the tracks' events may have taken the rig away.
  if (!pose) return;
  tracks->Apply(*pose);
  MovePoints();
}

void RigView::OnFrame() { Advance(GetClock().DeltaTime()); }

// At 100 pixels per unit, one rig unit is 0.01 world units.
double RigView::UnitScale() const { return pose ? 1.0 / pose->Data().PixelsPerUnit() : 1.0; }

void RigView::MovePoints() {
  if (!pose) return;
  double scale = UnitScale();
  const auto& rigPoints = pose->Data().Points();
  for (size_t i = 0; i < points.size() && i < rigPoints.size(); ++i) {
    Node* node = points[i].Get();
    if (!node) continue;
    auto at = pose->Point(rigPoints[i].Name);
    if (!at) continue;
    double x = at->first * scale * (FlipX ? -1 : 1);
    // Z is kept, so a depth given to the node survives. A point at x 50 with 100 pixels per unit
    // sits at 0.5, or at -0.5 when flipped.
    node->SetLocalPosition({x, at->second * scale, node->LocalPosition().Z});
  }
}

Node* RigView::PointNode(const std::string& name) const {
  // Compares the nodes' present names, so a renamed node is found only under its new name; the
  // first match wins.
  for (const auto& point : points)
    if (Node* node = point.Get(); node && node->Name() == name) return node;
  return nullptr;
}

void RigView::Draw(DrawList& list) {
  if (!pose || !Rig) return;
  const Mat4& m = GetNode().WorldMatrix();
  double scale = UnitScale();
  // Measures one rig unit along x after the node's transform, to ask for pictures at their size on
  // screen. With 100 pixels per unit, a node scale of 2 and 50 list pixels per unit, it is 0.02 *
  // 50 = 1 pixel.
  Vec3 axis = m.TransformVector({scale, 0, 0});
  double pixelsPerRigUnit = std::hypot(axis.X, axis.Y) * list.PixelsPerUnit();
  const Color& tint = Colour;
  for (const RigDrawItem& item : pose->DrawItems()) {
    const Picture* picture = Rig->PictureOf(*item.Picture);
    if (!picture) continue;

    AtlasRegion region = list.Resolve(*picture, item.Picture->Width * item.Picture->ScaleX * pixelsPerRigUnit,
                                      item.Picture->Height * item.Picture->ScaleY * pixelsPerRigUnit);
    if (!region.Page) continue;
    std::array<Vec2, 4> corners;
    for (int c = 0; c < 4; ++c) {
      double x = item.Corners[c][0] * scale * (FlipX ? -1 : 1), y = item.Corners[c][1] * scale;
      corners[static_cast<size_t>(c)] = m.TransformPoint({x, y, 0}).XY();
    }
    // Negating x reverses the order in which the corners run round the quad; swapping them in
    // pairs restores it. The texture coordinates are swapped alike below, so each corner keeps its
    // own part of the picture.
    if (FlipX) {
      std::swap(corners[0], corners[1]);
      std::swap(corners[2], corners[3]);
    }
    std::array<Vec2, 4> uvs = {Vec2{region.U0, region.V1}, Vec2{region.U1, region.V1}, Vec2{region.U1, region.V0},
                               Vec2{region.U0, region.V0}};
    if (FlipX) {
      std::swap(uvs[0], uvs[1]);
      std::swap(uvs[2], uvs[3]);
    }
    list.AddQuad(*region.Page, corners, uvs, item.Color * tint);
  }
}

Bounds RigView::GetBounds() const {
  const Mat4& m = GetNode().WorldMatrix();
  Vec3 origin = m.TransformPoint({0, 0, 0});
  Bounds bounds{origin, origin};
  if (!pose) return bounds;
  auto box = pose->Bounds();
  if (!box) return bounds;
  double scale = UnitScale();
  bool first = true;
  // All four corners are transformed because the node may be turned. The first replaces the
  // starting box, which would otherwise always stretch the bounds to the node's origin.
  for (double x : {box->MinX, box->MaxX})
    for (double y : {box->MinY, box->MaxY}) {
      Vec3 p = m.TransformPoint({x * scale * (FlipX ? -1 : 1), y * scale, 0});
      if (first) bounds = {p, p};
      bounds.Encapsulate(p);
      first = false;
    }
  return bounds;
}

}  // namespace Orrindel::Platform
