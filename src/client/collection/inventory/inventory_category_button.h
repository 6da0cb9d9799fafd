// One equipment slot of the inventory screen: the card worn there (a card that ignores taps) and a "!" when
// the slot holds a new or newly upgradable item. A tap goes up the hierarchy to the nearest
// IInventoryCategoryClickHandler, which is the inventory screen.
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/widgets/notification_dot.h"
#include "common/data/inventory_slot.h"
#include "common/player/item.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class ItemCardView;

class IInventoryCategoryClickHandler {
 public:
  virtual ~IInventoryCategoryClickHandler() = default;
  virtual void OnInventoryCategoryClicked(Common::InventorySlot slot) = 0;
};

class InventoryCategoryButton : public Platform::Component {
 public:
  Common::InventorySlot slot = Common::InventorySlot::None;
  Platform::Handle<Platform::Node> cardContainer;
  std::shared_ptr<const Platform::Template> cardPrefab;
  Platform::Handle<NotificationDot> notificationDot;

  static constexpr auto Fields() {
    using T = InventoryCategoryButton;
    return std::tuple{Field{"slot", &T::slot}, Field{"cardContainer", &T::cardContainer},
                      Field{"cardPrefab", &T::cardPrefab}, Field{"notificationDot", &T::notificationDot}};
  }

  void Init(const std::shared_ptr<Common::Item>& item, bool containsNew);
  void OnClick();
  ItemCardView* Card() const { return card.Get(); }

 private:
  Platform::Handle<ItemCardView> card;
};

}  // namespace Orrindel::Client
