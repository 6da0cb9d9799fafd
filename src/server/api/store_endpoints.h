// The shop's endpoints: the vendor list, the player's deals, purchases for gold and gems (products and daily
// deals), and store purchases of gems and in-app deals, granted once per store transaction.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json GetVendorInventories(ApiRequest& request);   // GET systems/vendors/inventories
Json GetVendorDeals(ApiRequest& request);         // POST players/vendors/deals
Json PurchaseVendorProduct(ApiRequest& request);  // POST players/purchase/product, "productId"
// POST players/purchase/deal: "dealId" alone for a daily deal paid with gold or gems; with "receipt",
// "transactionId" and "metadata" for an in-app deal the store has sold.
Json ProcessDealPurchase(ApiRequest& request);
Json ProcessGemPurchase(ApiRequest& request);  // POST players/purchase/gems, "skuId", "receipt", "transactionId"

}  // namespace Orrindel::Server
