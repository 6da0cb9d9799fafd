/*
 * Moves the two fills of the bar from two animated numbers. SetHealthPercentage changes only the
 * health number's target; Advance draws it and later passes that target on to the damage number.
 */
#include "client/battle/overlays/character_healthbar.h"

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Client {

void CharacterHealthbar::OnFrame() { Advance(static_cast<float>(GetClock().DeltaTime())); }

void CharacterHealthbar::SetFaded(bool value) {
  if (value == faded) return;
  faded = value;
  auto* group = GetNode().Find<Platform::UiGroup>();
  // The group is created at the first change of fading, so a bar that is never faded does without
  // one.
  if (!group) {
    group = &GetNode().AddComponent<Platform::UiGroup>();
    group->Interactable = false;
    group->BlocksInput = false;
  }
  group->Alpha = faded ? FadedAlpha : 1.0f;
}

void CharacterHealthbar::Advance(float dt) {
  damageFillDelay -= dt;
  animatedHealthFill.Update(dt);
  animatedDamageFill.Update(dt);
  if (fill && !AnimatedNumber::Approximately(static_cast<float>(fill->FillAmount), animatedHealthFill.Value())) {
    // Each step that moves the health fill starts the wait again. A drop from 1.0 to 0.4 slides
    // for 0.4 seconds, rests for 0.5, and then the damage fill takes 0.6 seconds to follow.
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
