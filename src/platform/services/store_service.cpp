/*
 * Queues each answer as a function and runs it against the listener in Pump, so Initialize and
 * InitiatePurchase return before the app hears anything. The store counts as initialized once its
 * queued answer runs; a purchase asked for earlier fails as unavailable. A paid purchase is saved
 * to the pending list in the stored settings before its answer is queued, and leaves the list when
 * the listener returns Complete or the app confirms it. That list is read from the settings at
 * each use, with no copy held in memory.
 */
#include "platform/services/store_service.h"

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/device/stored_settings.h"
#include "platform/services/store_receipt.h"

namespace Orrindel::Platform {

namespace {

// Price and availability are not stored; PendingPurchases fills them in again.
Json ProductJson(const StoreService::Product& product) {
  return Json(Json::Object{{"Id", product.Id}, {"Receipt", product.Receipt}, {"TransactionId", product.TransactionId}});
}

std::string Text(const Json& json, std::string_view key) {
  const Json* value = json.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

StoreService& StoreService::Current() {
  static StoreService service;
  return service;
}

void StoreService::Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<Listener> newListener) {
  // A new connection to the store: answers meant for the one before (an app since stopped) are not delivered,
  // and the purchases it left unconfirmed are handed over again below, once each.
  answers.clear();
  initialized = false;
  listener = std::move(newListener);
  if (InitializationOutcome) {
    InitializationFailure reason = *InitializationOutcome;
    Deliver([reason](Listener& l) { l.OnInitializeFailed(reason); });
    return;
  }
  catalogue.clear();
  for (const ProductDefinition& definition : products) {
    Product product;
    product.Id = definition.Id;
    // A product is offered only where every store knows it.
    product.AvailableToPurchase = !definition.StoreIds.empty();
    const Metadata* price = Prices.Find(definition.Id);
    product.Meta = price ? *price : Metadata{"$0.99", definition.Id, "USD", 0.99};
    catalogue.push_back(std::move(product));
  }
  // The flag is set inside the answer, just before OnInitialized, so the listener already finds
  // IsInitialized() true. The loop below walks a copy of the pending list, so confirming an entry
  // does not disturb it.
  Deliver([this](Listener& l) {
    initialized = true;
    l.OnInitialized();
    // Purchases that were never confirmed come back, as a store hands them over at every start.
    for (const Product& pending : PendingPurchases())
      if (l.ProcessPurchase(pending) == PurchaseResult::Complete) ConfirmPendingPurchase(pending);
  });
}

// The pointer leads into the catalogue and holds until the next Initialize or Reset changes it.
const StoreService::Product* StoreService::FindProduct(const std::string& id) const {
  for (const Product& product : catalogue)
    if (product.Id == id) return &product;
  return nullptr;
}

void StoreService::InitiatePurchase(const std::string& productId) {
  const Product* found = FindProduct(productId);
  // An unknown id still gives a product carrying that id, so the failure can say what was asked
  // for. The queued answers capture this copy and not a pointer into the catalogue.
  Product product = found ? *found : Product{productId, false, {}, {}, {}};
  if (!initialized || !found || !found->AvailableToPurchase) {
    Deliver([product](Listener& l) { l.OnPurchaseFailed(product, FailureReason::ProductUnavailable); });
    return;
  }
  // One unconfirmed purchase per product: a second is refused before PurchaseOutcome is consulted.
  for (const Product& pending : PendingPurchases())
    if (pending.Id == productId) {
      Deliver([product](Listener& l) { l.OnPurchaseFailed(product, FailureReason::ExistingPurchasePending); });
      return;
    }
  switch (PurchaseOutcome) {
    case ServiceOutcome::Cancel:
      Deliver([product](Listener& l) { l.OnPurchaseFailed(product, FailureReason::UserCancelled); });
      return;
    case ServiceOutcome::Fail: {
      // Read now, so changing FailureCode before the next Pump does not alter this answer.
      FailureReason reason = FailureCode;
      Deliver([product, reason](Listener& l) { l.OnPurchaseFailed(product, reason); });
      return;
    }
    case ServiceOutcome::Succeed: break;
  }
  Product purchase = product;
  // The counter separates purchases made in the same tick ("local-500-1", "local-500-2"), and the
  // ticks separate runs, as the counter starts at 1 in each. The id must be set before the
  // receipt, which is signed over it.
  purchase.TransactionId = fmt::format("local-{}-{}", DateTime::UtcNow().Ticks(), nextTransaction++);
  purchase.Receipt = StoreReceipt::Make(purchase.Id, purchase.TransactionId, DateTime::UtcNow().ToIso8601());
  // Pending from the moment it is paid, so that a restart before the app confirms it hands it over again.
  std::vector<Product> pending = PendingPurchases();
  pending.push_back(purchase);
  StorePending(pending);
  Deliver([this, purchase](Listener&) { Complete(purchase); });
}

void StoreService::Complete(const Product& purchase) {
  auto live = listener.lock();
  // With the listener gone the purchase stays pending and is handed over after a later successful
  // Initialize.
  if (!live) return;
  if (live->ProcessPurchase(purchase) == PurchaseResult::Complete) ConfirmPendingPurchase(purchase);
}

void StoreService::ConfirmPendingPurchase(const Product& product) {
  std::vector<Product> pending = PendingPurchases();
  // Matching by transaction makes a second confirmation harmless: it removes nothing.
  std::erase_if(pending, [&](const Product& p) { return p.TransactionId == product.TransactionId; });
  StorePending(pending);
}

std::vector<StoreService::Product> StoreService::PendingPurchases() const {
  std::vector<Product> pending;
  std::string text = StoredSettings::Current().GetString(PendingKey, "[]");
  try {
    Json list = Json::Parse(text);
    for (const Json& entry : list.AsArray()) {
      Product product;
      product.Id = Text(entry, "Id");
      product.Receipt = Text(entry, "Receipt");
      product.TransactionId = Text(entry, "TransactionId");
      // The price comes from the present catalogue; a product no longer registered keeps empty
      // metadata.
      if (const Product* known = FindProduct(product.Id)) product.Meta = known->Meta;
      product.AvailableToPurchase = true;
      pending.push_back(std::move(product));
    }
  } catch (const std::exception& error) {
    Log::Error("The store's pending purchases could not be read: {0}", error.what());
  }
  return pending;
}

void StoreService::StorePending(const std::vector<Product>& pending) const {
  Json list = Json::MakeArray();
  for (const Product& product : pending) list.Push(ProductJson(product));
  StoredSettings::Current().SetString(PendingKey, list.Dump());
  StoredSettings::Current().Save();
}

void StoreService::Deliver(std::function<void(Listener&)> answer) { answers.push_back(std::move(answer)); }

void StoreService::Pump() {
  // The queue is moved out first because an answer may start a purchase, which appends to
  // `answers` and would invalidate this loop. New answers wait for the next Pump.
  auto due = std::move(answers);
  answers.clear();
  for (auto& answer : due) {
    // Locked for each answer, so a listener that goes away during one ends the delivery and the
    // rest are dropped.
    auto live = listener.lock();
    if (!live) return;
    answer(*live);
  }
}

// nextTransaction runs on, so ids made after a reset do not repeat a counter value used before it.
void StoreService::Reset() {
  initialized = false;
  catalogue.clear();
  answers.clear();
  listener.reset();
  PurchaseOutcome = ServiceOutcome::Succeed;
  FailureCode = FailureReason::PaymentDeclined;
  InitializationOutcome.reset();
  Prices.clear();
  simulatedStore = false;
  applicationUsername.clear();
  StoredSettings::Current().DeleteKey(PendingKey);
  StoredSettings::Current().Save();
}

}  // namespace Orrindel::Platform
