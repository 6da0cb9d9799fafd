// Small widgets that show one deal with a live countdown to its end: a button, a store banner that opens the
// deal's own popup, and that popup with its buy button. The popup closes when anything is bought.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "client/collection/shop/iap_product.h"
#include "client/collection/shop/vendor_deal.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

// Shows the time left to a deal's end, updated every frame.
class VendorDealCountdown : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> timeLabel;
  static constexpr auto Fields() { return std::tuple{Field{"timeLabel", &VendorDealCountdown::timeLabel}}; }

  void Init(std::shared_ptr<VendorDeal> d) { deal = std::move(d); }
  const std::shared_ptr<VendorDeal>& Deal() const { return deal; }

 protected:
  void OnFrame() override;

  std::shared_ptr<VendorDeal> deal;
};

class VendorDealButton : public VendorDealCountdown {};

class VendorDealStoreBanner : public VendorDealCountdown {
 public:
  // Opens the deal's popup, a template of the content bundles that the deal definition names.
  void OnPress();
};

class VendorDealPopup : public UIPopup {
 public:
  Platform::Handle<Platform::Label> priceLabel;
  Platform::Handle<Platform::Label> timeLabel;

  static constexpr auto Fields() {
    using T = VendorDealPopup;
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"priceLabel", &T::priceLabel}, Field{"timeLabel", &T::timeLabel}});
  }

  void Init(std::shared_ptr<VendorDeal> d);
  void OnPurchasePress();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void HandlePurchase(std::string_view name, Object* sender, const std::any& data);

  std::shared_ptr<VendorDeal> deal;
  std::optional<IAPProduct> product;
};

}  // namespace Orrindel::Client
