// The screen where the player sees and changes what the hero wears: a live preview of the hero, attack and
// health totals, a button per equipment slot, a helmet switch and the health breakdown by slot. A slot opens
// the card picker; the item info overlay's equip button equips. Every change is a request, applied to the
// player model only when the server agrees and then announced on the global bus, where the town shows it to
// the room and the quest trackers count it. Replies that come after the screen has gone still change the model.
// The UI manager owns it.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/collection/inventory/inventory_category_button.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_screen.h"
#include "client/framework/widgets/pulsing_number.h"
#include "common/simulation/stat_aggregator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class InventoryUI : public UIScreen, public IInventoryCategoryClickHandler {
 public:
  static constexpr const char* Template = "ui/items/inventory_ui";
  static constexpr const char* EquippedEvent = "inventory_item_equipped";
  static constexpr const char* UnequippedEvent = "inventory_item_unequipped";
  static constexpr const char* AvatarUpdateEvent = "avatar_updated";
  static constexpr const char* UpdatedItemVisibilityEvent = "InventoryUI:UpdatedItemVisibility";
  static constexpr const char* ItemUpdatedEvent = "InventoryUI:ItemUpdated";
  static constexpr const char* InventoryChangedEvent = "Player:InventoryChanged";
  static constexpr const char* HasNewlyEquippedGearKey = "gear.has_newly_equipped";
  static constexpr int StatCountRate = 100;  // per second

  Platform::Handle<PulsingNumber> attackStat, healthStat;
  Platform::Handle<InventoryCategoryButton> weaponButton, handsButton, headButton, chestButton, feetButton;
  Platform::Handle<UICharacterPreview> characterPreview;
  std::shared_ptr<const Platform::Template> itemInfoPopupPrefab, equippedItemCardPrefab;
  std::shared_ptr<const Platform::Sprite> equippedItemCardBgSprite;
  Platform::Handle<Platform::Slider> showHelmToggle;
  Platform::Handle<Platform::Node> healthDetailsGO;
  Platform::Handle<Platform::Label> healthDetailsHelmLabel, healthDetailsChestLabel, healthDetailsGlovesLabel,
      healthDetailsBootsLabel, healthDetailsBaseHealthLabel;

  static constexpr auto Fields() {
    using T = InventoryUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"attackStat", &T::attackStat}, Field{"healthStat", &T::healthStat},
                   Field{"weaponButton", &T::weaponButton}, Field{"handsButton", &T::handsButton},
                   Field{"headButton", &T::headButton}, Field{"chestButton", &T::chestButton},
                   Field{"feetButton", &T::feetButton}, Field{"characterPreview", &T::characterPreview},
                   Field{"itemInfoPopupPrefab", &T::itemInfoPopupPrefab},
                   Field{"equippedItemCardPrefab", &T::equippedItemCardPrefab},
                   Field{"equippedItemCardBgSprite", &T::equippedItemCardBgSprite},
                   Field{"showHelmToggle", &T::showHelmToggle}, Field{"healthDetailsGO", &T::healthDetailsGO},
                   Field{"healthDetailsHelmLabel", &T::healthDetailsHelmLabel},
                   Field{"healthDetailsChestLabel", &T::healthDetailsChestLabel},
                   Field{"healthDetailsGlovesLabel", &T::healthDetailsGlovesLabel},
                   Field{"healthDetailsBootsLabel", &T::healthDetailsBootsLabel},
                   Field{"healthDetailsBaseHealthLabel", &T::healthDetailsBaseHealthLabel}});
  }

  bool HidePlayerInfo() const override { return false; }
  std::string OpenedUIAnalyticsField() const override { return "UI.Inventory.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Inventory.Close"; }

  void OnInventoryCategoryClicked(Common::InventorySlot slot) override;
  void EquipItem(const std::shared_ptr<Common::Item>& item);
  void UnequipItem(const std::shared_ptr<Common::Item>& item);
  void Refresh();
  void RefreshSlots();
  // The player's level stats, then every stat of each item, in list order.
  static Common::StatAggregator BuildStatAggregator(const std::vector<std::shared_ptr<Common::Item>>& items);
  // Only the weapon slot has a default: the fists, when the player owns them.
  void TryEquipSlotDefault(Common::InventorySlot slot);

  // Template actions
  void OnHelmVisibilitySliderChanged();
  void ToggleHealthDetails();
  void ShowPlayerCustomization();

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void RefreshStats();
  // The requests outlive the screen, so they are static and find the screen, if it is still there, by handle.
  static void SendEquip(const std::shared_ptr<Common::Item>& item, const Platform::Handle<InventoryUI>& screen);
  static void SendUnequip(const std::shared_ptr<Common::Item>& item, const Platform::Handle<InventoryUI>& screen);
  static void EquipSlotDefault(Common::InventorySlot slot, const Platform::Handle<InventoryUI>& screen);
  void OpenItemInfo(const std::shared_ptr<Common::Item>& chosen, const Platform::Handle<UIPopup>& picker);
};

}  // namespace Orrindel::Client
