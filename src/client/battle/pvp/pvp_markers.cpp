/*
 * Updates the arena markers from the local character that PvpSeams supplies. The arrow and the
 * indicator follow positions every frame, while a party entry is filled once by Init. The
 * indicator also listens for its target's death and for the local character being set, since that
 * character decides which sprite fits.
 */
#include "client/battle/pvp/pvp_markers.h"

#include <algorithm>

#include <fmt/format.h>

#include "client/battle/pvp/pvp_seams.h"
#include "common/data/dungeon_definition.h"
#include "common/data/status_condition.h"
#include "common/foundation/global_event_manager.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

// Standing exactly on the edge of the band counts as inside. With no local character or dungeon
// the arrow keeps its last state.
void PVPGoArrow::OnFrame() {
  auto local = PvpSeams::GetLocalCharacter();
  if (!local || !arrow) return;
  auto dungeon = local->GetDungeon();
  if (!dungeon) return;
  Common::BoundingBox band = dungeon->BattleBounds();
  bool inside = local->Position.X >= band.Min.X && local->Position.X <= band.Max.X && local->Position.Y >= band.Min.Y &&
                local->Position.Y <= band.Max.Y;
  arrow->SetActive(!inside);
}

// May be called again with another character: the old death subscription is removed first, so the
// former target's death can't destroy this marker.
void PVPPlayerIndicator::Init(const std::shared_ptr<Common::Character>& character) {
  if (target) target->OnDeath.Remove(Platform::HandleOf(this), &PVPPlayerIndicator::OnTargetDeath);
  target = character;
  if (!target) return;
  target->OnDeath.Add(Platform::HandleOf(this), &PVPPlayerIndicator::OnTargetDeath);
  // With no local character yet, the sprite is left for OnPlayerCharacterSet to choose.
  if (PvpSeams::GetLocalCharacter()) ChooseSprite();
}

// Tests identity before faction, because the local character shares its own faction and would
// otherwise show as an ally. With no local character the enemy sprite is used.
void PVPPlayerIndicator::ChooseSprite() {
  auto local = PvpSeams::GetLocalCharacter();
  if (!target || !icon) return;
  std::shared_ptr<const Platform::Sprite> sprite = enemySprite;
  if (local && target == local)
    sprite = playerSprite;
  else if (local && target->FactionId == local->FactionId)
    sprite = allySprite;
  icon->Picture = sprite;
  if (sprite)
    if (auto* rect = icon->GetNode().Find<Platform::UiRect>()) rect->Size = sprite->Size;
}

void PVPPlayerIndicator::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(PvpSeams::PlayerCharacterSetEvent, Platform::HandleOf(this),
                                                     &PVPPlayerIndicator::OnPlayerCharacterSet);
}

void PVPPlayerIndicator::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(PvpSeams::PlayerCharacterSetEvent, Platform::HandleOf(this),
                                                        &PVPPlayerIndicator::OnPlayerCharacterSet);
}

void PVPPlayerIndicator::OnPlayerCharacterSet(std::string_view, Object*, const std::any&) { ChooseSprite(); }

void PVPPlayerIndicator::OnTargetDeath(const std::shared_ptr<Common::Character>&) { GetNode().Destroy(); }

// Pairs with the subscription made in Init, whichever way the marker is destroyed.
void PVPPlayerIndicator::OnDestroyed() {
  if (target) target->OnDeath.Remove(Platform::HandleOf(this), &PVPPlayerIndicator::OnTargetDeath);
}

void PVPPlayerIndicator::OnFrame() {
  if (!target || !icon) return;
  // Fainting only hides the icon, which returns once the condition ends; death destroys the whole
  // marker.
  if (target->CheckStatusCondition(Common::StatusCondition::Faint)) {
    icon->GetNode().SetActive(false);
    return;
  }
  icon->GetNode().SetActive(true);
  auto dungeon = target->GetDungeon();
  auto* rect = GetNode().Find<Platform::UiRect>();
  if (!dungeon || !dungeon->Definition() || !rect) return;
  const auto& area = dungeon->Definition()->PayloadArea;
  double span = area.Max - area.Min;
  // A bar of no width puts every marker at its left edge.
  double fraction = span > 0 ? std::clamp((target->Position.X - area.Min) / span, 0.0, 1.0) : 0.0;
  rect->Offset = {fraction * rect->ParentRect().Width, rect->Offset.Y};
  rect->Apply();
  if (target == PvpSeams::GetLocalCharacter()) GetNode().SetLastSibling();
}

// The colour is fixed here, so a local character set later doesn't change it until Init runs
// again.
void PartyMemberEntry::Init(const std::shared_ptr<Common::Character>& character) {
  if (!character) return;
  auto local = PvpSeams::GetLocalCharacter();
  // Another player's name, shown literally.
  if (nameLabel) nameLabel->SetText(Platform::Markup::Escape(character->Name().value_or("")));
  if (levelLabel) levelLabel->SetText(fmt::format("Level {}", character->PlayerLevel));
  Platform::Color colour = enemyColor;
  if (local && character == local)
    colour = playerColor;
  else if (local && character->FactionId == local->FactionId)
    colour = allyColor;
  if (nameLabel) nameLabel->Colour = colour;
}

}  // namespace Orrindel::Client
