/*
 * Fills the shop screen with vendor sections from the server's list, scrolls between them, and
 * decides whether a purchase may go ahead. Init and ShowVendor both lead to PopulateVendors, whose
 * reply builds the sections through AddVendors and then runs the opener's callback. TryPurchase
 * needs no shop instance: it compares the player's balance with the price and, when that is short,
 * sends an event that an enabled shop answers with a flash text and a scroll. Server replies can
 * outlive the screen, so their callbacks hold a handle and test it before touching the shop.
 */
#include "client/collection/shop/vendors_ui.h"

#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/shop_links.h"
#include "client/collection/shop/vendor_inventory_section.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/engine_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/session/systems_manager.h"
#include "common/data/vendor.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

// These ids are matched exactly against Vendor::Id. The gem, deals and daily deals ids choose how
// a section is built; chests and gold get ordinary sections and are named only as scroll targets.
constexpr const char* kGemVendor = "vendor_gem";
constexpr const char* kDealsVendor = "vendor_deals";
constexpr const char* kDailyDealsVendor = "vendor_daily_deals";
constexpr const char* kChestsVendor = "vendor_chests";
constexpr const char* kGoldVendor = "vendor_gold";

Common::EventManager& Bus() { return Common::GlobalEventManager::Instance(); }

}  // namespace

// Each deal is parsed in its own try block, so a bad entry costs only itself: of three deals whose
// second throws, the first and third come back in that order.
std::vector<std::shared_ptr<VendorDeal>> ReadDeals(const std::vector<Json>& deals) {
  std::vector<std::shared_ptr<VendorDeal>> read;
  for (const Json& deal : deals) {
    try {
      read.push_back(std::make_shared<VendorDeal>(FromJson<VendorDeal>(deal)));
    } catch (const std::exception& error) {
      Log::Error("A vendor deal could not be read: {0}", error.what());
    }
  }
  return read;
}

void VendorsUI::OnCreated() { vendorTransforms.clear(); }

// activeShop records whose flag IsUIActive is, so that an older shop destroyed later can't clear
// it for a newer one.
void VendorsUI::OnFirstFrame() {
  IsUIActive = true;
  activeShop = this;
}

// A listener added here needs its twin in OnDisabled, with the same event, handle and method.
void VendorsUI::OnEnabled() {
  UIScreen::OnEnabled();
  auto self = Platform::HandleOf(this);
  Bus().AddListener(ProductPurchasedEvent, self, &VendorsUI::HandlePurchase);
  Bus().AddListener(ShowGemVendorEvent, self, &VendorsUI::OnShowGemVendor);
  Bus().AddListener(ShowGoldVendorEvent, self, &VendorsUI::OnShowGoldVendor);
}

void VendorsUI::OnDisabled() {
  UIScreen::OnDisabled();
  auto self = Platform::HandleOf(this);
  Bus().RemoveListener(ProductPurchasedEvent, self, &VendorsUI::HandlePurchase);
  Bus().RemoveListener(ShowGemVendorEvent, self, &VendorsUI::OnShowGemVendor);
  Bus().RemoveListener(ShowGoldVendorEvent, self, &VendorsUI::OnShowGoldVendor);
}

void VendorsUI::OnDestroyed() {
  // Entering a new place removes the shop without its Close; the HUD's shop buttons must work again then.
  if (activeShop == this) {
    IsUIActive = false;
    activeShop = nullptr;
  }
}

// The deals are refreshed first because AddVendors reads them from SystemsManager when the reply
// comes. AddVendors only appends, so a shop is filled either here or by ShowVendor, not by both.
void VendorsUI::Init() {
  if (SystemsManager* systems = SystemsManager::Instance()) systems->UpdateVendorDeals(std::nullopt, false);
  PopulateVendors({});
}

void VendorsUI::ShowGoldVendor(const std::optional<std::string>& message) { ShowVendor(message, false); }
void VendorsUI::ShowGemVendor(const std::optional<std::string>& message) { ShowVendor(message, true); }

