/*
 * Shows what the hero wears and turns slot taps into changes. A tap opens the card picker with the
 * items that fit the slot; choosing one opens the info overlay, whose answer equips it, while the
 * empty choice unequips. Totals and slots are read again from the player model on each refresh, so
 * the screen keeps no copy of the worn items. The picker's and overlay's callbacks test their
 * handles first, since the screen or a popup may have gone by then.
 */
#include "client/collection/inventory/inventory_ui.h"

#include "base/numbers.h"
#include "client/collection/cards/card_picker.h"
#include "client/collection/collection_links.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/town/tutorial/tutorial_events.h"
#include "common/data/level_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

using Common::InventorySlot;

namespace {

int Rounded(double value) { return RoundToInt<int>(value); }

// A player without a list of equipped items counts as wearing nothing.
std::vector<std::shared_ptr<Common::Item>> EquippedItemsOf(const Common::Player& player) {
  return player.EquippedItems().value_or(std::vector<std::shared_ptr<Common::Item>>{});
}

}  // namespace

// Without a player or a level definition the result holds the items' modifiers alone. Null items
// and items without modifiers are skipped.
Common::StatAggregator InventoryUI::BuildStatAggregator(const std::vector<std::shared_ptr<Common::Item>>& items) {
  Common::StatAggregator aggregator;
  auto player = CollectionLinks::Player();
  if (auto level = player ? player->LevelDefinition() : nullptr)
    for (const auto& stat : level->Stats)
      if (stat) aggregator.Add(std::shared_ptr<const Common::IStatModifier>(stat));
  for (const auto& item : items) {
    if (!item) continue;
    if (const auto& modifiers = item->StatModifiers()) aggregator.Add(*modifiers);
  }
  return aggregator;
}

void InventoryUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  auto player = CollectionLinks::Player();
  auto aggregator =
      BuildStatAggregator(player ? EquippedItemsOf(*player) : std::vector<std::shared_ptr<Common::Item>>{});
  // The counters get their starting totals and count rate here, before Refresh sets values on
  // them.
  if (attackStat) attackStat->Init(Rounded(aggregator.AttackRating()), StatCountRate);
  if (healthStat) healthStat->Init(Rounded(aggregator.Get(Common::Stat::Health)), StatCountRate);
  Refresh();
  CollectionLinks::SendTutorialEvent(TutorialEvents::InventoryOpen, this);
}

void InventoryUI::Refresh() {
  // The picker's callback also leads here, possibly while the screen is being taken down.
  if (IsDestroyed()) return;
  auto player = CollectionLinks::Player();
  if (!player) return;

  if (showHelmToggle) {
    auto helm = player->EquippedInSlot(InventorySlot::Head);
    showHelmToggle->Interactable = static_cast<bool>(helm);
    // With no helmet the switch rests at 1 but cannot be moved; a worn helmet gives 1 when visible
    // and 0 when hidden.
    showHelmToggle->SetValue(!helm || helm->IsVisible ? 1.0 : 0.0);
  }
  RefreshStats();
  RefreshSlots();
  if (characterPreview) characterPreview->InitAsync(*player, false, 1);
}

// Needs a signed-in player, which Refresh checks before calling; the pointer is used here without
// another test.
void InventoryUI::RefreshStats() {
  auto player = CollectionLinks::Player();
  auto aggregator = BuildStatAggregator(EquippedItemsOf(*player));
  if (attackStat) attackStat->SetValue(Rounded(aggregator.AttackRating()));
  if (healthStat) healthStat->SetValue(Rounded(aggregator.Get(Common::Stat::Health)));

  auto show = [&](const Platform::Handle<Platform::Label>& label, InventorySlot slot) {
    if (!label) return;
    auto item = player->EquippedInSlot(slot);
    label->SetText(item ? NumberExtensions::ToUIString(item->PrimaryStat()) : std::string("0"));
  };
  show(healthDetailsHelmLabel, InventorySlot::Head);
  show(healthDetailsChestLabel, InventorySlot::Chest);
  // The label named for gloves shows the item in the Shoulders slot.
  show(healthDetailsGlovesLabel, InventorySlot::Shoulders);
  show(healthDetailsBootsLabel, InventorySlot::Feet);
  if (healthDetailsBaseHealthLabel) {
    // An empty item list leaves only the level's stats, so this is the hero's health with nothing
    // worn.
    double base = BuildStatAggregator({}).Get(Common::Stat::Health);
    healthDetailsBaseHealthLabel->SetText(NumberExtensions::ToUIString(Rounded(base)));
  }
}

