// One item card shown large, with a side panel holding the equip and level-up buttons. The inventory screen
// opens it to let the player choose an item for a slot; profiles, map entries and the levelling screen open it
// read-only. While shown it follows "InventoryUI:ItemUpdated" for its item. The UI manager owns it.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <tuple>

#include "client/collection/cards/card_picker.h"
#include "client/framework/ui/ui_overlay.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/ui/button.h"

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

class ItemCardViewFull;

class ItemInfoOverlay : public UIOverlay {
 public:
  static constexpr const char* Template = "ui/items/item_info_overlay";
  static constexpr const char* LevelingTemplate = "ui/items/item_leveling_overlay";

  std::shared_ptr<const Platform::Template> cardViewPrefab;
  Platform::Handle<Platform::Node> cardContainer;
  Platform::Handle<Platform::Node> sidePanelGO;
  Platform::Handle<Platform::Button> equipButton, levelUpButton;
  Platform::Handle<Platform::Label> levelUpButtonLabel;
  Platform::Handle<Platform::Animator> animator;

  static constexpr auto Fields() {
    using T = ItemInfoOverlay;
    return std::tuple{Field{"cardViewPrefab", &T::cardViewPrefab},
                      Field{"cardContainer", &T::cardContainer},
                      Field{"sidePanelGO", &T::sidePanelGO},
                      Field{"equipButton", &T::equipButton},
                      Field{"levelUpButton", &T::levelUpButton},
                      Field{"levelUpButtonLabel", &T::levelUpButtonLabel},
                      Field{"animator", &T::animator}};
  }

  bool HideCurrencyMeters() const override { return false; }
  bool HidePlayerInfo() const override { return false; }

  // `player` is whose item it is; the equip button calls `cb` only for the signed-in player's own item.
  void Init(std::shared_ptr<Common::Player> player, std::shared_ptr<Common::Item> item,
            CardPicker::ItemSelectedDelegate cb);
  // No player and no callback; without the quantity bar the side panel and the equip button are hidden.
  void InitReadonly(std::shared_ptr<Common::Item> item, bool showQuantityBar);
  void UpdateUI();
  void OnSelectClick();
  void ShowLevelingOverlay();
  void PlayLevelUpAnimation();
  // Plays "close", waits for its length on the session's timer, then leaves the open-UI list.
  void Close() override;

  const std::shared_ptr<Common::Item>& GetItem() const { return item; }
  ItemCardViewFull* Card() const { return card.Get(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool IsOwnItem() const;
  void SpawnCard(bool showQuantityBar);
  void OnItemUpdated(std::string_view name, Object* sender, const std::any& data);

  Platform::Handle<ItemCardViewFull> card;
  std::shared_ptr<Common::Player> player;
  std::shared_ptr<Common::Item> item;
  CardPicker::ItemSelectedDelegate selectCallback;
};

}  // namespace Orrindel::Client