void VendorsUI::ShowVendor(const std::optional<std::string>& message, bool gems) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  VendorsUI* shop = nullptr;
  // SpawnUIScreen returns a reference, so a failure arrives as an exception; it is logged here and
  // the caller carries on without a shop.
  try {
    shop = &ui->SpawnUIScreen<VendorsUI>(Template, true);
  } catch (const std::exception& error) {
    Log::Error("The shop could not be opened: {0}", error.what());
    return;
  }
  auto self = Platform::HandleOf(shop);
  // Scrolling needs the section rectangles, so it waits for the vendors. The shop may be gone by
  // then, hence the handle test.
  shop->PopulateVendors([self, message, gems] {
    if (!self) return;
    if (message)
      if (UIManager* manager = UIManager::Instance()) manager->ShowFlashText(*message);
    if (gems)
      self->ScrollToGemShop();
    else
      self->ScrollToGoldShop();
  });
}

// Only one currency is ever checked. With prices of 500 gold and 20 gems and a player holding 300
// gold, 300 < 500 sends them to the gold vendor and returns false; the gems are not looked at.
// Nothing is deducted here; that is left to the callback.
bool VendorsUI::TryPurchase(int goldCost, int gemCost, bool showConfirmation, std::function<void()> callback) {
  auto player = CollectionLinks::Player();
  UIManager* ui = UIManager::Instance();
  if (goldCost > 0) {
    if (!player || player->Gold() < goldCost) {
      // The text must travel as a std::string, because the listener casts to exactly that type; a
      // plain const char* would scroll without a flash.
      Bus().SendEvent(ShowGoldVendorEvent, nullptr, std::string(NotEnoughGold));
      return false;
    }
    if (showConfirmation) {
      if (ui)
        ui->ShowAlert(
            "Confirm Purchase", "Are you sure you want to purchase this item?", "Purchase", std::move(callback),
            "Cancel", [] {}, true);
      return true;
    }
  } else if (gemCost > 0) {
    if (!player || player->Gems() < gemCost) {
      Bus().SendEvent(ShowGemVendorEvent, nullptr, std::string(NotEnoughGems));
      return false;
    }
    if (showConfirmation) {
      if (ui)
        ui->ShowGemAlert("Confirm Purchase", "Are you sure you want to purchase this item?", gemCost,
                         std::move(callback), {});
      return true;
    }
  }
  // With neither price above zero the code comes straight here, so a free item is never confirmed,
  // even when showConfirmation is true.
  if (callback) callback();
  return true;
}

void VendorsUI::PopulateVendors(std::function<void()> callback) {
  ServerRequestManager* requests = CollectionLinks::Requests();
  if (!requests) return;
  auto self = Platform::HandleOf(this);
  requests->GetVendorInventories(
      [self, callback = std::move(callback)](const ServerRequestManager::VendorList& vendors) {
        // The shop has been looked at, even if it went before its vendors came.
        if (ServerRequestManager* server = CollectionLinks::Requests())
          server->UpdateNewStateTracking(Common::NewStateTrackingType::VendorProducts,
                                         [](const NewStateTrackingResponse& reply) {
                                           if (auto player = CollectionLinks::Player())
                                             player->SetNewStateTracking(reply.NewStateTracking);
                                         });
        if (!self) return;
        self->AddVendors(vendors);
        if (ShopLinks::IsTutorialActive()) self->StartScroll(self->VendorTransform(kChestsVendor));
        // The callback may start a scroll, which measures node positions, so the new sections are
        // laid out before it runs.
        if (self->container) EngineUtils::ForceRebuildLayout(*self->container);
        if (callback) callback();
      });
}

