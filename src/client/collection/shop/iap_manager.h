// Purchases for real money through the platform's store: it registers the gem packs and the in-app deals of
// the tuning, learns which the store offers, starts purchases, forwards each completed purchase's receipt to
// the game server and confirms it to the store only once the server has granted it, and reports failures. The
// server's answer goes to the player: a gem total, or a loot reveal and a new deal list. A scene singleton that
// the session creates once the tuning and the player are installed; its first frame registers the products.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/collection/shop/iap_product.h"
#include "client/collection/shop/vendor_deal.h"
#include "client/framework/scene/singleton.h"
#include "platform/services/store_service.h"

namespace Orrindel::Client {

struct GemsResponse;
struct VendorDealResponse;

class IAPManager : public Singleton<IAPManager> {
 public:
  static constexpr const char* PurchaseSound = "sfx_ui_shop_purchase_gem";
  static constexpr int PurchaseRestartTimeoutSeconds = 300;

  // The gem packs that the store offers, in its order; empty until it has answered.
  std::vector<IAPProduct> Products;

  bool IsInitialized() const { return initialized; }
  void Buy(const IAPProduct& product);
  // The store product of an in-app deal, or none.
  std::optional<IAPProduct> GetProductForDeal(const VendorDeal& deal) const;
  const std::optional<std::vector<IAPProduct>>& Deals() const { return deals; }

  // The store's answers.
  void OnInitialized();
  void OnInitializeFailed(Platform::StoreService::InitializationFailure reason);
  Platform::StoreService::PurchaseResult ProcessPurchase(const Platform::StoreService::Product& purchase);
  void OnPurchaseFailed(const Platform::StoreService::Product& product, Platform::StoreService::FailureReason reason);

  // The message a failure shows.
  static const char* FailureMessage(Platform::StoreService::FailureReason reason);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  class StoreListener;
  void Register();
  static void OnDealPurchased(const IAPProduct& product, const Platform::StoreService::Product& purchase,
                              const VendorDealResponse& reply);
  static void OnGemsPurchased(const Platform::StoreService::Product& purchase, const GemsResponse& reply);

  std::optional<std::vector<IAPProduct>> deals;  // none until registration
  std::shared_ptr<StoreListener> listener;
  bool initialized = false;
};

}  // namespace Orrindel::Client
