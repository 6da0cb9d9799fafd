/*
 * Each widget holds one deal and rewrites its time label every frame. Pressing the banner resolves
 * the deal's definition, loads the popup template named there and hands the deal to the new popup.
 * The popup asks the store for the matching product once, in Init, and the buy button uses that
 * answer; while enabled it also listens for purchases and closes on one.
 */
#include "client/collection/shop/vendor_deal_widgets.h"

#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/vendor_deal_definition.h"
#include "common/foundation/global_event_manager.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void VendorDealCountdown::OnFrame() {
  if (timeLabel && deal) timeLabel->SetText(UIUtils::FormattedTimeSpan(DateTime::UtcNow(), deal->ExpiresAt));
}

void VendorDealStoreBanner::OnPress() {
  auto definition = deal ? deal->Deal() : nullptr;
  UIManager* ui = UIManager::Instance();
  // A deal whose id the tuning lacks has no definition and so opens nothing.
  if (!definition || !ui) return;
  // The popup's template comes from the bundles by the asset name the tuning gives; never a path.
  auto source = CollectionLinks::TryLoadTemplate ? CollectionLinks::TryLoadTemplate(definition->PopupPrefab) : nullptr;
  // Also reached when no template loader is connected.
  if (!source) {
    Log::Error("The deal {0} names the missing popup {1}", definition->Id, definition->PopupPrefab);
    return;
  }
  ui->SpawnPopup<VendorDealPopup>(*source, true).Init(deal);
}

void VendorDealPopup::Init(std::shared_ptr<VendorDeal> d) {
  deal = std::move(d);
  IAPManager* store = IAPManager::Instance();
  // Without a store, a deal or a matching product this stays empty: the price is blank and the buy
  // button does nothing.
  product = store && deal ? store->GetProductForDeal(*deal) : std::nullopt;
  if (priceLabel)
    priceLabel->SetText(product ? Platform::Markup::Escape(product->Product.Meta.LocalizedPriceString) : "");
}

void VendorDealPopup::OnEnabled() {
  UIPopup::OnEnabled();
  Common::GlobalEventManager::Instance().AddListener(VendorsUI::ProductPurchasedEvent, Platform::HandleOf(this),
                                                     &VendorDealPopup::HandlePurchase);
}

void VendorDealPopup::OnDisabled() {
  UIPopup::OnDisabled();
  // These arguments mirror those in OnEnabled; change both together.
  Common::GlobalEventManager::Instance().RemoveListener(VendorsUI::ProductPurchasedEvent, Platform::HandleOf(this),
                                                        &VendorDealPopup::HandlePurchase);
}

void VendorDealPopup::OnFrame() {
  if (timeLabel && deal) timeLabel->SetText(UIUtils::FormattedTimeSpan(DateTime::UtcNow(), deal->ExpiresAt));
}

void VendorDealPopup::HandlePurchase(std::string_view, Object*, const std::any&) { Close(); }

void VendorDealPopup::OnPurchasePress() {
  IAPManager* store = IAPManager::Instance();
  if (store && product) store->Buy(*product);
}

}  // namespace Orrindel::Client
