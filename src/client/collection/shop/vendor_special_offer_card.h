// The tile of an in-app deal: a bundle bought with real money through the store, with its title, its value,
// what it holds and the store's local price. A tap hands the purchase to the store, whose own dialog asks the
// player. It dims to "PURCHASED!" once a deal list says the deal is claimed. Spawned by the deals section from
// the template the deal names.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "client/collection/shop/iap_product.h"
#include "client/collection/shop/vendor_deal.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class VendorSpecialOfferCard : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> nameLabel, subtitleLabel, costLabel;
  Platform::Handle<Platform::Node> valueGO;
  Platform::Handle<Platform::Label> valueLabel;
  Platform::Handle<Platform::Image> chestIcon;
  Platform::Handle<Platform::Label> chestLabel;
  Platform::Handle<Platform::Image> gemsIcon;
  Platform::Handle<Platform::Label> gemsLabel;
  Platform::Handle<Platform::Image> goldIcon;
  Platform::Handle<Platform::Label> goldLabel;

  static constexpr auto Fields() {
    using T = VendorSpecialOfferCard;
    return std::tuple{Field{"nameLabel", &T::nameLabel},   Field{"subtitleLabel", &T::subtitleLabel},
                      Field{"costLabel", &T::costLabel},   Field{"valueGO", &T::valueGO},
                      Field{"valueLabel", &T::valueLabel}, Field{"chestIcon", &T::chestIcon},
                      Field{"chestLabel", &T::chestLabel}, Field{"gemsIcon", &T::gemsIcon},
                      Field{"gemsLabel", &T::gemsLabel},   Field{"goldIcon", &T::goldIcon},
                      Field{"goldLabel", &T::goldLabel}};
  }

  void Init(std::shared_ptr<VendorDeal> vendorDeal);
  void UpdateUI();
  // Bound to the tile's button.
  void OnProductSelected();
  void PurchaseProduct();
  const std::shared_ptr<VendorDeal>& Deal() const { return vendorDeal; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void HandleDealsUpdated(std::string_view name, Object* sender, const std::any& data);

  std::shared_ptr<VendorDeal> vendorDeal;
  std::optional<IAPProduct> product;
};

}  // namespace Orrindel::Client
