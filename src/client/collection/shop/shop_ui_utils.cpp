/*
 * Changes a whole subtree of the scene at once: one helper darkens its images and labels, the
 * other lays it out from the deepest node up.
 */
#include "client/collection/shop/shop_ui_utils.h"

#include <algorithm>
#include <set>
#include <vector>

#include "client/collection/cards/card_view_full_base.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client::ShopUiUtils {

namespace {

constexpr Platform::Color kDim{kDimFactor, kDimFactor, kDimFactor, 1};

// Counts the ancestors: a root gives 0, its child 1, its grandchild 2.
int Depth(const Platform::Node& node) {
  int depth = 0;
  for (const Platform::Node* up = node.Parent(); up; up = up->Parent()) ++depth;
  return depth;
}

}  // namespace

void DimAllImagesAndText(Platform::Node& node) {
  // The factor applies to the current colour, so calls add up: a channel at 1 falls to 0.7, and a
  // second call takes it to 0.49.
  for (auto* image : node.FindAllDown<Platform::Image>(true)) image->Colour = image->Colour * kDim;
  for (auto* label : node.FindAllDown<Platform::Label>(true)) {
    label->Colour = label->Colour * kDim;
    if (auto outline = label->OutlineColour()) label->SetOutlineColour(*outline * kDim);
  }
  for (auto* component : node.FindAllDown<Platform::Component>(true))
    if (auto* aware = dynamic_cast<IDimAware*>(component)) aware->SetIsDimmed(true);
}

void ForceRebuildLayout(Platform::Node& node) {
  // Each node arranges its children first, then fits itself to them, so a parent sees its children's sizes.
  std::vector<Platform::Node*> nodes;
  for (auto* group : node.FindAllDown<Platform::LayoutGroup>(true)) nodes.push_back(&group->GetNode());
  for (auto* fitter : node.FindAllDown<Platform::SizeFitter>(true)) nodes.push_back(&fitter->GetNode());
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](Platform::Node* a, Platform::Node* b) { return Depth(*a) > Depth(*b); });
  std::set<Platform::Node*> done;
  for (Platform::Node* each : nodes) {
    // A node with both a layout group and a fitter is in the list twice; its first turn does the
    // work for both.
    if (!done.insert(each).second) continue;
    if (auto* group = each->Find<Platform::LayoutGroup>()) group->Arrange();
    if (auto* fitter = each->Find<Platform::SizeFitter>()) fitter->Fit();
  }
}

}  // namespace Orrindel::Client::ShopUiUtils
