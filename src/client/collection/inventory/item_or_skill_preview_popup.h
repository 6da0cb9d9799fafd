// The store's preview of a deal that sells copies of one item or skill card: the card in front, up to two
// dimmed copies stacked behind it, the count badge and the price on the confirm button. The vendor product
// card opens it; confirming goes through the store's purchase check. The UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ItemDefinition;
class SkillDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class ItemOrSkillPreviewPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/vendors/item_or_skill_preview_popup";

  Platform::Handle<Platform::Label> buttonLabel;
  std::shared_ptr<const Platform::Template> itemCardPrefab, skillCardPrefab;
  Platform::Handle<Platform::Node> cardContainerFront, cardContainerBG1, cardContainerBG2;
  Platform::Handle<Platform::Label> nameLabel;
  Platform::Handle<Platform::Node> stackLabelGO;
  Platform::Handle<Platform::Label> stackLabel;
  Platform::Handle<Platform::Node> quantityLabelGO;
  Platform::Handle<Platform::Label> quantityLabel;

  static constexpr auto Fields() {
    using T = ItemOrSkillPreviewPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"buttonLabel", &T::buttonLabel}, Field{"itemCardPrefab", &T::itemCardPrefab},
                   Field{"skillCardPrefab", &T::skillCardPrefab}, Field{"cardContainerFront", &T::cardContainerFront},
                   Field{"cardContainerBG1", &T::cardContainerBG1}, Field{"cardContainerBG2", &T::cardContainerBG2},
                   Field{"nameLabel", &T::nameLabel}, Field{"stackLabelGO", &T::stackLabelGO},
                   Field{"stackLabel", &T::stackLabel}, Field{"quantityLabelGO", &T::quantityLabelGO},
                   Field{"quantityLabel", &T::quantityLabel}});
  }

  static constexpr Platform::Color InsufficientColour{1, 0, 0, 1};
  static constexpr Platform::Color InsufficientOutline{110 / 255.f, 25 / 255.f, 25 / 255.f, 1};

  void Init(std::shared_ptr<Common::ItemDefinition> itemDef, int quantity, int goldCost, int gemCost,
            std::function<void()> cb);
  void Init(std::shared_ptr<Common::SkillDefinition> skillDef, int quantity, int goldCost, int gemCost,
            std::function<void()> cb);
  void ConfirmPurchase();
  void SetButtonFontInsufficentResources();

 private:
  void UpdateUI();
  void SpawnCard(Platform::Node* parent, int dimTimes);

  std::shared_ptr<Common::ItemDefinition> itemDef;
  std::shared_ptr<Common::SkillDefinition> skillDef;
  int quantity = 0;
  int gemCost = 0;
  int goldCost = 0;
  std::function<void()> confirmCallback;
};

}  // namespace Orrindel::Client
