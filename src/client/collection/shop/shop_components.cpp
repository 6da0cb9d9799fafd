/*
 * Registers the component types by name, together with methods that can be called on them by name,
 * and then fills the hooks through which other code reaches the store. The hooks capture nothing:
 * the player, the store and the controller are looked up when a hook is called, so the hooks can
 * be set before any of these exists. They are connected at the end of the one pass that registers
 * the types.
 */
#include "client/collection/shop/shop_components.h"

#include "client/collection/collection_links.h"
#include "client/collection/leveling/card_leveling_overlay.h"
#include "client/collection/shop/bundle_picture.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/iap_store_entry.h"
#include "client/collection/shop/product_preview_popup.h"
#include "client/collection/shop/shop_links.h"
#include "client/collection/shop/vendor_deal_widgets.h"
#include "client/collection/shop/vendor_inventory_section.h"
#include "client/collection/shop/vendor_product_card.h"
#include "client/collection/shop/vendor_special_offer_card.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/collection/trainers/trainer_selection_overlay.h"
#include "client/framework/ui/gem_alert.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "common/player/player.h"
#include "platform/scene/component_types.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client {

namespace {

void ConnectStore() {
  GemAlert::CurrentGems = [] {
    auto player = CollectionLinks::Player();
    // With no player loaded the alert reckons with 0 gems.
    return player ? player->Gems() : 0;
  };
  GemAlert::ShowGemVendor = [](const std::string& message) { VendorsUI::ShowGemVendor(message); };
  // The deal arrives as JSON and is read into a VendorDeal here; it has a product when the store
  // finds one for it.
  SessionLinks::HasStoreProduct = [](const Json& deal) {
    IAPManager* store = IAPManager::Instance();
    if (!store) return false;
    try {
      return store->GetProductForDeal(FromJson<VendorDeal>(deal)).has_value();
    } catch (const std::exception&) {
      // A deal that cannot be read or looked up counts as one without a product, so a bad record
      // does not throw into the caller.
      return false;
    }
  };
  // The running session's controller, found and never made here: tests and tools run without one.
  ShopLinks::IncreaseRestartTimeout = [](int seconds) {
    // If finding or calling the controller throws, the longer timeout is given up and the caller
    // goes on.
    try {
      if (auto* controller = SingletonSupport::CurrentScene().FindFirst<GameController>())
        controller->IncreaseRestartTimeout(seconds);
    } catch (const std::exception&) {
    }
  };
}

}  // namespace

void RegisterShopComponents() {
  using Platform::ComponentTypes;
  // VendorsUI is added first and so stands for the whole set: once it is known, a second call
  // returns here and neither adds the types again nor resets the hooks.
  if (ComponentTypes::Find("VendorsUI")) return;
  // The names given as text are separate from the C++ names, so renaming a class or method does
  // not change what templates refer to.
  ComponentTypes::Add<VendorsUI>("VendorsUI").Method("Close", &VendorsUI::Close);
  ComponentTypes::Add<BundlePicture>("BundlePicture");
  ComponentTypes::Add<VendorInventorySection>("VendorInventorySection");
  ComponentTypes::Add<VendorInventorySubsection>("VendorInventorySubsection");
  ComponentTypes::Add<VendorInventorySectionFooter>("VendorInventorySectionFooter");
  ComponentTypes::Add<VendorProductCard>("VendorProductCard")
      .Method("OnProductSelected", &VendorProductCard::OnProductSelected);
  ComponentTypes::Add<VendorSpecialOfferCard>("VendorSpecialOfferCard")
      .Method("OnProductSelected", &VendorSpecialOfferCard::OnProductSelected);
  ComponentTypes::Add<IAPStoreEntry>("IAPStoreEntry").Method("Purchase", &IAPStoreEntry::Purchase);
  ComponentTypes::Add<ProductPreviewPopup>("ProductPreviewPopup")
      .Method("ConfirmPurchase", &ProductPreviewPopup::ConfirmPurchase)
      .Method("Close", &ProductPreviewPopup::Close);
  ComponentTypes::Add<VendorDealButton>("VendorDealButton");
  ComponentTypes::Add<VendorDealStoreBanner>("VendorDealStoreBanner")
      .Method("OnPress", &VendorDealStoreBanner::OnPress);
  ComponentTypes::Add<VendorDealPopup>("VendorDealPopup")
      .Method("OnPurchasePress", &VendorDealPopup::OnPurchasePress)
      .Method("Close", &VendorDealPopup::Close);
  ComponentTypes::Add<ItemLevelingOverlay>("ItemLevelingOverlay")
      .Method("LevelUpItem", &ItemLevelingOverlay::LevelUpItem)
      .Method("Close", &ItemLevelingOverlay::Close);
  ComponentTypes::Add<SkillLevelingOverlay>("SkillLevelingOverlay")
      .Method("LevelUpItem", &SkillLevelingOverlay::LevelUpItem)
      .Method("Close", &SkillLevelingOverlay::Close);
  ComponentTypes::Add<TrainerSelectionOverlay>("TrainerSelectionOverlay")
      .Method("selectTrainer", &TrainerSelectionOverlay::selectTrainer)
      .Method("Close", &TrainerSelectionOverlay::Close);
  ConnectStore();
}

}  // namespace Orrindel::Client
