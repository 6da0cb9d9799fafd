/*
 * Draws the normal item card and the small tile, and unpacks the payload of update events for
 * these and the full cards. The Init variants set the handler and options around a call to
 * UpdateUI, which stores the item and redraws from it. While enabled, both views listen for item
 * updates and pass a matching item back into UpdateUI, so whatever must survive a redraw has to
 * live in a member such as shopCard or showNotificationDot.
 */
#include "client/collection/cards/item_card_view.h"

#include "base/numbers.h"
#include "client/collection/collection_links.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/rarity.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

std::shared_ptr<Common::Item> ItemOfEvent(const std::any& data) {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match is
  // exact: a sender must wrap a shared_ptr to a non-const Common::Item, as a raw pointer or a
  // pointer to const would count as no item.
  if (auto* item = std::any_cast<std::shared_ptr<Common::Item>>(&data)) return *item;
  return nullptr;
}

// Follows the same exact-type rule, so an event carrying an item gives null here.
std::shared_ptr<Common::SkillInstance> SkillOfEvent(const std::any& data) {
  if (auto* skill = std::any_cast<std::shared_ptr<Common::SkillInstance>>(&data)) return *skill;
  return nullptr;
}

void ItemCardView::Init(std::shared_ptr<Common::Item> item, bool showDot, ICardClickHandler* h) {
  // Must precede UpdateUI, which reaches SetNotificationDot, and that reads this flag.
  showNotificationDot = showDot;
  SetHandler(h);
  UpdateUI(std::move(item));
}

// The card can still be tapped if a handler is given. UpdateUI goes on feeding the quantity meter,
// but nothing on that path shows the bar again.
void ItemCardView::InitReadOnly(std::shared_ptr<Common::Item> item, ICardClickHandler* h) {
  SetHandler(h);
  if (experienceBar) experienceBar->SetActive(false);
  UpdateUI(std::move(item));
}

void ItemCardView::InitForShop(const Common::ItemDefinition& definition) {
  auto player = CollectionLinks::Player();
  std::shared_ptr<Common::Item> shown = player ? player->ItemFromDefinition(definition) : nullptr;
  if (!shown) shown = Common::Item::CreateGenericItem(definition);
  // Set before UpdateUI, which ends by hiding the level and stat icons when it sees this flag.
  shopCard = true;
  UpdateUI(shown);
  // Without a handler the button and its animator are off, so a shop card does not react to taps.
  SetHandler(nullptr);
  // Switched on first, so that SetQuantityBar has the last word and can hide the bar again if
  // there is no meter.
  if (experienceBar) experienceBar->SetActive(true);
  SetQuantityBar(shown);
}

void ItemCardView::HideShopIcons() {
  if (offenseIconGO) offenseIconGO->SetActive(false);
  if (defenseIconGO) defenseIconGO->SetActive(false);
  if (levelIconGO) levelIconGO->SetActive(false);
}

// A null item is stored, but the card keeps its former look.
void ItemCardView::UpdateUI(std::shared_ptr<Common::Item> item) {
  Item = std::move(item);
  if (!Item) return;
  bool weapon = Item->Slot() == Common::InventorySlot::MainHand;
  if (offenseIconGO) offenseIconGO->SetActive(weapon);
  if (defenseIconGO) defenseIconGO->SetActive(!weapon);
  FillStatIcon(offenseIconGO, "stat_attack");
  FillStatIcon(defenseIconGO, "stat_defense");
  // Calls Init at every redraw, whereas the full card moves on to SetValue once its number is
  // initialized.
  if (auto& stat = weapon ? offenseStat : defenseStat) stat->Init(RoundToInt<int>(Item->PrimaryStat()), StatCountRate);

  auto visuals = Item->Visuals();
  if (nameLabel) nameLabel->SetText(visuals ? visuals->Name : std::string());
  if (auto rarity = Item->Rarity(); rarity && !rarity->CardSmallBgSprite.empty())
    SetBackground(rarity->CardSmallBgSprite, true);

  // Comes before SetLevel, which reads the reInitialize flag decided here.
  SetQuantityBar(Item);
  SetNotificationDot(*Item);
  SetLevel(Item->Level);
  SetItemIcon();
  // A tutorial step can point at the card of one definition, and allow only its tap.
  if (auto definition = Item->Definition()) {
    if (auto* target = GetNode().Find<TutorialArrowTarget>()) target->ReferenceId = "item_card_" + definition->Id;
    if (auto* suppressor = GetNode().Find<TutorialButtonSuppressor>())
      suppressor->ActionName = "select_item_" + definition->Id;
  }
  // Has to stay after the stat icons are set above, since each redraw switches one of them on
  // again.
  if (shopCard) HideShopIcons();
}

// Passes Item as it stands, so a handler may receive null if the card was given none.
void ItemCardView::OnClick() {
  if (handler) handler->OnItemClicked(Item);
}

void ItemCardView::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(ItemUpdatedEvent, Platform::HandleOf(this),
                                                     &ItemCardView::OnItemUpdated);
}

void ItemCardView::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(ItemUpdatedEvent, Platform::HandleOf(this),
                                                        &ItemCardView::OnItemUpdated);
}

// A card with an Id accepts just that Id: 7 redraws for 7 and ignores 8. A card without one
// compares base definitions, and an update lacking a base definition does not match. Once the
// player's item has been taken over, later events match by its Id.
void ItemCardView::OnItemUpdated(std::string_view, Object*, const std::any& data) {
  auto updated = ItemOfEvent(data);
  if (!updated || !Item) return;
  // A generic card (a shop card of a line the player lacked) takes the player's card of the same line.
  bool same = Item->Id ? updated->Id == Item->Id
                       : updated->BaseDefinition() && updated->BaseDefinition() == Item->BaseDefinition();
  if (same) UpdateUI(updated);
}

void ItemCardViewSmall::Init(std::shared_ptr<Common::Item> item, bool isNew, ICardClickHandler* h) {
  SetHandler(h);
  UpdateUI(std::move(item), isNew);
}

void ItemCardViewSmall::UpdateUI(std::shared_ptr<Common::Item> item, bool) {
  // Stored even when null, in which case the icon and background stay as they were.
  Item = std::move(item);
  if (!Item) return;
  SetItemIcon();
  if (auto rarity = Item->Rarity(); rarity && !rarity->CardSmallBgSprite.empty())
    SetBackground(rarity->CardSmallBgSprite, true);
}

void ItemCardViewSmall::OnClick() {
  if (handler) handler->OnItemClicked(Item);
}

void ItemCardViewSmall::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(ItemUpdatedEvent, Platform::HandleOf(this),
                                                     &ItemCardViewSmall::OnItemUpdated);
}

void ItemCardViewSmall::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(ItemUpdatedEvent, Platform::HandleOf(this),
                                                        &ItemCardViewSmall::OnItemUpdated);
}

// Matches by Id alone, without the base-definition fallback that ItemCardView has for generic
// items.
void ItemCardViewSmall::OnItemUpdated(std::string_view, Object*, const std::any& data) {
  auto updated = ItemOfEvent(data);
  if (updated && Item && updated->Id == Item->Id) UpdateUI(updated, false);
}

}  // namespace Orrindel::Client
