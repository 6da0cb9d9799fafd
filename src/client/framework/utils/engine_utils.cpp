/*
 * Works on a whole node hierarchy at once, either laying it out immediately or drawing it dimmed.
 * The layout pass orders nodes by their distance from the root, and the dimming pass multiplies
 * the colours stored in the components, so the earlier colours are not kept.
 */
#include "client/framework/utils/engine_utils.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

namespace {

// Counts the ancestors: 0 for a root, 2 for a grandchild of one.
int Depth(const Platform::Node& node) {
  int depth = 0;
  for (const Platform::Node* up = node.Parent(); up; up = up->Parent()) ++depth;
  return depth;
}

}  // namespace

void EngineUtils::ForceRebuildLayout(Platform::Node& node) {
  std::vector<Platform::Node*> nodes;
  for (auto* group : node.FindAllDown<Platform::LayoutGroup>()) nodes.push_back(&group->GetNode());
  for (auto* fitter : node.FindAllDown<Platform::SizeFitter>()) nodes.push_back(&fitter->GetNode());
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](Platform::Node* a, Platform::Node* b) { return Depth(*a) > Depth(*b); });
  std::set<Platform::Node*> done;
  for (Platform::Node* each : nodes) {
    // A node with both a layout group and a size fitter was collected twice. It is handled once,
    // with the group arranged before the fitter runs.
    if (!done.insert(each).second) continue;
    if (auto* group = each->Find<Platform::LayoutGroup>()) group->Arrange();
    if (auto* fitter = each->Find<Platform::SizeFitter>()) fitter->Fit();
  }
}

// A channel of 1.0 becomes 0.7, and 0.49 if dimmed again.
Platform::Color EngineUtils::GetDimmedColor(Platform::Color colour) {
  return {colour.R * DimFactor, colour.G * DimFactor, colour.B * DimFactor, colour.A};
}

void EngineUtils::DimAllImagesAndText(Platform::Node& node) {
  for (auto* image : node.FindAllDown<Platform::Image>()) image->Colour = GetDimmedColor(image->Colour);
  for (auto* label : node.FindAllDown<Platform::Label>()) {
    label->Colour = GetDimmedColor(label->Colour);
    if (auto outline = label->OutlineColour()) label->SetOutlineColour(GetDimmedColor(*outline));
  }
  for (auto* aware : node.FindAllDown<IDimAware>()) aware->SetIsDimmed(true);
}

}  // namespace Orrindel::Client
