/*
 * Fills a gem pack's tile from the store's localized texts and the pack's own record, and keeps
 * the product so that a later tap can hand the same one to the store.
 */
#include "client/collection/shop/iap_store_entry.h"

#include "client/collection/collection_links.h"
#include "client/collection/shop/iap_manager.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/vendor_deal_definition.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void IAPStoreEntry::Init(const IAPProduct& entry) {
  product = entry;
  const auto& meta = entry.Product.Meta;
  if (title) title->SetText(Platform::Markup::Escape(meta.LocalizedTitle));
  if (costLabel) costLabel->SetText(Platform::Markup::Escape(meta.LocalizedPriceString));
  // Without a pack record the title and price stand, and the picture, banner and count stay as the
  // template set them.
  if (!entry.SKU) return;
  if (icon) {
    icon->Picture = CollectionLinks::TrySprite(entry.SKU->Icon);
    icon->PreserveAspect = true;
  }
  if (bannerLabel && entry.SKU->BannerText) bannerLabel->SetText(Platform::Markup::Escape(*entry.SKU->BannerText));
  if (bannerGO) bannerGO->SetActive(entry.SKU->BannerText.has_value());
  if (subtitleLabel) subtitleLabel->SetText(NumberExtensions::ToUIString(entry.SKU->Count));
  if (subtitleGO) subtitleGO->SetActive(true);
}

void IAPStoreEntry::Purchase() {
  // A tap before Init has nothing to buy.
  if (!product) return;
  if (IAPManager* store = IAPManager::Instance()) store->Buy(*product);
}

}  // namespace Orrindel::Client
