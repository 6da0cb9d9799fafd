// A tile of the shop that sells for gold or gems: a vendor product (a chest, a bag of gold or gems, or copies
// of an item or skill card) or a daily deal. It shows the name, picture, subtitle, banner and price, and a tap
// runs the purchase: a preview or a confirmation, the request, the price spent at once, the loot reveal, and
// "VendorsUI:ProductPurchased". A deal tile turns to "PURCHASED!" once a deal list says it is claimed. Spawned
// by its section; goes with the shop.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "client/collection/shop/vendor_deal.h"
#include "client/framework/widgets/notification_dot.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ChestDefinition;
class ChestTable;
class ChestVisualSet;
class ItemDefinition;
class SkillDefinition;
class VendorProduct;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class VendorProductCard : public Platform::Component {
 public:
  static constexpr double DailyDealHeight = 384;

  Platform::Handle<Platform::Label> nameLabel;
  Platform::Handle<Platform::Node> subtitleGO;
  Platform::Handle<Platform::Label> subtitleLabel;
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Image> productBackground;
  Platform::Handle<Platform::Label> costLabel;
  Platform::Handle<Platform::Node> bannerGO;
  Platform::Handle<Platform::Label> bannerLabel;
  Platform::Handle<Platform::Node> itemOrSkillCardContainer;
  std::shared_ptr<const Platform::Template> itemCardPrefab;
  std::shared_ptr<const Platform::Template> skillCardPrefab;
  Platform::Handle<LockedOverlay> lockedOverlay;

  static constexpr auto Fields() {
    using T = VendorProductCard;
    return std::tuple{Field{"nameLabel", &T::nameLabel},
                      Field{"subtitleGO", &T::subtitleGO},
                      Field{"subtitleLabel", &T::subtitleLabel},
                      Field{"icon", &T::icon},
                      Field{"productBackground", &T::productBackground},
                      Field{"costLabel", &T::costLabel},
                      Field{"bannerGO", &T::bannerGO},
                      Field{"bannerLabel", &T::bannerLabel},
                      Field{"itemOrSkillCardContainer", &T::itemOrSkillCardContainer},
                      Field{"itemCardPrefab", &T::itemCardPrefab},
                      Field{"skillCardPrefab", &T::skillCardPrefab},
                      Field{"lockedOverlay", &T::lockedOverlay}};
  }

  void Init(std::shared_ptr<Common::VendorProduct> p);
  void Init(std::shared_ptr<VendorDeal> deal);
  void ShowLockedOverlay(int level);
  // Bound to the tile's button.
  void OnProductSelected();
  void PurchaseProduct();

  int GoldCost() const { return goldCost; }
  int GemCost() const { return gemCost; }
  const std::shared_ptr<VendorDeal>& Deal() const { return deal; }
  const std::shared_ptr<Common::VendorProduct>& Product() const { return product; }
  const std::string& ProductName() const { return productName; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Init(const Common::ChestTable& table);
  void Init(const Common::ChestDefinition& chest);
  void Init(const Common::ItemDefinition& item, int quantity);
  void Init(const Common::SkillDefinition& skill, int quantity);
  void ShowChestPicture(const std::string& what, const std::string& id);
  void ShowBackground(const std::string& assetName);
  void ShowSubtitle(const std::optional<std::string>& text);
  void ShowCardCounter(const std::string& rarityId, int quantity);
  void ShowCostToPurchase();
  void HandleDealsUpdated(std::string_view name, Object* sender, const std::any& data);

  std::shared_ptr<Common::VendorProduct> product;
  std::shared_ptr<VendorDeal> deal;
  std::string productName;
  std::shared_ptr<Common::ChestTable> chestTable;
  std::shared_ptr<Common::ChestVisualSet> chestVisualSet;
  int goldCost = -1;
  int gemCost = -1;
};

}  // namespace Orrindel::Client
