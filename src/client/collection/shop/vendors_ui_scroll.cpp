// The shop's glide to a section: the list's content moves in 0.6 s, easing in and out, until the section's
// top meets the top of the view. It only ever moves down the list; a section already above the top stays.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/collection/shop/vendors_ui.h"
#include "common/foundation/math_utils.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_group.h"

namespace Orrindel::Client {

namespace {

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

Platform::Routine VendorsUI::ScrollToVendor(Platform::Handle<Platform::UiRect> vendorTransform) {
  Platform::UiRect* content = container ? container->Find<Platform::UiRect>() : nullptr;
  if (!content || !vendorTransform || !scrollRect) co_return;
  scrolling = true;
  // Both positions in the view's own space: the distance from the content's pivot (its top) to the section's.
  Platform::Node& view = scrollRect->GetNode();
  Platform::Vec3 containerPoint = view.WorldToLocal(container->Position());
  Platform::Vec3 vendorPoint = view.WorldToLocal(vendorTransform->GetNode().Position());
  Platform::Vec2 center{containerPoint.X - vendorPoint.X, containerPoint.Y - vendorPoint.Y};
  double topPadding = 0;
  if (auto* group = container->Find<Platform::LayoutGroup>(); group && group->Padding.size() == 4)
    topPadding = group->Padding[3];
  Platform::Vec2 top{0, center.Y - topPadding - 0.5 * vendorTransform->Height()};
  Platform::Vec2 start = content->Offset;
  double startTime = GetClock().Time();
  double lastDeltaPos = std::numeric_limits<double>::quiet_NaN();
  while (content->Offset.Y <= top.Y) {
    double t = (GetClock().Time() - startTime) / ScrollSeconds;
    double eased = SmoothStep(t);
    Platform::Vec2 deltaPos = start + (top - start) * eased;
    if (Common::MathUtils::Approximately(deltaPos.Y, lastDeltaPos)) break;
    content->Offset = deltaPos;
    lastDeltaPos = deltaPos.Y;
    co_await Platform::NextFrame();
    if (!vendorTransform) break;
  }
  scrolling = false;
}

}  // namespace Orrindel::Client
