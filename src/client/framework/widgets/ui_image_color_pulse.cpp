#include "client/framework/widgets/ui_image_color_pulse.h"

#include <algorithm>

#include "base/error.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void UIImageColorPulse::OnCreated() {
  target = Platform::HandleOf(GetNode().Find<Platform::Image>());
  if (!target) throw NullReferenceError("UIImageColorPulse on " + GetNode().Path() + " needs an Image on its node.");
}

void UIImageColorPulse::OnEnabled() {
  StopAllRoutines();
  if (target) target->Colour = startColor;
  fadeLength = 0;
  shouldFadeIn = true;
  StartRoutine(Pulse());
}

void UIImageColorPulse::ToggleColor() {
  if (!target) return;
  fadeFrom = target->Colour;
  fadeTo = shouldFadeIn ? endColor : startColor;
  shouldFadeIn = !shouldFadeIn;
  fadeElapsed = 0;
  fadeLength = std::max(0.0f, duration);
  if (fadeLength == 0) target->Colour = fadeTo;
}

Platform::Routine UIImageColorPulse::Pulse() {
  // A disabled pulse schedules no further turn; the next enable starts it over. This also ends the loop of a
  // zero duration, which would otherwise turn forever within one frame.
  while (Enabled()) {
    ToggleColor();
    co_await Platform::WaitForSeconds(std::max(0.0f, duration));
  }
}

void UIImageColorPulse::OnFrame() {
  if (!target || fadeLength <= 0 || fadeElapsed >= fadeLength) return;
  fadeElapsed = std::min(fadeLength, fadeElapsed + GetClock().RealDeltaTime());
  target->Colour = Platform::Lerp(fadeFrom, fadeTo, static_cast<float>(fadeElapsed / fadeLength));
}

}  // namespace Orrindel::Client
