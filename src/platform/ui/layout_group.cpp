/*
 * Places a node's children by rewriting their rectangles, and sizes a node to its content. Arrange
 * and PreferredSize share the same child list, padding and column count, so the block that is
 * aligned is the block that was measured. Measuring reads the children's present rectangles, which
 * Arrange then overwrites. Positions run downward from the parent's top-left corner until Place
 * turns them into anchored offsets.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Platform {
namespace {

// Inactive children and those without a UiRect are left out, so they take neither room nor
// spacing.
std::vector<UiRect*> LaidOutChildren(const Node& node) {
  std::vector<UiRect*> out;
  for (Node* child : node.Children())
    if (child->ActiveSelf())
      if (auto* rect = child->Find<UiRect>()) out.push_back(rect);
  return out;
}

// A padding list shorter than four entries counts the absent sides as 0.
double Pad(const std::vector<double>& padding, size_t i) { return i < padding.size() ? padding[i] : 0; }

// A child's share of a row's spare width; 0 for a child of fixed width.
double Flexibility(const UiRect& child) {
  auto* element = child.GetNode().Find<LayoutElement>();
  return element && element->IsLive() ? std::max(0.0, element->FlexibleWidth) : 0;
}

// Puts a child's top-left corner at (x, y) from the parent's top-left corner (y grows downward), at size w x h.
void Place(UiRect& child, double x, double y, double w, double h) {
  // Both anchors go to the parent's top-left corner, which fixes the size whatever the parent's
  // own size is.
  child.AnchorMin = child.AnchorMax = {0, 1};
  child.Size = {w, h};
  // The offset leads to the pivot, with y upward. A 100 x 40 child at (10, 20) with pivot (0.5,
  // 0.5) gets (60, -40).
  child.Offset = {x + w * child.Pivot.X, -y - h * (1 - child.Pivot.Y)};
  child.Apply();
}

}  // namespace

int LayoutGroup::GridColumns(double width, size_t count) const {
  if (Columns > 0) return Columns;
  double inner = width - Pad(Padding, 0) - Pad(Padding, 2);
  // Columns have one gap fewer than cells, so one spacing is added to the width before dividing:
  // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3.
  int fit = int(std::floor((inner + Spacing.X) / std::max(1.0, CellSize.X + Spacing.X)));
  // At least one column, since callers divide by the result; no more than there are children, so
  // that a short row is aligned by its real width.
  return std::max(1, std::min(fit, int(std::max<size_t>(1, count))));
}

Vec2 LayoutGroup::PreferredSize() {
  auto children = LaidOutChildren(GetNode());
  double l = Pad(Padding, 0), b = Pad(Padding, 1), r = Pad(Padding, 2), t = Pad(Padding, 3);
  if (Axis == LayoutAxis::Grid) {
    auto* own = GetNode().Find<UiRect>();
    int columns = GridColumns(own ? own->Width() : 0, children.size());
    // Rounds up: 7 children in 3 columns make 3 rows.
    size_t rows = (children.size() + size_t(columns) - 1) / size_t(columns);
    return {l + r + columns * CellSize.X + (columns - 1) * Spacing.X,
            b + t + double(rows) * CellSize.Y + (rows > 0 ? double(rows - 1) * Spacing.Y : 0)};
  }
  double along = 0, across = 0;
  bool vertical = Axis == LayoutAxis::Vertical;
  for (UiRect* child : children) {
    Rect c = child->LocalRect();
    along += vertical ? c.Height : c.Width;
    across = std::max(across, vertical ? c.Width : c.Height);
  }
  // The count is unsigned, so subtracting 1 from an empty list would wrap round.
  if (!children.empty()) along += double(children.size() - 1) * (vertical ? Spacing.Y : Spacing.X);
  return vertical ? Vec2{l + r + across, b + t + along} : Vec2{l + r + along, b + t + across};
}

void LayoutGroup::Arrange() {
  auto* own = GetNode().Find<UiRect>();
  if (!own) return;
  Rect area = own->LocalRect();
  auto children = LaidOutChildren(GetNode());
  double l = Pad(Padding, 0), r = Pad(Padding, 2), t = Pad(Padding, 3), b = Pad(Padding, 1);
  double innerW = area.Width - l - r, innerH = area.Height - t - b;
  Vec2 content = PreferredSize();
  // The block's own offset inside the padding, by the alignment.
  double blockX = l + std::max(0.0, area.Width - content.X) * Alignment.X;
  // Alignment counts upward but blockY downward, hence 1 - Alignment.Y. Content taller than the
  // area starts at the top padding and runs out below.
  double blockY = t + std::max(0.0, area.Height - content.Y) * (1 - Alignment.Y);
  if (Axis == LayoutAxis::Grid) {
    int columns = GridColumns(area.Width, children.size());
    for (size_t i = 0; i < children.size(); ++i) {
      size_t col = i % size_t(columns), row = i / size_t(columns);
      Place(*children[i], blockX + double(col) * (CellSize.X + Spacing.X),
            blockY + double(row) * (CellSize.Y + Spacing.Y), CellSize.X, CellSize.Y);
    }
    return;
  }
  bool vertical = Axis == LayoutAxis::Vertical;
  // A row with flexible children fills its width: they share what the fixed ones and the spacing leave.
  double shares = 0, spare = 0;
  // With an inner width of 300, gaps of 10, one fixed child of 100 and shares of 1 and 3, the
  // spare 180 is split into 45 and 135.
  if (!vertical) {
    double fixedWidth = children.empty() ? 0 : double(children.size() - 1) * Spacing.X;
    for (UiRect* child : children)
      if (double share = Flexibility(*child); share > 0)
        shares += share;
      else
        fixedWidth += child->LocalRect().Width;
    spare = std::max(0.0, innerW - fixedWidth);
    // The alignment offset came from the children's earlier widths, so a row that fills its width
    // drops it.
    if (shares > 0) blockX = l;
  }
  double cursor = vertical ? blockY : blockX;
  for (UiRect* child : children) {
    Rect c = child->LocalRect();
    double share = vertical ? 0 : Flexibility(*child);
    // A flexible share comes before the child's own width; StretchWidth acts only in a column and
    // StretchHeight only in a row.
    double w = share > 0 ? spare * share / shares : StretchWidth && vertical ? innerW : c.Width;
    double h = StretchHeight && !vertical ? innerH : c.Height;
    if (vertical) {
      double x = l + std::max(0.0, innerW - w) * Alignment.X;
      Place(*child, x, cursor, w, h);
      cursor += h + Spacing.Y;
    } else {
      double y = t + std::max(0.0, innerH - h) * (1 - Alignment.Y);
      Place(*child, cursor, y, w, h);
      cursor += w + Spacing.X;
    }
  }
}

void SizeFitter::Fit() {
  auto* rect = GetNode().Find<UiRect>();
  if (!rect) return;
  // The first live source decides and ends the search; without one the rectangle keeps its size.
  for (auto& c : GetNode().Components())
    if (auto* source = dynamic_cast<PreferredSizeSource*>(c.get()); source && c->IsLive()) {
      Vec2 size = source->PreferredSize();
      if (FitWidth) rect->SetWidth(size.X);
      if (FitHeight) rect->SetHeight(size.Y);
      return;
    }
}

}  // namespace Orrindel::Platform
