/*
 * Fills the large item, skill and item-look cards and keeps the first two current through update
 * events. Init stores the data and draws it at once. While enabled, the item and skill cards
 * listen for updates and accept those whose Id matches the shown one. An accepted update either
 * redraws directly or, with PrepareForLevelingUp set, runs the LevelUp routine, which makes the
 * same changes spread over time. UpdateBaseUI holds what both paths share, leaving level, quantity
 * and stat to be timed separately.
 */
#include "client/collection/cards/full_card_views.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/perk_definition.h"
#include "common/data/rarity.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

constexpr double kLevelUpStatDelay = 0.25;  // seconds between the level and the stat of a levelled card

}  // namespace

void ItemCardViewFull::Init(std::shared_ptr<Common::Item> item, bool showQuantityBar) {
  Item = std::move(item);
  // Set before UpdateUI, which reads the bar's active flag to decide whether to fill it. That flag
  // is the only record of showQuantityBar.
  if (experienceBar) experienceBar->SetActive(showQuantityBar);
  UpdateUI();
}

// The bar comes before the level because SetQuantityBar decides reInitialize and SetLevel acts on
// it. With the bar hidden that step is skipped, and reInitialize keeps its earlier value.
void ItemCardViewFull::UpdateUI() {
  UpdateBaseUI();
  UpdateStat();
  if (experienceBar && experienceBar->ActiveSelf()) SetQuantityBar(Item);
  if (Item) SetLevel(Item->Level);
}

void ItemCardViewFull::UpdateBaseUI() {
  if (!Item) return;
  auto rarity = Item->Rarity();
  // An item without a rarity passes an empty text, which SetRarityColor turns into white frames
  // and the epic art.
  SetRarityColor(rarity ? rarity->IconOutlineColor : std::string());
  SetItemIcon();
  bool weapon = Item->Slot() == Common::InventorySlot::MainHand;
  if (offenseIconGO) offenseIconGO->SetActive(weapon);
  if (defenseIconGO) defenseIconGO->SetActive(!weapon);
  FillStatIcon(offenseIconGO, "stat_attack");
  FillStatIcon(defenseIconGO, "stat_defense");
  auto visuals = Item->Visuals();
  if (slotIcon) slotIcon->Picture = CollectionLinks::TrySprite(visuals ? visuals->TypeIcon : std::string());
  if (nameLabel) nameLabel->SetText(visuals ? visuals->Name : std::string());
  // Without a rarity or a sprite name the previous background stays.
  if (rarity && !rarity->CardLargeBgSprite.empty()) SetBackground(rarity->CardLargeBgSprite, true);
  UpdatePerks();
  // The prefix keeps this card apart from the normal one in tutorials: definition "iron_bow"
  // becomes "item_card_large_iron_bow" here and "item_card_iron_bow" on ItemCardView.
  if (auto* target = GetNode().Find<TutorialArrowTarget>(); target && Item->Definition())
    target->ReferenceId = "item_card_large_" + Item->Definition()->Id;
}

// Main-hand items write the offence number and other slots the defence number, matching the icon
// UpdateBaseUI switches on. After the first Init, later values go through SetValue. The 10 is the
// rate that ItemCardView calls StatCountRate.
void ItemCardViewFull::UpdateStat() {
  if (!Item) return;
  auto& stat = Item->Slot() == Common::InventorySlot::MainHand ? offenseStat : defenseStat;
  if (!stat) return;
  int value = RoundToInt<int>(Item->PrimaryStat());
  if (stat->IsInitialized())
    stat->SetValue(value);
  else
    stat->Init(value, 10);
}

// Needs a non-null Item, which UpdateBaseUI checks before calling. Null perks and those without a
// description are dropped first: of three perks, one null and one without text, a single line
// remains. If none remain, the container is hidden with its old lines still inside.
void ItemCardViewFull::UpdatePerks() {
  if (!perkContainer) return;
  std::vector<std::shared_ptr<Common::PerkDefinition>> shown;
  for (const auto& perk : Item->Perks()) {
    if (perk && !perk->Description().empty()) shown.push_back(perk);
  }
  if (shown.empty()) {
    perkContainer->SetActive(false);
    return;
  }
  // Every refresh comes through here, so the old lines must go first or they would pile up beside
  // the new ones.
  SceneObjectUtils::DestroyChildren(*perkContainer);
  perkContainer->SetActive(true);
  if (!perkPrefab) return;
  auto rarity = Item->Rarity();
  for (const auto& perk : shown) {
    auto& line = SceneObjectUtils::SpawnPrefabAs<ItemPopupPerkDescription>(*perkPrefab, perkContainer.Get());
    // Without a rarity the colour text is empty, which HexToColor turns into white.
    line.Init(*perk, rarity ? rarity->PerkTextColor : std::string());
  }
}

// Shows the change in steps: frame, icon and perks on the next frame, the bar one frame later, the
// level one after that, and the stat after a further 0.25 seconds. It reads the Item member after
// each wait, so an update arriving meanwhile is what the remaining steps draw.
Platform::Routine ItemCardViewFull::LevelUp() {
  co_await Platform::NextFrame();
  UpdateBaseUI();
  co_await Platform::NextFrame();
  SetQuantityBar(Item);
  co_await Platform::NextFrame();
  if (Item) SetLevel(Item->Level);
  co_await Platform::WaitForSeconds(kLevelUpStatDelay);
  UpdateStat();
  // Cleared last, so an update during the sequence also takes the stepped path.
  PrepareForLevelingUp = false;
}

