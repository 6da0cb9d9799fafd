/*
 * Carries a real-money purchase from registration to reward. Register builds the product list from
 * the tuning and gives the store a listener; the store's answer sorts the offered products into
 * deals and gem packs, and Buy does nothing before that. A completed purchase goes to the server
 * as a record and stays pending at the store until the reply handler confirms it. That handler
 * updates the gems at once, or shows a deal's loot in a RewardsPopup and announces the purchase
 * when the popup finishes.
 */
#include "client/collection/shop/iap_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/collection/shop/shop_links.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "client/session/systems_manager.h"
#include "common/data/tuning.h"
#include "common/data/vendor_deal_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

using Platform::StoreService;

// Hands the store's answers to the manager while it lives; a purchase it cannot take stays pending.
class IAPManager::StoreListener : public StoreService::Listener {
 public:
  explicit StoreListener(Platform::Handle<IAPManager> manager) : manager(std::move(manager)) {}
  void OnInitialized() override {
    if (manager) manager->OnInitialized();
  }
  void OnInitializeFailed(StoreService::InitializationFailure reason) override {
    if (manager) manager->OnInitializeFailed(reason);
  }
  StoreService::PurchaseResult ProcessPurchase(const StoreService::Product& purchase) override {
    return manager ? manager->ProcessPurchase(purchase) : StoreService::PurchaseResult::Pending;
  }
  void OnPurchaseFailed(const StoreService::Product& product, StoreService::FailureReason reason) override {
    if (manager) manager->OnPurchaseFailed(product, reason);
  }

 private:
  Platform::Handle<IAPManager> manager;
};

namespace {

StorePurchase PurchaseRecord(const StoreService::Product& product) {
  // Filled by position, so the order here must follow that of StorePurchase.
  return StorePurchase{product.Id,
                       product.Receipt,
                       product.TransactionId,
                       product.Meta.IsoCurrencyCode,
                       product.Meta.LocalizedPrice,
                       product.Meta.LocalizedPriceString,
                       product.Meta.LocalizedTitle};
}

// Both stores' ids of a product; nothing when either is missing, since a product is registered with both.
template <class Row>
std::optional<StoreService::ProductDefinition> Definition(const std::string& id, const Row& row) {
  // Catching per product means a row without a store id costs only that product, and the others
  // are still registered.
  try {
    StoreService::ProductDefinition definition{id, {}};
    definition.StoreIds.Set(StoreService::AppleStore, row.SKUForPlatform("ios"));
    definition.StoreIds.Set(StoreService::GoogleStore, row.SKUForPlatform("android"));
    return definition;
  } catch (const std::exception& error) {
    Log::Error("The store product {0} lacks a store id and is not offered: {1}", id, error.what());
    return std::nullopt;
  }
}

// Decides what kind of product an id is: OnInitialized tries the gem packs only when this returns
// null, and ProcessPurchase then sends a gem purchase. It reads the current tuning on each call.
std::shared_ptr<Common::VendorDealDefinition> DealOfProduct(const std::string& productId) {
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || !tuning->VendorDeals) return nullptr;
  for (const auto& [id, deal] : *tuning->VendorDeals)
    if (deal && deal->IAPId == productId) return deal;
  return nullptr;
}

// The simulated store's catalogue: what a real store's listing would show for each product, in US dollars.
void PriceSimulatedProducts(StoreService& store, const Common::Tuning& tuning) {
  static constexpr double kTiers[] = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99};
  auto price = [](double dollars, std::string title) {
    return StoreService::Metadata{fmt::format("${:.2f}", dollars), std::move(title), IAPModule::RealCurrency, dollars};
  };
  // Moves on only for packs that have no price yet, and the index is capped at the last tier: the
  // first such pack costs 0.99, the sixth 99.99 and a seventh 99.99 again.
  size_t tier = 0;
  if (tuning.IAP)
    for (const auto& [id, pack] : *tuning.IAP)
      if (pack && !store.Prices.Find(pack->ID))
        store.Prices.Set(pack->ID,
                         price(kTiers[std::min(tier++, std::size(kTiers) - 1)], fmt::format("{} Gems", pack->Count)));
  // Deals all get 4.99, and a price that is already set is kept, so registering again changes
  // nothing.
  if (tuning.VendorDeals)
    for (const auto& [id, deal] : *tuning.VendorDeals)
      if (deal && !store.Prices.Find(deal->IAPId)) store.Prices.Set(deal->IAPId, price(4.99, deal->Title));
}

