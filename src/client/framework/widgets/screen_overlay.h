// Pins its node to a point of the screen (a corner, an edge's middle, the centre) every frame, in front of the
// world at depth -9, through the client's main camera. The anchors are set in the template.
#pragma once

#include <array>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class ScreenOverlay : public Platform::Component {
 public:
  enum class HorizontalAnchor { Left = 0, Center = 1, Right = 2 };
  enum class VerticalAnchor { Top = 0, Center = 1, Bottom = 2 };
  static constexpr double Depth = -9;

  HorizontalAnchor horizontalAnchor = HorizontalAnchor::Center;
  VerticalAnchor verticalAnchor = VerticalAnchor::Center;

  static constexpr auto Fields() {
    using T = ScreenOverlay;
    return std::tuple{Field{"horizontalAnchor", &T::horizontalAnchor}, Field{"verticalAnchor", &T::verticalAnchor}};
  }

  // Places the node now; the frame does it too.
  void Place();

 protected:
  void OnFrame() override { Place(); }
};

constexpr auto EnumEntries(ScreenOverlay::HorizontalAnchor) {
  using A = ScreenOverlay::HorizontalAnchor;
  return std::array{EnumEntry{A::Left, "Left"}, EnumEntry{A::Center, "Center"}, EnumEntry{A::Right, "Right"}};
}
constexpr auto EnumEntries(ScreenOverlay::VerticalAnchor) {
  using A = ScreenOverlay::VerticalAnchor;
  return std::array{EnumEntry{A::Top, "Top"}, EnumEntry{A::Center, "Center"}, EnumEntry{A::Bottom, "Bottom"}};
}

}  // namespace Orrindel::Client