void InventoryUI::RefreshSlots() {
  auto player = CollectionLinks::Player();
  if (!player || IsDestroyed()) return;
  // Each button names its own slot, and both the worn item and the "!" are looked up by it.
  for (auto* button : {weaponButton.Get(), handsButton.Get(), headButton.Get(), chestButton.Get(), feetButton.Get()})
    if (button) button->Init(player->EquippedInSlot(button->slot), player->HasNoteworthyItems(button->slot));
}

void InventoryUI::OnInventoryCategoryClicked(InventorySlot slot) {
  auto player = CollectionLinks::Player();
  UIManager* ui = UIManager::Instance();
  if (!player || !ui) return;
  if (healthDetailsGO) healthDetailsGO->SetActive(false);

  auto self = Platform::HandleOf(this);
  auto& picker = ui->SpawnPopup<CardPicker>(CardPicker::Template, true);
  picker.Init([self] {
    if (self) self->Refresh();
  });
  // Kept as a handle because the picker may be closed before the choice comes back.
  auto pickerHandle = Platform::HandleOf(static_cast<UIPopup*>(&picker));
  std::vector<std::shared_ptr<Common::Item>> candidates;
  if (player->Inventory)
    for (const auto& item : *player->Inventory)
      if (item && item->Slot() == slot) candidates.push_back(item);

  // Three outcomes: an item opens its info overlay and leaves the picker up behind it; the empty
  // choice on a filled slot unequips and closes the picker; the empty choice on an empty slot just
  // closes it.
  picker.PopulateItems(slot, candidates, equippedItemCardPrefab, equippedItemCardBgSprite,
                       [self, slot, pickerHandle](const std::shared_ptr<Common::Item>& chosen) {
                         auto owner = CollectionLinks::Player();
                         if (!self || !owner) return;
                         auto equipped = owner->EquippedInSlot(slot);
                         if (!chosen && equipped) {
                           self->UnequipItem(equipped);
                           if (pickerHandle) pickerHandle->Close();
                         } else if (chosen) {
                           self->OpenItemInfo(chosen, pickerHandle);
                         } else if (pickerHandle) {
                           pickerHandle->Close();
                         }
                         if (self && slot != InventorySlot::None) self->RefreshSlots();
                       });
}

void InventoryUI::OpenItemInfo(const std::shared_ptr<Common::Item>& chosen, const Platform::Handle<UIPopup>& picker) {
  UIManager* ui = UIManager::Instance();
  auto player = CollectionLinks::Player();
  if (!ui || !itemInfoPopupPrefab || !player) return;
  auto& overlay = ui->SpawnOverlay<ItemInfoOverlay>(*itemInfoPopupPrefab);
  auto overlayHandle = Platform::HandleOf(&overlay);
  auto self = Platform::HandleOf(this);
  // The slot is taken from the chosen item now, but what is worn there is looked up when the
  // player answers, as it may have changed since.
  overlay.Init(player, chosen,
               [self, overlayHandle, picker, slot = chosen->Slot()](const std::shared_ptr<Common::Item>& item) {
                 auto owner = CollectionLinks::Player();
                 auto equipped = owner ? owner->EquippedInSlot(slot) : nullptr;
                 // Choosing the item already worn sends no equip request; the overlay and the
                 // picker close all the same.
                 if (self && !Common::Item::Equals(item, equipped)) self->EquipItem(item);
                 if (overlayHandle) overlayHandle->Close();
                 if (picker) picker->Close();
               });
}

void InventoryUI::ToggleHealthDetails() {
  if (healthDetailsGO) healthDetailsGO->SetActive(!healthDetailsGO->ActiveSelf());
}

void InventoryUI::ShowPlayerCustomization() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // False opens it in editing mode, where the empty callback is not needed because only the create
  // button's path calls it.
  ui->SpawnUIScreen<CharacterCustomizationUI>(CharacterCustomizationUI::Template).Init(false, {});
}

void InventoryUI::OnDestroyed() {
  UIScreen::OnDestroyed();
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  if (!server) return;
  using T = Common::NewStateTrackingType;
  // Covers the five equipment slots; skills are not part of this screen's list.
  server->UpdateNewStateTracking(
      std::vector{T::InventoryChest, T::InventoryFeet, T::InventoryHead, T::InventoryMainHand, T::InventoryShoulders},
      [player](const NewStateTrackingResponse& reply) {
        // The lambda holds the player itself, not the screen, which is already being destroyed.
        // The model is updated before the event, so listeners read the new state.
        if (player) player->SetNewStateTracking(reply.NewStateTracking);
        Common::GlobalEventManager::Instance().SendEvent(InventoryChangedEvent, nullptr);
      });
}

}  // namespace Orrindel::Client
