// The health bar over a character: a fill that slides to the new health at 1.5 bar widths a second, and a
// damage fill behind it that waits until the health fill has been still for half a second and then follows
// at 1.0 a second. Spawned by the character's overlay from the bar template of its style.
#pragma once

#include <tuple>

#include "client/framework/widgets/animated_number.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace Orrindel::Client {

class CharacterHealthbar : public Platform::Component {
 public:
  static constexpr float HealthRate = 1.5f, DamageRate = 1.0f;  // bar widths per second
  static constexpr float DamageDelay = 0.5f;                    // seconds the health fill must be still

  Platform::Handle<Platform::Image> fill;
  Platform::Handle<Platform::Image> damageFill;

  static constexpr auto Fields() {
    using T = CharacterHealthbar;
    return std::tuple{Field{"fill", &T::fill}, Field{"damageFill", &T::damageFill}};
  }

  double HealthPercentage() const { return animatedHealthFill.Target(); }
  // A value approximately equal to the current target is ignored.
  void SetHealthPercentage(double value) { animatedHealthFill.SetValue(static_cast<float>(value)); }

  // One step of `dt` seconds; the frame calls it.
  void Advance(float dt);

  // A bar that crosses the local hero's picture is drawn faint, so that the hero shows through it.
  static constexpr float FadedAlpha = 0.4f;
  void SetFaded(bool faded);
  bool Faded() const { return faded; }

 protected:
  void OnFrame() override;

 private:
  AnimatedNumber animatedHealthFill{1.0f, HealthRate, true};
  AnimatedNumber animatedDamageFill{1.0f, DamageRate, true};
  float damageFillDelay = 0;
  bool faded = false;
};

}  // namespace Orrindel::Client
