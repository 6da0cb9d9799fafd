/*
 * Gives a graphic its screen bounds and moves its tint a step each frame while a fade runs; a
 * fadeLength of 0 means none does.
 */
#include "platform/ui/ui_graphic.h"

#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {

Bounds UiGraphic::GetBounds() const {
  UiRect* rect = GetRect();
  if (!rect) return {};
  Rect r = rect->ScreenRect();
  return {{r.X, r.Y, 0}, {r.Right(), r.Top(), 0}};
}

void UiGraphic::CrossFadeColour(Color target, double seconds, bool realTime) {
  if (seconds <= 0) {
    tint = target;
    fadeLength = 0;
    return;
  }
  fadeFrom = tint;
  fadeTo = target;
  fadeTime = 0;
  fadeLength = seconds;
  fadeReal = realTime;
}

// The target keeps the tint's present red, green and blue, so a call in the middle of a colour
// fade stops the colour where it is.
void UiGraphic::CrossFadeAlpha(float alpha, double seconds, bool realTime) {
  CrossFadeColour(tint.WithAlpha(alpha), seconds, realTime);
}

void UiGraphic::OnFrame() {
  if (fadeLength <= 0) return;
  fadeTime += fadeReal ? GetClock().RealDeltaTime() : GetClock().DeltaTime();
  double t = std::min(1.0, fadeTime / fadeLength);
  tint = Lerp(fadeFrom, fadeTo, float(t));
  if (t >= 1) fadeLength = 0;
}

}  // namespace Orrindel::Platform
