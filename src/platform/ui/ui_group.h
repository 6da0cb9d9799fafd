// Group settings for a UI subtree: an alpha that multiplies everything drawn under it, whether its controls
// may be used, and whether it takes input at all (a fading overlay that lets presses through sets false).
#pragma once

#include <tuple>

#include "base/fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class UiGroup : public Component {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksInput = true;
  bool IgnoreParentGroups = false;

  static constexpr auto Fields() {
    using T = UiGroup;
    return std::tuple{Field{"alpha", &T::Alpha}, Field{"interactable", &T::Interactable},
                      Field{"blocksInput", &T::BlocksInput}, Field{"ignoreParentGroups", &T::IgnoreParentGroups}};
  }

  // Whether controls at `node` may be used, as every group above it says.
  static bool AllowsInteraction(const class Node& node);
};

// Clips its children to its rectangle; its own graphic draws only when ShowGraphic is set.
class Mask : public Component {
 public:
  bool ShowGraphic = true;
  static constexpr auto Fields() { return std::tuple{Field{"showGraphic", &Mask::ShowGraphic}}; }
};

}  // namespace Orrindel::Platform
