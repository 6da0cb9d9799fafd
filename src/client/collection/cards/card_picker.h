// The popup in which the player chooses the card for one equipment slot or one skill-bar slot: the card now in
// the slot as a full card at the top, and below it every candidate, grouped in titled sections (items by
// rarity, skills by class). It equips nothing itself: a tap on a card, or on the slot's card, goes to the
// opener's callback (the inventory or the skills screen). The UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/collection/cards/card_view_full_base.h"
#include "client/framework/ui/ui_popup.h"
#include "common/data/inventory_slot.h"
#include "common/data/skill_definition.h"
#include "platform/assets/template.h"

namespace Orrindel::Client {

// One titled group of cards.
class CardPickerSection : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> titleLabel;
  Platform::Handle<Platform::Node> grid;
  Platform::Handle<Platform::Image> panelBg;

  static constexpr auto Fields() {
    using T = CardPickerSection;
    return std::tuple{Field{"icon", &T::icon}, Field{"titleLabel", &T::titleLabel}, Field{"grid", &T::grid},
                      Field{"panelBg", &T::panelBg}};
  }

  // An icon name shows that sprite when it loads; no name hides the icon. A panel sprite replaces the panel.
  void Init(const std::string& iconName, const std::string& title,
            const std::shared_ptr<const Platform::Sprite>& panelBgSprite);
  Platform::Node* Grid() const { return grid.Get(); }
};

class CardPicker : public UIPopup, public ICardClickHandler {
 public:
  static constexpr const char* Template = "ui/cards/card_picker";

  using CardPickerUIClosedDelegate = std::function<void()>;
  using ItemSelectedDelegate = std::function<void(const std::shared_ptr<Common::Item>&)>;
  using SkillSelectedDelegate = std::function<void(const std::shared_ptr<Common::SkillInstance>&)>;

  // The look of a passive skill slot.
  struct SpriteSet {
    std::shared_ptr<const Platform::Sprite> PanelBg;
    std::shared_ptr<const Platform::Sprite> EquippedCardContainerBg;
    Platform::Color ItemContainerBgColor{1, 1, 1, 1};
    std::shared_ptr<const Platform::Sprite> CategoryPanelBg;
    Platform::Color CloseButtonColor{1, 1, 1, 1};
    static constexpr auto Fields() {
      using T = SpriteSet;
      return std::tuple{Field{"PanelBg", &T::PanelBg}, Field{"EquippedCardContainerBg", &T::EquippedCardContainerBg},
                        Field{"ItemContainerBgColor", &T::ItemContainerBgColor},
                        Field{"CategoryPanelBg", &T::CategoryPanelBg}, Field{"CloseButtonColor", &T::CloseButtonColor}};
    }
  };

  Platform::Handle<Platform::Label> titleLabel;
  Platform::Handle<Platform::Node> container;
  std::shared_ptr<const Platform::Template> ItemPrefab, SkillPrefab, sectionPrefab;
  Platform::Handle<Platform::Image> equippedCardWrapperBg;
  Platform::Handle<Platform::Node> equippedCardWrapper;
  Platform::Handle<Platform::Image> closeButton, panelBg, itemContainerBg;
  SpriteSet passiveSpriteSet;

  static constexpr auto Fields() {
    using T = CardPicker;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"titleLabel", &T::titleLabel}, Field{"container", &T::container},
                   Field{"ItemPrefab", &T::ItemPrefab}, Field{"SkillPrefab", &T::SkillPrefab},
                   Field{"sectionPrefab", &T::sectionPrefab}, Field{"equippedCardWrapperBg", &T::equippedCardWrapperBg},
                   Field{"equippedCardWrapper", &T::equippedCardWrapper}, Field{"closeButton", &T::closeButton},
                   Field{"panelBg", &T::panelBg}, Field{"itemContainerBg", &T::itemContainerBg},
                   Field{"passiveSpriteSet", &T::passiveSpriteSet}});
  }

  bool HideCurrencyMeters() const override { return false; }
  bool HidePlayerInfo() const override { return false; }
  // Calls the opener's close callback first.
  void Close() override;

  void Init(CardPickerUIClosedDelegate closeUICallback);
  void PopulateItems(Common::InventorySlot slot, const std::vector<std::shared_ptr<Common::Item>>& items,
                     const std::shared_ptr<const Platform::Template>& equippedItemCardPrefab,
                     const std::shared_ptr<const Platform::Sprite>& bgSprite, ItemSelectedDelegate callback);
  // For an active slot the passive skills are left out; a passive slot lists only the passive ones. A skill
  // without a class is listed in a last section of its own.
  void PopulateSkills(int slot, const std::vector<std::shared_ptr<Common::SkillInstance>>& skills,
                      Common::SkillCategory category,
                      const std::shared_ptr<const Platform::Template>& equippedSkillCardPrefab,
                      SkillSelectedDelegate callback);
  // The slot's card area: the equipped card goes to the callback as a tap on it in the list would.
  void PreviewEquipped();
  CardPickerSection& AddSection(const std::string& icon, const std::string& title,
                                const std::shared_ptr<const Platform::Sprite>& panelBgSprite);

  void OnItemClicked(const std::shared_ptr<Common::Item>& item) override;
  void OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) override;

  static std::string TitleForSlot(Common::InventorySlot slot);
  Common::InventorySlot ItemSlot() const { return itemSlot; }
  int SkillSlot() const { return skillSlot; }

 private:
  CardPickerUIClosedDelegate closeUICallback;
  ItemSelectedDelegate itemSelectedCallback;
  SkillSelectedDelegate skillSelectedCallback;
  Common::InventorySlot itemSlot = Common::InventorySlot::None;
  int skillSlot = -1;
  std::shared_ptr<const Platform::Template> equippedItemPrefab;
};

}  // namespace Orrindel::Client
