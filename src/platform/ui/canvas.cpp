/*
 * Scales and places a tree of UI nodes, then draws it or finds what lies under a screen point.
 * Drawing and hit testing both run Layout first and then the same Walk, so a press is judged by
 * the rectangles, masks and groups that drawing uses. A nested canvas that draws as its own layer
 * is left out of its parent's walk and handles its own subtree.
 */
#include "platform/ui/canvas.h"

#include <cmath>
#include <optional>

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Platform {
namespace {

// What a node inherits from those above it. It is passed by value, so a group or mask affects its
// own subtree and not its siblings.
struct WalkState {
  float Alpha = 1;
  std::optional<Rect> Clip;
  bool Input = true;
};

// Visits the graphics of `canvas`'s layer in drawing order, skipping canvases that draw as layers of their own.
template <class Visit>
void Walk(const Canvas& canvas, Node& node, WalkState state, Visit&& visit) {
  if (!node.ActiveSelf()) return;
  if (auto* nested = node.Find<Canvas>(); nested && nested != &canvas && nested->IsLive() && nested->DrawsAsLayer())
    return;
  if (auto* group = node.Find<UiGroup>(); group && group->IsLive()) {
    // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws at 0.25, or at 0.5
    // if it ignores its parents.
    state.Alpha = group->IgnoreParentGroups ? group->Alpha : state.Alpha * group->Alpha;
    state.Input = state.Input && group->BlocksInput;
  }
  auto* mask = node.Find<Mask>();
  bool masking = mask && mask->IsLive();
  for (auto& c : node.Components()) {
    auto* graphic = dynamic_cast<UiGraphic*>(c.get());
    // A mask with ShowGraphic off hides the graphics on its own node but still clips the children.
    if (!graphic || !graphic->IsLive() || (masking && !mask->ShowGraphic)) continue;
    visit(*graphic, state);
  }
  if (masking)
    if (auto* rect = node.Find<UiRect>()) {
      // Applied after the node's own graphics are visited, so a mask clips its descendants and not
      // itself. Nested masks narrow the clip to their overlap.
      Rect r = rect->ScreenRect();
      state.Clip = state.Clip ? state.Clip->Intersect(r) : r;
    }
  for (Node* child : node.Children()) Walk(canvas, *child, state, visit);
}

}  // namespace

bool Canvas::IsRoot() const {
  Node* parent = GetNode().Parent();
  // The search starts at the parent, so that this canvas does not count as its own ancestor.
  return !parent || !parent->FindUp<Canvas>();
}

Canvas& Canvas::LayerCanvas() {
  for (Canvas* c = this; c;) {
    if (c->DrawsAsLayer()) return *c;
    Node* parent = c->GetNode().Parent();
    c = parent ? parent->FindUp<Canvas>() : nullptr;
  }
  return *this;
}

double Canvas::ScaleFactor() const {
  // A nested canvas already inherits the root's scale through its parents; another factor would
  // apply it twice.
  if (!IsRoot()) return 1;
  double w = Screen::Width() / std::max(1.0, ReferenceSize.X), h = Screen::Height() / std::max(1.0, ReferenceSize.Y);
  double t = std::clamp(MatchHeight, 0.0, 1.0);
  // Blending the logarithms treats doubling and halving as equal opposites: a screen twice as wide
  // and half as high as the design gives 1 at the midpoint, where a plain average would give 1.25.
  return std::pow(2.0, std::log2(w) * (1 - t) + std::log2(h) * t);
}

Rect Canvas::RootRect() const {
  double s = ScaleFactor();
  // A 1440 by 1080 screen matched to a width of 1920 has scale 0.75 and a rectangle of 1920 by
  // 1440 units.
  return {0, 0, Screen::Width() / s, Screen::Height() / s};
}

void Canvas::Layout() {
  Node& node = GetNode();
  if (IsRoot()) {
    double s = ScaleFactor();
    // The root sits at the screen's lower-left corner; everything under it is in design units.
    if (!(node.LocalScale() == Vec3{s, s, 1})) node.SetLocalScale({s, s, 1});
    if (!(node.LocalPosition() == Vec3{})) node.SetLocalPosition({});
    if (!(node.LocalEuler() == Vec3{})) node.SetLocalEuler({});
  }
  // Sizes that follow content first, children before parents; then places, parents first, so each child
  // anchors to its parent's new rectangle and each group arranges children that know their size.
  std::vector<Node*> order;
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    order.push_back(n);
    // Pushed in reverse so that the first child is popped first. Parents therefore precede their
    // children in the list, and reading it backwards meets children before parents.
    for (auto it = n->Children().rbegin(); it != n->Children().rend(); ++it) stack.push_back(*it);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (auto* fitter = (*it)->Find<SizeFitter>(); fitter && fitter->IsLive()) fitter->Fit();
  for (Node* n : order) {
    if (auto* rect = n->Find<UiRect>()) rect->Apply();
    if (auto* group = n->Find<LayoutGroup>(); group && group->IsLive()) group->Arrange();
  }
}

void Canvas::DrawLayer(DrawList& list) {
  if (!IsLive()) return;
  Layout();
  double order = 0;
  Walk(*this, GetNode(), {}, [&](UiGraphic& graphic, const WalkState& state) {
    // The rising number keeps the walk's order, so children draw over their parents and later
    // siblings over earlier ones.
    list.BeginItem(0, order++);
    // Set for each graphic, even when there is no clip, so that none depends on what the one
    // before it left.
    list.SetClip(state.Clip);
    list.SetAlphaScale(state.Alpha);
    graphic.Draw(list);
  });
}

std::vector<UiGraphic*> Canvas::HitTest(Vec2 screen) {
  std::vector<UiGraphic*> hits;
  if (!IsLive()) return hits;
  Layout();
  Walk(*this, GetNode(), {}, [&](UiGraphic& graphic, const WalkState& state) {
    // The group's input flag gathered on the way down applies as well as the graphic's own.
    if (!graphic.BlocksInput || !state.Input) return;
    if (state.Clip && !state.Clip->Contains(screen)) return;
    if (auto* rect = graphic.GetRect(); rect && rect->ContainsScreenPoint(screen)) hits.push_back(&graphic);
  });
  // The walk runs back to front, so the last graphic drawn, which is on top, has to come first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Vec2 Canvas::ScreenToLocal(Vec2 screen, const Node& node) const {
  // A root canvas's space is the screen's, scaled; so a screen point maps through the node's world matrix.
  return node.WorldToLocal({screen.X, screen.Y, 0}).XY();
}

Vec2 Canvas::WorldToLocal(const Camera& camera, Vec3 world, const Node& node) const {
  return ScreenToLocal(camera.WorldToScreen(world), node);
}

bool UiGroup::AllowsInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    auto* group = n->Find<UiGroup>();
    if (!group || !group->IsLive()) continue;
    // Every live group from the node upwards must agree. One that ignores its parents is still
    // asked itself before the climb stops, so it can refuse but is not overruled from above.
    if (!group->Interactable) return false;
    if (group->IgnoreParentGroups) break;
  }
  return true;
}

}  // namespace Orrindel::Platform
