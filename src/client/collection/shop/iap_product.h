// One product of the platform's store as the shop knows it: a gem pack (SKU) or an in-app deal (Deal), never
// both, with the store's record of it (price texts, and after a purchase its receipt).
#pragma once

#include <memory>

#include "platform/services/store_service.h"

namespace Orrindel::Common {
class IAPSKU;
class VendorDealDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct IAPProduct {
  std::shared_ptr<Common::IAPSKU> SKU;
  std::shared_ptr<Common::VendorDealDefinition> Deal;
  Platform::StoreService::Product Product;

  IAPProduct(std::shared_ptr<Common::VendorDealDefinition> deal, Platform::StoreService::Product product)
      : Deal(std::move(deal)), Product(std::move(product)) {}
  IAPProduct(std::shared_ptr<Common::IAPSKU> sku, Platform::StoreService::Product product)
      : SKU(std::move(sku)), Product(std::move(product)) {}
};

// The constants the store's analytics name its currencies by.
struct IAPModule {
  static constexpr const char* VirtualCurrency = "gems";
  static constexpr const char* RealCurrency = "USD";
};

}  // namespace Orrindel::Client
