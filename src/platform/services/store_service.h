// The device's app store for consumable products. The app registers its products (each with an id of its own
// and the id it has in every store), learns the catalogue with local prices, starts purchases, and confirms
// each completed one once its goods are granted; until then the purchase stays pending and is handed over
// again whenever the store starts, also after a restart. A desktop has no store, so this is a local stand-in:
// no money moves, every registered product is offered at a price of the stand-in's price list, and a purchase
// ends as PurchaseOutcome says. A completed purchase carries a receipt that the game's server can check (see
// StoreReceipt). Answers come on a later Pump, as a store's callbacks would, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/services/service_outcome.h"

namespace Orrindel::Platform {

class StoreService {
 public:
  static constexpr const char* AppleStore = "AppleAppStore";
  static constexpr const char* GoogleStore = "GooglePlay";
  static constexpr const char* PendingKey = "services.store_pending";

  // Why a purchase failed, by the store's codes.
  enum class FailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
  };
  enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
  // What the app answers for a completed purchase: done now, or pending until it calls ConfirmPendingPurchase.
  enum class PurchaseResult { Complete, Pending };

  struct ProductDefinition {
    std::string Id;
    OrderedMap<std::string, std::string> StoreIds;  // by store name
  };
  struct Metadata {
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;  // a decimal amount
  };
  struct Product {
    std::string Id;
    bool AvailableToPurchase = false;
    Metadata Meta;
    std::string Receipt;        // set once bought
    std::string TransactionId;  // set once bought
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual PurchaseResult ProcessPurchase(const Product& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, FailureReason reason) = 0;
  };

  static StoreService& Current();

  // ---- what the app uses
  // Development builds buy from the simulated store whatever the device has.
  void UseSimulatedStore(bool simulated) { simulatedStore = simulated; }
  bool UsesSimulatedStore() const { return simulatedStore; }
  // Registers the products and starts the store; the listener hears on a later Pump. Held weakly.
  void Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<Listener> listener);
  bool IsInitialized() const { return initialized; }
  // The catalogue in registration order; empty until initialized.
  const std::vector<Product>& Catalogue() const { return catalogue; }
  const Product* FindProduct(const std::string& id) const;
  // Starts the store's purchase dialog for a product of the catalogue.
  void InitiatePurchase(const std::string& productId);
  // The goods of a pending purchase are granted: the store forgets it.
  void ConfirmPendingPurchase(const Product& product);
  // The account name that purchases are made under (the Apple store's extension).
  void SetApplicationUsername(std::string name) { applicationUsername = std::move(name); }
  const std::string& ApplicationUsername() const { return applicationUsername; }
  // Delivers what the store has answered since the last call.
  void Pump();

  // ---- how the stand-in answers
  // Succeed completes a purchase, Cancel backs out of its dialog, Fail fails it with FailureCode.
  ServiceOutcome PurchaseOutcome = ServiceOutcome::Succeed;
  FailureReason FailureCode = FailureReason::PaymentDeclined;
  std::optional<InitializationFailure> InitializationOutcome;  // set: initializing fails so
  // The price list of the stand-in, by product id; a product without a row costs 0.99 US dollars.
  OrderedMap<std::string, Metadata> Prices;
  // The purchases that wait for their confirmation, oldest first.
  std::vector<Product> PendingPurchases() const;
  // Forgets everything, the stored pending purchases included.
  void Reset();

 private:
  void Deliver(std::function<void(Listener&)> answer);
  void Complete(const Product& purchase);
  void StorePending(const std::vector<Product>& pending) const;

  bool simulatedStore = false;
  bool initialized = false;
  std::string applicationUsername;
  std::vector<Product> catalogue;
  std::weak_ptr<Listener> listener;
  std::vector<std::function<void(Listener&)>> answers;
  long long nextTransaction = 1;
};

}  // namespace Orrindel::Platform
