// Automatic layout. A LayoutGroup places the active children of its node in a row, a column or a grid, inside
// its padding and with spacing, aligned within its rectangle, optionally stretching them across. In a row, a
// child with a LayoutElement takes a share of the width that the other children leave. A SizeFitter
// grows its node's rectangle to what its content asks for (a group's rows and columns, or any component that
// reports a preferred size). The canvas lays out every frame; Canvas::Layout rebuilds at once.
#pragma once

#include <array>
#include <tuple>

#include "base/enum.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

// A component that knows how large its content wants to be, in canvas units.
class PreferredSizeSource {
 public:
  virtual ~PreferredSizeSource() = default;
  virtual Vec2 PreferredSize() = 0;
};

enum class LayoutAxis { Horizontal, Vertical, Grid };
constexpr auto EnumEntries(LayoutAxis) {
  return std::array{EnumEntry{LayoutAxis::Horizontal, "Horizontal"}, EnumEntry{LayoutAxis::Vertical, "Vertical"},
                    EnumEntry{LayoutAxis::Grid, "Grid"}};
}

class LayoutGroup : public Component, public PreferredSizeSource {
 public:
  LayoutAxis Axis = LayoutAxis::Vertical;
  std::vector<double> Padding{0, 0, 0, 0};  // left, bottom, right, top
  Vec2 Spacing;
  Vec2 Alignment{0, 1};  // where the block sits when smaller than the rectangle: 0..1 across, 0..1 up
  bool StretchWidth = false, StretchHeight = false;
  Vec2 CellSize{100, 100};  // for a grid
  int Columns = 0;          // for a grid: 0 fits as many as the width allows

  static constexpr auto Fields() {
    using T = LayoutGroup;
    return std::tuple{Field{"axis", &T::Axis},
                      Field{"padding", &T::Padding},
                      Field{"spacing", &T::Spacing},
                      Field{"alignment", &T::Alignment},
                      Field{"stretchWidth", &T::StretchWidth},
                      Field{"stretchHeight", &T::StretchHeight},
                      Field{"cellSize", &T::CellSize},
                      Field{"columns", &T::Columns}};
  }

  // Places the children now.
  void Arrange();
  Vec2 PreferredSize() override;

 private:
  int GridColumns(double width, size_t count) const;
};

// A row's child that fills: the row's spare width is shared between such children in proportion to their
// FlexibleWidth, in place of their own widths, so that a text beside a hidden neighbour runs across the row.
class LayoutElement : public Component {
 public:
  double FlexibleWidth = 0;
  static constexpr auto Fields() { return std::tuple{Field{"flexibleWidth", &LayoutElement::FlexibleWidth}}; }
};

class SizeFitter : public Component {
 public:
  bool FitWidth = false, FitHeight = true;
  static constexpr auto Fields() {
    return std::tuple{Field{"fitWidth", &SizeFitter::FitWidth}, Field{"fitHeight", &SizeFitter::FitHeight}};
  }
  void Fit();
};

}  // namespace Orrindel::Platform