void RaiseRestartTimeout() {
  // The link is optional; without it the timeout stays as it is.
  if (ShopLinks::IncreaseRestartTimeout) ShopLinks::IncreaseRestartTimeout(IAPManager::PurchaseRestartTimeoutSeconds);
}

}  // namespace

void IAPManager::OnFirstFrame() { Register(); }

void IAPManager::OnFrame() { StoreService::Current().Pump(); }

void IAPManager::OnDestroyed() {
  // Gives up this object's share of the listener. If the store still holds one, its handle no
  // longer reaches the manager and it answers purchases with Pending.
  listener.reset();
  Singleton<IAPManager>::OnDestroyed();
}

void IAPManager::Register() {
  // Both lists start empty, so registering again does not double the products. From here Deals()
  // holds a list, even if an empty one, instead of none.
  deals.emplace();
  Products.clear();
  StoreService& store = StoreService::Current();
  // The switch comes before Initialize, so that a development build registers its products with
  // the simulated store.
  if (ConfigurationManager::Instance().IsDevelopmentBuild()) store.UseSimulatedStore(true);
  std::vector<StoreService::ProductDefinition> products;
  if (auto tuning = Common::Tuning::CurrentTuning()) {
    PriceSimulatedProducts(store, *tuning);
    if (tuning->VendorDeals)
      for (const auto& [id, deal] : *tuning->VendorDeals)
        if (deal)
          if (auto definition = Definition(deal->IAPId, *deal)) products.push_back(std::move(*definition));
    if (tuning->IAP)
      for (const auto& [id, pack] : *tuning->IAP)
        if (pack)
          if (auto definition = Definition(pack->ID, *pack)) products.push_back(std::move(*definition));
  }
  // Kept in a member so that the listener lives on after this method returns.
  listener = std::make_shared<StoreListener>(Platform::HandleOf(this));
  store.Initialize(products, listener);
}

void IAPManager::OnInitialized() {
  initialized = true;
  StoreService& store = StoreService::Current();
  if (!deals) deals.emplace();
  auto tuning = Common::Tuning::CurrentTuning();
  for (const StoreService::Product& product : store.Catalogue()) {
    if (!product.AvailableToPurchase) continue;
    // Deals are tried first, so an id found among both deals and packs is listed as a deal only.
    // An id found in neither is dropped.
    if (auto deal = DealOfProduct(product.Id)) {
      deals->emplace_back(deal, product);
      continue;
    }
    if (tuning && tuning->IAP)
      for (const auto& [id, pack] : *tuning->IAP)
        if (pack && pack->ID == product.Id) {
          Products.emplace_back(pack, product);
          break;
        }
  }
  store.SetApplicationUsername(DeviceUtils::CachedDeviceId());
}

void IAPManager::OnInitializeFailed(StoreService::InitializationFailure reason) {
  // Indexed by the enum's value, so the names must stay in the order of InitializationFailure. The
  // initialized flag is left alone, and Buy stays without effect if no earlier answer set it.
  static constexpr const char* kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  Log::Warning("IAP initialization failed. Reason: {0}", kNames[static_cast<int>(reason)]);
}

void IAPManager::Buy(const IAPProduct& product) {
  if (!initialized) return;
  RaiseRestartTimeout();
  StoreService& store = StoreService::Current();
  // The caller's product is a copy made when the catalogue was read, so availability is checked
  // again on the store's current record. InitiatePurchase only starts the purchase; its outcome
  // arrives through the listener.
  const StoreService::Product* found = store.FindProduct(product.Product.Id);
  if (found && found->AvailableToPurchase)
    store.InitiatePurchase(found->Id);
  else
    Log::Error("Product unavailable for purchase. Product ID: {0}", product.Product.Id);
}

std::optional<IAPProduct> IAPManager::GetProductForDeal(const VendorDeal& deal) const {
  if (!deals) return std::nullopt;
  auto definition = deal.Deal();
  if (!definition) return std::nullopt;
  // Compared by id and not by pointer, so a deal still matches when its definition is a different
  // object with the same id.
  for (const IAPProduct& product : *deals)
    if (product.Deal && product.Deal->Id == definition->Id) return product;
  return std::nullopt;
}