// The list is taken by value so that dropping nulls and sorting leave the caller's vector alone.
// Nulls go first because the loop reads through every pointer.
void VendorsUI::AddVendors(std::vector<std::shared_ptr<Common::Vendor>> vendors) {
  std::erase(vendors, nullptr);
  Common::Vendor::SortForDisplay(vendors);
  SystemsManager* systems = SystemsManager::Instance();
  for (const auto& vendor : vendors) {
    if (vendorTransforms.Find(vendor->Id)) {
      Log::Warning("The server listed the vendor {0} twice; its second section is left out", vendor->Id);
      continue;
    }
    if (vendor->Id == kGemVendor) {
      Platform::UiRect* rect = AddSection(iapInventoryPrefab);
      if (!rect) continue;
      IAPManager* store = IAPManager::Instance();
      // AddSection has already checked that the section component is there, so Find can be
      // dereferenced. Without a store the section gets an empty product list.
      rect->GetNode().Find<VendorInventorySection>()->Init(store ? store->Products : std::vector<IAPProduct>{},
                                                           *vendor);
      // The gem section is kept apart from vendorTransforms, so VendorTransform does not find it
      // under the gem vendor's id.
      gemShopTransform = Platform::HandleOf(rect);
      continue;
    }
    std::vector<std::shared_ptr<VendorDeal>> deals;
    if (vendor->Id == kDealsVendor || vendor->Id == kDailyDealsVendor) {
      if (!systems) continue;
      deals = ReadDeals(vendor->Id == kDealsVendor ? systems->ValidIAPDeals() : systems->ValidDailyDeals());
      // A deals vendor with no readable deal gets no section at all, rather than an empty one.
      if (deals.empty()) continue;
    }
    Platform::UiRect* rect = AddSection(inventorySectionPrefab);
    if (!rect) continue;
    auto* section = rect->GetNode().Find<VendorInventorySection>();
    if (vendor->Id == kDealsVendor)
      section->InitDeals(deals, *vendor);
    else if (vendor->Id == kDailyDealsVendor)
      section->InitDailyDeals(deals, *vendor);
    else
      section->Init(*vendor);
    vendorTransforms.Set(vendor->Id, Platform::HandleOf(rect));
  }
}

Platform::UiRect* VendorsUI::AddSection(const std::shared_ptr<const Platform::Template>& prefab) {
  if (!prefab || !container) return nullptr;
  Platform::Node& node = SceneObjectUtils::SpawnPrefab(*prefab, container.Get());
  // The check lets callers use the section without testing for it; a node from an unsuitable
  // template is destroyed so that it doesn't stay in the list.
  if (!node.Find<VendorInventorySection>()) {
    Log::Error("The vendor section template has no VendorInventorySection");
    node.Destroy();
    return nullptr;
  }
  return node.Find<Platform::UiRect>();
}

// Null means either an unknown id or a section that no longer exists; StartScroll ignores both.
Platform::UiRect* VendorsUI::VendorTransform(const std::string& vendorId) const {
  const auto* found = vendorTransforms.Find(vendorId);
  return found ? found->Get() : nullptr;
}

void VendorsUI::HandlePurchase(std::string_view, Object*, const std::any&) {
  if (ShopLinks::IsTutorialActive()) Close();
}

// The pointer form of any_cast gives null instead of throwing, so an event without a text still
// scrolls.
void VendorsUI::OnShowGemVendor(std::string_view, Object*, const std::any& data) {
  if (const auto* text = std::any_cast<std::string>(&data))
    if (UIManager* ui = UIManager::Instance()) ui->ShowFlashText(*text);
  ScrollToGemShop();
}

void VendorsUI::OnShowGoldVendor(std::string_view, Object*, const std::any& data) {
  if (const auto* text = std::any_cast<std::string>(&data))
    if (UIManager* ui = UIManager::Instance()) ui->ShowFlashText(*text);
  ScrollToGoldShop();
}

void VendorsUI::ScrollToGoldShop() { StartScroll(VendorTransform(kGoldVendor)); }

// With no products to sell there is nothing to show, so the list stays where it is even if the gem
// section exists.
void VendorsUI::ScrollToGemShop() {
  IAPManager* store = IAPManager::Instance();
  if (store && !store->Products.empty() && gemShopTransform) StartScroll(gemShopTransform.Get());
}

// A null target leaves a running glide alone. Otherwise the old one is stopped first, as two
// routines would both be writing the content's offset.
void VendorsUI::StartScroll(Platform::UiRect* target) {
  if (!target) return;
  if (scrollRoutine) StopRoutine(*scrollRoutine);
  scrollRoutine = StartRoutine(ScrollToVendor(Platform::HandleOf(target)));
}

void VendorsUI::Close() {
  Bus().SendEvent(DealsUpdatedEvent, this);
  IsUIActive = false;
  // With activeShop cleared, this shop's later OnDestroyed leaves IsUIActive alone, which a newer
  // shop may have set by then.
  if (activeShop == this) activeShop = nullptr;
  CloseUI();
}

}  // namespace Orrindel::Client
