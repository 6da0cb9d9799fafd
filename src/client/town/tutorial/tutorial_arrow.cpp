/*
 * Points a picture at a marked UI object and places it anew on each late frame. Init searches the
 * UI tree once and keeps the marker's node, so a moving target is followed, but a marker that
 * appears later needs another Init.
 */
#include "client/town/tutorial/tutorial_arrow.h"

#include <algorithm>

#include "client/framework/ui/ui_manager.h"
#include "platform/app/application.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

void TutorialArrow::Init(const std::string& referenceId) {
  // Cleared first, so that a failed search cannot leave the arrow on the previous step's target.
  target = {};
  auto* ui = UIManager::Instance();
  if (!ui) return;
  for (auto* marker : ui->GetNode().FindAllDown<TutorialArrowTarget>()) {
    if (!marker->IsLive() || marker->ReferenceId != referenceId) continue;
    target = Platform::HandleOf(&marker->GetNode());
    orientation = marker->Orientation;
    ApplyScale(ScaleFor(orientation));
    break;
  }
  // Places or hides the arrow at once instead of waiting for the next late frame.
  OnLateFrame();
}

Platform::Vec2 TutorialArrow::ScaleFor(TutorialArrowOrientation value) {
  switch (value) {
    case TutorialArrowOrientation::SouthWest: return {-1, 1};
    case TutorialArrowOrientation::NorthEast: return {1, -1};
    case TutorialArrowOrientation::NorthWest: return {-1, -1};
    default: return {1, 1};
  }
}

Platform::Vec2 TutorialArrow::AutoScaleAt(Platform::Vec2 screen, Platform::Vec2 screenSize) {
  // On a 1920 by 1080 screen the point (100, 900) gives {-1, -1}, the same as NorthWest. A point
  // exactly in the middle gives {1, 1}.
  return {screen.X < screenSize.X / 2 ? -1.0 : 1.0, screen.Y > screenSize.Y / 2 ? -1.0 : 1.0};
}

void TutorialArrow::ApplyScale(Platform::Vec2 scale) {
  if (arrow) arrow->SetLocalScale({scale.X, scale.Y, 1});
}

void TutorialArrow::OnLateFrame() {
  if (!arrow) return;
  if (!target) {
    arrow->SetActive(false);
    return;
  }
  arrow->SetActive(true);
  auto* app = Platform::Application::Current();
  Platform::Vec2 size = app ? Platform::Vec2{static_cast<double>(app->GetDisplay().Width()),
                                             static_cast<double>(app->GetDisplay().Height())}
                            : Platform::Vec2{};
  auto* targetRect = target->Find<Platform::UiRect>();
  if (!targetRect) return;
  Platform::Vec2 point = targetRect->ScreenRect().Center();
  // A target partly off screen still gets a visible arrow: X of -50 becomes 0.
  point.X = std::clamp(point.X, 0.0, size.X);
  point.Y = std::clamp(point.Y, 0.0, size.Y);
  if (auto* arrowRect = arrow->Find<Platform::UiRect>(); arrowRect && GetNode().Find<Platform::UiRect>()) {
    arrowRect->Offset = GetNode().Find<Platform::UiRect>()->ScreenToLocal(point);
    arrowRect->Apply();
  }
  if (orientation == TutorialArrowOrientation::Auto) ApplyScale(AutoScaleAt(point, size));
}

}  // namespace Orrindel::Client
