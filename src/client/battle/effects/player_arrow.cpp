/*
 * Follows one character and, each frame, pins the arrow to the side of the screen beyond which
 * that character stands, or hides it. SetTarget holds the only subscriptions to the character's
 * emote and death events, so a change of target and the arrow's own end both go through it. An
 * emote opens the bubble and sets emoteTime, which the frame counts down to close it again.
 */
#include "client/battle/effects/player_arrow.h"

#include "client/framework/widgets/widget_seams.h"
#include "common/data/emote_definition.h"
#include "common/simulation/character.h"
#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void PlayerArrow::SetTarget(const std::shared_ptr<Common::Character>& character) {
  // Setting the same character again must not subscribe the handlers a second time.
  if (character == target) return;
  auto self = Platform::HandleOf(this);
  if (target) {
    target->OnEmote.Remove(self, &PlayerArrow::OnTargetEmote);
    target->OnDeath.Remove(self, &PlayerArrow::OnTargetDeath);
  }
  target = character;
  if (!target) return;
  target->OnEmote.Add(self, &PlayerArrow::OnTargetEmote);
  target->OnDeath.Add(self, &PlayerArrow::OnTargetDeath);
  // Another player's name, shown literally.
  if (label) label->SetText(Platform::Markup::Escape(target->Name().value_or("")));
}

void PlayerArrow::SetVisible(bool visible) {
  if (container) container->SetActive(visible);
}

void PlayerArrow::OnFirstFrame() { rectTransform = Platform::HandleOf(GetNode().Find<Platform::UiRect>()); }

// Clearing the target takes the handlers off the character, which may live on after the arrow.
void PlayerArrow::OnDestroyed() { SetTarget(nullptr); }

void PlayerArrow::OnFrame() {
  if (emoteTime > 0) {
    emoteTime -= static_cast<float>(GetClock().DeltaTime());
    if (emoteTime <= 0 && emoteBubble) emoteBubble->SetActive(false);
  }
  Place();
}

void PlayerArrow::Place() {
  Platform::Camera* camera = WidgetSeams::GetMainCamera();
  if (!target || !camera) return SetVisible(false);
  Platform::Vec2 viewport = camera->WorldToViewport({target->Position.X, target->Position.Y, 0});
  // Only the horizontal position counts: a target above or below the view but between its two
  // sides shows no arrow.
  if (viewport.X >= 0 && viewport.X <= 1) return SetVisible(false);
  SetVisible(true);
  double side = viewport.X < 0 ? 0 : 1;
  if (icon) icon->GetNode().SetLocalScale({side == 0 ? -1.0 : 1.0, 1, 1});
  // Place is public and may run before the first frame has looked up the rectangle.
  if (!rectTransform) rectTransform = Platform::HandleOf(GetNode().Find<Platform::UiRect>());
  if (rectTransform) {
    // A target at viewport {1.2, 0.4} gives side 1: anchor and pivot both take the right edge, so
    // the arrow lies inside the screen and touches that edge at 0.4 of the height.
    rectTransform->SetAnchors({side, viewport.Y}, {side, viewport.Y});
    rectTransform->Pivot = {side, 0};
    rectTransform->Offset = {0, 0};
    rectTransform->Apply();
  }
}

void PlayerArrow::OnTargetEmote(const std::shared_ptr<Common::Character>&,
                                const std::shared_ptr<Common::EmoteDefinition>& emote) {
  // An emote id no side knows arrives as none.
  if (!emote || emote->SpeechBubbleIcon.empty() || !emote->DisplayOffscreen || emote->IconDuration <= 0) return;
  if (emoteIcon) emoteIcon->Picture = WidgetSeams::FindSprite("icons/emotes/" + emote->SpeechBubbleIcon);
  if (emoteBubble) emoteBubble->SetActive(true);
  // An emote that arrives while the bubble is open replaces the picture and starts the time again.
  emoteTime = static_cast<float>(emote->IconDuration);
}

void PlayerArrow::OnTargetDeath(const std::shared_ptr<Common::Character>&) { GetNode().Destroy(); }

}  // namespace Orrindel::Client