// Listening is tied to being enabled, so a disabled card does not follow changes and needs Init or
// UpdateUI to catch up. OnDisabled must name the same event, handle and method to undo this.
void ItemCardViewFull::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(ItemUpdatedEvent, Platform::HandleOf(this),
                                                     &ItemCardViewFull::OnItemUpdated);
}

void ItemCardViewFull::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(ItemUpdatedEvent, Platform::HandleOf(this),
                                                        &ItemCardViewFull::OnItemUpdated);
}

// Takes over the pointer from the event, since the update may carry another object with the same
// Id. Events without an item, or for another item, are ignored.
void ItemCardViewFull::OnItemUpdated(std::string_view, Object*, const std::any& data) {
  auto updated = ItemOfEvent(data);
  if (!updated || !Item || updated->Id != Item->Id) return;
  Item = updated;
  if (PrepareForLevelingUp)
    StartRoutine(LevelUp());
  else
    UpdateUI();
}

void SkillCardViewFull::Init(std::shared_ptr<Common::SkillInstance> skill, bool showQuantityBar) {
  skillInstance = std::move(skill);
  // UpdateBaseUI draws from skillDef while level and quantity come from skillInstance, so the two
  // must be set together, as OnSkillUpdated also does.
  skillDef = skillInstance ? skillInstance->Skill() : nullptr;
  if (experienceBar) experienceBar->SetActive(showQuantityBar);
  UpdateUI();
}

void SkillCardViewFull::UpdateUI() {
  UpdateBaseUI();
  if (skillInstance) SetLevel(skillInstance->Level);
  // For a null skill, SetQuantityBar hides the bar.
  if (experienceBar && experienceBar->ActiveSelf()) SetQuantityBar(skillInstance);
}

// The result of SetIcon is not used: skills have no default icon, so a failed lookup keeps the
// previous picture. The background depends on the instance's rarity, so a definition alone does
// not change it.
void SkillCardViewFull::UpdateBaseUI() {
  if (!skillDef) return;
  SetIcon(skillDef->IconLarge);
  auto skillClass = skillDef->Class();
  SetTagIcon(skillClass ? skillClass->Icon : std::string());
  if (nameLabel) nameLabel->SetText(skillDef->Name);
  if (cooldownLabel)
    cooldownLabel->SetText(
        fmt::format("COOLDOWN: {0}<size=20>s</size>", NumberExtensions::ToUIString(skillDef->Cooldown)));
  if (descriptionLabel) descriptionLabel->SetText(skillDef->Description());
  auto rarity = skillInstance ? skillInstance->Rarity() : nullptr;
  if (rarity && !rarity->CardLargeBgSprite.empty()) SetBackground(rarity->CardLargeBgSprite, true);
}

Platform::Routine SkillCardViewFull::LevelUp() {
  co_await Platform::NextFrame();
  UpdateBaseUI();
  co_await Platform::NextFrame();
  SetQuantityBar(skillInstance);
  co_await Platform::NextFrame();
  if (skillInstance) SetLevel(skillInstance->Level);
  // No stat follows on a skill card; the wait just keeps PrepareForLevelingUp set for another 0.25
  // seconds.
  co_await Platform::WaitForSeconds(kLevelUpStatDelay);
  PrepareForLevelingUp = false;
}

void SkillCardViewFull::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(SkillUpdatedEvent, Platform::HandleOf(this),
                                                     &SkillCardViewFull::OnSkillUpdated);
}

void SkillCardViewFull::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(SkillUpdatedEvent, Platform::HandleOf(this),
                                                        &SkillCardViewFull::OnSkillUpdated);
}

void SkillCardViewFull::OnSkillUpdated(std::string_view, Object*, const std::any& data) {
  auto updated = SkillOfEvent(data);
  if (!updated || !skillInstance || updated->Id != skillInstance->Id) return;
  skillInstance = updated;
  skillDef = updated->Skill();
  if (PrepareForLevelingUp)
    StartRoutine(LevelUp());
  else
    UpdateUI();
}

// Draws once and listens to no event, so a change of the look needs another Init. Without visuals
// the icon and name stay as they were.
void ItemPatternCardViewFull::Init(std::shared_ptr<Common::ItemPattern> pattern) {
  ItemPattern = std::move(pattern);
  auto visuals = ItemPattern ? ItemPattern->ItemVisuals() : nullptr;
  if (!visuals) return;
  SetIcon(visuals->Icon);
  if (nameLabel) nameLabel->SetText(visuals->Name);
}

void ItemPopupPerkDescription::Init(const Common::PerkDefinition& perk) {
  if (descriptionLabel) descriptionLabel->SetText(perk.Description());
}

// Replaces the template's label colour in every case, and applies no dimming because HexToColor
// does none.
void ItemPopupPerkDescription::Init(const Common::PerkDefinition& perk, const std::string& colorOverride) {
  Init(perk);
  if (descriptionLabel) descriptionLabel->Colour = CardViewFullBase::HexToColor(colorOverride);
}

}  // namespace Orrindel::Client
