/*
 * Fills skill cards from a skill instance and keeps them current. The Init forms end in UpdateUI,
 * which does the drawing, and while a card is enabled an update event for its skill runs UpdateUI
 * again. The normal card stores the instance inside UpdateUI; the small tile stores it before
 * calling its own. Taps go to the handler if there is one, while a preview opens the overlay
 * directly.
 */
#include "client/collection/cards/skill_card_view.h"

#include "client/collection/cards/item_card_view.h"
#include "client/collection/collection_links.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "common/data/rarity.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

std::string SkillCardView::GetTagSpriteName(const Common::SkillDefinition& definition) {
  auto skillClass = definition.Class();
  return skillClass ? skillClass->Icon : std::string();
}

void SkillCardView::Init(std::shared_ptr<Common::SkillInstance> skill, bool showDot, ICardClickHandler* h) {
  // The flag has to be set before the shorter Init, because that one already draws the
  // notification dot.
  showNotificationDot = showDot;
  Init(std::move(skill), h);
}

void SkillCardView::Init(std::shared_ptr<Common::SkillInstance> skill, ICardClickHandler* h) {
  // Copied here and moved only in the last line, since the definition is read from it in between.
  skillInstance = skill;
  skillDef = skill ? skill->Skill() : nullptr;
  SetHandler(h);
  UpdateUI(std::move(skill));
}

void SkillCardView::InitReadOnly(std::shared_ptr<Common::SkillInstance> skill, ICardClickHandler* h) {
  if (experienceBar) experienceBar->SetActive(false);
  Init(std::move(skill), h);
}

// Prefers the player's own instance of the skill, and makes a generic one when there is no player
// or the player has none. There is no click handler, so OnClick does nothing on such a card.
void SkillCardView::InitForShop(const Common::SkillDefinition& definition) {
  auto player = CollectionLinks::Player();
  std::shared_ptr<Common::SkillInstance> shown = player ? player->SkillFromDefinition(definition) : nullptr;
  if (!shown) shown = Common::SkillInstance::CreateGenericSkillInstance(definition);
  // Must be set before InitReadOnly, whose redraw reads it to hide the level and class icons.
  shopCard = true;
  InitReadOnly(shown, nullptr);
  // InitReadOnly has just switched the bar off; a shop card shows it, so it is switched on again
  // and filled.
  if (experienceBar) experienceBar->SetActive(true);
  SetQuantityBar(shown);
}

void SkillCardView::HideShopIcons() {
  if (levelIconGO) levelIconGO->SetActive(false);
  if (tagIcon) tagIcon->GetNode().SetActive(false);
}

// Takes the instance over and draws it. A null skill returns before any widget is touched, so the
// card keeps its last look; a skill without a definition gets its quantity, level and dot but no
// name, icon or background.
void SkillCardView::UpdateUI(std::shared_ptr<Common::SkillInstance> skill) {
  skillInstance = std::move(skill);
  skillDef = skillInstance ? skillInstance->Skill() : nullptr;
  if (!skillInstance) return;
  SetQuantityBar(skillInstance);
  SetLevel(skillInstance->Level);
  SetNotificationDot(*skillInstance);
  if (!skillDef) return;
  if (nameLabel) nameLabel->SetText(skillDef->Name);
  SetTagIcon(GetTagSpriteName(*skillDef));
  SetIcon(skillDef->Icon);
  if (auto rarity = skillInstance->Rarity(); rarity && !rarity->CardSmallBgSprite.empty())
    SetBackground(rarity->CardSmallBgSprite, true);
  // Comes after SetLevel and SetTagIcon, so that the two icons end up hidden whatever those calls
  // did. As the flag stays set, this also holds for redraws by the event.
  if (shopCard) HideShopIcons();
}

void SkillCardView::OnClick() {
  if (handler) handler->OnSkillClicked(skillInstance);
}

namespace {

void PreviewSkill(const std::shared_ptr<Common::SkillInstance>& skill) {
  UIManager* ui = UIManager::Instance();
  if (ui && skill) ui->SpawnOverlay<SkillInfoOverlay>(SkillInfoOverlay::Template).InitReadonly(skill, true);
}

}  // namespace

void SkillCardView::OnPreviewClick() { PreviewSkill(skillInstance); }

// Listens only while enabled. OnDisabled has to name the same event, handle and method for the
// listener to be removed.
void SkillCardView::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(SkillUpdatedEvent, Platform::HandleOf(this),
                                                     &SkillCardView::OnSkillUpdated);
}

void SkillCardView::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(SkillUpdatedEvent, Platform::HandleOf(this),
                                                        &SkillCardView::OnSkillUpdated);
}

void SkillCardView::OnSkillUpdated(std::string_view, Object*, const std::any& data) {
  auto updated = SkillOfEvent(data);
  if (!updated || !skillInstance) return;
  // A card with an Id accepts only that Id. A card with Id 0 is matched by its base skill instead:
  // if it shows skill S and an update brings S with Id 57, the card takes that instance, and from
  // then on only updates for Id 57 reach it.
  bool same = skillInstance->Id != 0 ? updated->Id == skillInstance->Id
                                     : updated->BaseSkill() && updated->BaseSkill() == skillInstance->BaseSkill();
  if (same) UpdateUI(updated);
}

void SkillCardViewSmall::Init(std::shared_ptr<Common::SkillInstance> skill, ICardClickHandler* h) {
  SetHandler(h);
  skillInstance = std::move(skill);
  UpdateUI(skillInstance);
}

// Draws only and does not store the skill, so callers set skillInstance themselves. Without a
// skill or definition the tile keeps its last look.
void SkillCardViewSmall::UpdateUI(const std::shared_ptr<Common::SkillInstance>& skill) {
  auto definition = skill ? skill->Skill() : nullptr;
  if (!definition) return;
  SetIcon(definition->Icon);
  if (auto rarity = skill->Rarity(); rarity && !rarity->CardSmallBgSprite.empty())
    SetBackground(rarity->CardSmallBgSprite, true);
}

void SkillCardViewSmall::OnClick() {
  if (handler) handler->OnSkillClicked(skillInstance);
}

void SkillCardViewSmall::OnPreviewClick() { PreviewSkill(skillInstance); }

void SkillCardViewSmall::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(SkillUpdatedEvent, Platform::HandleOf(this),
                                                     &SkillCardViewSmall::OnSkillUpdated);
}

void SkillCardViewSmall::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(SkillUpdatedEvent, Platform::HandleOf(this),
                                                        &SkillCardViewSmall::OnSkillUpdated);
}

void SkillCardViewSmall::OnSkillUpdated(std::string_view, Object*, const std::any& data) {
  auto updated = SkillOfEvent(data);
  if (!updated || !skillInstance || updated->Id != skillInstance->Id) return;
  // Stored before drawing, so that later taps and previews pass on the updated instance.
  skillInstance = updated;
  UpdateUI(skillInstance);
}

}  // namespace Orrindel::Client
