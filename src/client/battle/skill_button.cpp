/*
 * Drives a skill button's icon, cooldown, lock and delayed glow. SetInteractable starts and
 * cancels the glow, with glowPending marking that the skill is already known to be ready.
 */
#include "client/battle/skill_button.h"

#include "client/battle/world_services.h"
#include "client/framework/widgets/widget_seams.h"
#include "common/data/skill_definition.h"
#include "platform/app/application.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

void SkillButton::Init(std::shared_ptr<Common::SkillDefinition> definition) {
  skill = std::move(definition);
  // Icons live under "icons/", as every other picture of the HUD does; a missing icon leaves it empty.
  if (skill && icon && !skill->IconBattle.empty())
    icon->Picture = WidgetSeams::FindSprite("icons/" + skill->IconBattle);
}

void SkillButton::SetCooldown(float amount) {
  if (fill) fill->FillAmount = amount;
}

// May be called repeatedly with true: only the first call after a false starts the delay and sends
// the tutorial event.
void SkillButton::SetInteractable(bool value) {
  if (button) button->SetInteractable(value);
  if (value) {
    if (glowPending) return;
    glowPending = true;
    // A hidden button (the controls after the battle) starts no glow.
    if (GetNode().ActiveInHierarchy()) glowRoutine = StartRoutine(ShowGlowAfterDelay());
    if (auto& send = WorldServices::Current().SendTutorialEvent) send(SkillReadyEvent, this);
    return;
  }
  if (glow) glow->SetActive(false);
  // Stops a delay still running, so the glow can't appear on a skill that has become unusable.
  if (glowRoutine) StopRoutine(glowRoutine);
  glowRoutine = 0;
  glowPending = false;
}

Platform::Routine SkillButton::ShowGlowAfterDelay() {
  co_await Platform::WaitForSeconds(GlowDelaySeconds);
  if (glow) glow->SetActive(true);
}

void SkillButton::SetIsLocked(bool locked) {
  if (lockIconGO) lockIconGO->SetActive(locked);
}

// Passes the skill to the nearest handler above; without one the tap does nothing.
void SkillButton::OnClicked() {
  if (auto* handler = GetNode().FindUp<ISkillButtonHandler>()) handler->OnSkillButtonPressed(skill);
}

// Escaped so that markup characters in the name show literally.
void BossNameOverlay::Init(const std::string& bossName) {
  if (label) label->SetText(Platform::Markup::Escape(bossName));
}

}  // namespace Orrindel::Client
