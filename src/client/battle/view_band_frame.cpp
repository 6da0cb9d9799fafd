#include "client/battle/view_band_frame.h"

#include "client/framework/widgets/widget_seams.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {
namespace {

// A side narrower than this share of the screen is left bare: the band then fills the screen but for rounding.
constexpr double kSmallestSide = 1e-3;

void FitSide(Platform::Node* panel, double from, double to) {
  if (!panel) return;
  bool shown = to - from > kSmallestSide;
  panel->SetActive(shown);
  auto* rect = panel->Find<Platform::UiRect>();
  if (!shown || !rect) return;
  rect->Size = {0, 0};
  rect->Offset = {0, 0};
  rect->SetAnchors({from, 0}, {to, 1});
}

}  // namespace

void ViewBandFrame::Fit() {
  Platform::Camera* camera = WidgetSeams::GetMainCamera();
  Platform::Rect view = camera ? camera->Viewport : Platform::Rect{0, 0, 1, 1};
  FitSide(left.Get(), 0, view.X);
  FitSide(right.Get(), view.X + view.Width, 1);
  if (Platform::Node* inner = band.Get())
    if (auto* rect = inner->Find<Platform::UiRect>()) rect->SetAnchors({view.X, 0}, {view.X + view.Width, 1});
}

}  // namespace Orrindel::Client