StoreService::PurchaseResult IAPManager::ProcessPurchase(const StoreService::Product& purchase) {
  ServerRequestManager* requests = CollectionLinks::Requests();
  // With nobody to send the receipt to, the purchase is left pending and not confirmed.
  if (!requests) return StoreService::PurchaseResult::Pending;
  if (auto deal = DealOfProduct(purchase.Id)) {
    // The reply comes later, when the store's reference may no longer hold, so the callbacks
    // capture copies. The handlers are static and do not need this manager to be alive by then.
    IAPProduct product(deal, purchase);
    requests->ProcessDealPurchase(
        *deal, PurchaseRecord(purchase),
        [product, purchase](const VendorDealResponse& reply) { OnDealPurchased(product, purchase, reply); });
  } else {
    requests->ProcessGemPurchase(PurchaseRecord(purchase),
                                 [purchase](const GemsResponse& reply) { OnGemsPurchased(purchase, reply); });
  }
  // Confirmed only once the server has granted the goods.
  return StoreService::PurchaseResult::Pending;
}

void IAPManager::OnDealPurchased(const IAPProduct& product, const StoreService::Product& purchase,
                                 const VendorDealResponse& reply) {
  // Confirmed before any interface work, so a missing UIManager or an empty loot list cannot leave
  // a granted purchase pending.
  StoreService::Current().ConfirmPendingPurchase(purchase);
  // Stays without a value when the reply has no deal list, which UpdateVendorDeals can tell apart
  // from an empty list.
  std::optional<std::vector<Json>> dealList;
  if (reply.Deals) {
    dealList.emplace();
    for (const auto& deal : *reply.Deals)
      if (deal) dealList->push_back(ToJson(*deal));
  }
  // Captures by value because it may run long after this method has returned, when the popup
  // closes and runs its action.
  auto announce = [dealList, purchase] {
    if (SystemsManager* systems = SystemsManager::Instance()) systems->UpdateVendorDeals(dealList, false);
    Common::GlobalEventManager::Instance().SendEvent(VendorsUI::ProductPurchasedEvent, IAPManager::Instance(),
                                                     purchase);
  };
  UIManager* ui = UIManager::Instance();
  // A purchase sent again after a restart brings no loot: the player's record already holds it.
  if (!ui || !reply.LootResults || reply.LootResults->empty()) {
    announce();
    return;
  }
  auto& popup = ui->SpawnPopup<RewardsPopup>(RewardsPopup::Template, true);
  // Deal is set here, since ProcessPurchase takes this path only after finding the deal.
  popup.Init(product.Deal->Title, product.Deal->VisualSet(), *reply.LootResults, announce);
}

void IAPManager::OnGemsPurchased(const StoreService::Product& purchase, const GemsResponse& reply) {
  StoreService::Current().ConfirmPendingPurchase(purchase);
  // The gems are updated before the event goes out, so its listeners read the new total.
  if (auto player = CollectionLinks::Player(); player && reply.Gems) player->UpdateResource(*reply.Gems);
  Common::GlobalEventManager::Instance().SendEvent(VendorsUI::ProductPurchasedEvent, IAPManager::Instance(), purchase);
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert("Purchase Successful!", "Thank you for your purchase!\nPlease enjoy your gems.", "OK", {}, "", {});
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(PurchaseSound);
}

const char* IAPManager::FailureMessage(StoreService::FailureReason reason) {
  using R = StoreService::FailureReason;
  switch (reason) {
    case R::PurchasingUnavailable:
      return "Purchasing is disabled on your device. Please check your purchasing settings.";
    case R::ExistingPurchasePending:
      return "An existing purchase is currently pending. Please wait for the existing purchase to finish before "
             "attempting another.";
    case R::ProductUnavailable:
      return "The product you have chosen is no longer available in the store. Please try another product.";
    case R::SignatureInvalid: return "Receipt validation failed. Please try your purchase again.";
    case R::PaymentDeclined: return "The payment was declined. Please check your App Store payment settings.";
    // Covers each reason not named above. UserCancelled would land here too, but OnPurchaseFailed
    // returns before asking for its message.
    default: return "An unknown error occurred while processing the purchase. Please try your purchase again.";
  }
}

void IAPManager::OnPurchaseFailed(const StoreService::Product& product, StoreService::FailureReason reason) {
  // Cancelling is the player's own choice, so it is at most reported to analytics, with no alert
  // and no error in the log.
  if (reason == StoreService::FailureReason::UserCancelled) {
    if (ShopLinks::SendAnalyticsEvent)
      ShopLinks::SendAnalyticsEvent("UI.IAP", "Cancel Purchase", "Product ID", product.Id);
    return;
  }
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert("Purchase Failed", FailureMessage(reason), "OK", {}, "", {}, true);
  Log::Error("Purchase failed. Product: {0}, Reason: {1}", product.Id, static_cast<int>(reason));
}

}  // namespace Orrindel::Client
