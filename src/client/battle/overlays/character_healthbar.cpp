#include "client/battle/overlays/character_healthbar.h"

#include "platform/scene/clock.h"

namespace Orrindel::Client {

void CharacterHealthbar::OnFrame() { Advance(static_cast<float>(GetClock().DeltaTime())); }

void CharacterHealthbar::Advance(float dt) {
  damageFillDelay -= dt;
  animatedHealthFill.Update(dt);
  animatedDamageFill.Update(dt);
  if (fill && !AnimatedNumber::Approximately(static_cast<float>(fill->FillAmount), animatedHealthFill.Value())) {
    damageFillDelay = DamageDelay;
    fill->FillAmount = animatedHealthFill.Value();
  }
  if (damageFillDelay <= 0 && !AnimatedNumber::Approximately(animatedHealthFill.Target(), animatedDamageFill.Target()))
    animatedDamageFill.SetValue(animatedHealthFill.Target());
  if (damageFill &&
      !AnimatedNumber::Approximately(static_cast<float>(damageFill->FillAmount), animatedDamageFill.Value()))
    damageFill->FillAmount = animatedDamageFill.Value();
}

}  // namespace Orrindel::Client
