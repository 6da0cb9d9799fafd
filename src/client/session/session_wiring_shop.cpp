// The shop's view of the session: the store's purchase check and its ways to the gold and gem vendors, the
// previews a priced chest or card opens before it is bought, and the shop's analytics.
#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/collection_links.h"
#include "client/collection/inventory/item_or_skill_preview_popup.h"
#include "client/collection/shop/shop_links.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/session_wiring.h"
#include "common/data/chest_definition.h"
#include "common/data/tuning.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

// The tuning's own table, which the popup keeps; a copy when the table is not (or no longer) in the tuning.
std::shared_ptr<Common::ChestTable> SharedTable(const Common::ChestTable& table) {
  if (auto tuning = Common::Tuning::CurrentTuning())
    if (auto shared = Common::Tuning::TryGetDefById(tuning->ChestTables, table.Id)) return shared;
  return std::make_shared<Common::ChestTable>(table);
}

void WirePurchases() {
  CollectionLinks::TryPurchaseHook = VendorsUI::TryPurchase;
  CollectionLinks::ShowGemVendorHook = [](const std::string& message) {
    VendorsUI::ShowGemVendor(message.empty() ? std::nullopt : std::optional<std::string>(message));
  };
}

void WirePreviews() {
  ShopLinks::InitChestPreview = [](Platform::Node& popup, const Common::ChestTable& table, int goldCost, int gemCost) {
    auto* preview = popup.Find<ChestPreviewPopup>();
    if (!preview) throw NullReferenceError("The chest preview has no ChestPreviewPopup");
    return preview->Init(SharedTable(table), goldCost, gemCost);
  };
  ShopLinks::InitItemOrSkillPreview = [](Platform::Node& popup, std::shared_ptr<Common::ItemDefinition> item,
                                         std::shared_ptr<Common::SkillDefinition> skill, int quantity, int goldCost,
                                         int gemCost, std::function<void()> then) {
    auto* preview = popup.Find<ItemOrSkillPreviewPopup>();
    if (!preview) throw NullReferenceError("The card preview has no ItemOrSkillPreviewPopup");
    if (item)
      preview->Init(std::move(item), quantity, goldCost, gemCost, std::move(then));
    else
      preview->Init(std::move(skill), quantity, goldCost, gemCost, std::move(then));
  };
}

void WireShopAnalytics() {
  ShopLinks::SendAnalyticsEvent = [](const std::string& nameSpace, const std::string& field,
                                     const std::string& propertyName, const std::string& propertyValue) {
    AnalyticsProperty property(AnalyticsField{propertyName, nullptr}, propertyValue);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvent(AnalyticsFieldIn(nameSpace, field), property), false);
  };
}

}  // namespace

void WireShop() {
  WirePurchases();
  WirePreviews();
  WireShopAnalytics();
}

}  // namespace Orrindel::Client
