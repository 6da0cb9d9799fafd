// The shop: one full screen with a scroll list of vendor sections, one per vendor the server lists, in the
// vendors' order. Three vendors have sections of their own (the gem packs, the in-app deals, the daily deals).
// It also owns the store's one purchase check, TryPurchase, and the two ways other screens send a player who
// lacks gold or gems to the right vendor. The UI manager owns the screen.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/ordered_map.h"
#include "client/framework/ui/ui_screen.h"
#include "platform/assets/template.h"
#include "platform/scene/routine.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Common {
class Vendor;
}

namespace Orrindel::Client {

class VendorsUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/vendors/vendors_ui";
  static constexpr const char* DealsUpdatedEvent = "VendorsUI:DealsUpdated";
  static constexpr const char* ProductPurchasedEvent = "VendorsUI:ProductPurchased";
  static constexpr const char* ShowGemVendorEvent = "VendorsUI:ShowGemVendor";
  static constexpr const char* ShowGoldVendorEvent = "VendorsUI:ShowGoldVendor";
  static constexpr const char* NotEnoughGold = "You don't have enough gold!";
  static constexpr const char* NotEnoughGems = "You don't have enough gems!";
  static constexpr double ScrollSeconds = 0.6;

  // True from the moment a shop starts until it closes; the town's shop buttons open no second shop.
  static inline bool IsUIActive = false;

  Platform::Handle<Platform::Node> container;  // the list's content, with a vertical layout group
  std::shared_ptr<const Platform::Template> inventorySectionPrefab;
  std::shared_ptr<const Platform::Template> iapInventoryPrefab;
  Platform::Handle<Platform::ScrollView> scrollRect;

  static constexpr auto Fields() {
    using T = VendorsUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"container", &T::container}, Field{"inventorySectionPrefab", &T::inventorySectionPrefab},
                   Field{"iapInventoryPrefab", &T::iapInventoryPrefab}, Field{"scrollRect", &T::scrollRect}});
  }

  // Fills a shop the town has just opened: refreshes stale deals and asks for the vendors.
  void Init();
  // Open a shop over the current screen, flash `message` (none: no flash) and glide to the gold vendor or the
  // gem packs once the vendors are in.
  static void ShowGoldVendor(const std::optional<std::string>& message);
  static void ShowGemVendor(const std::optional<std::string>& message);
  // The purchase check: gold when a gold price is set, else gems. True when the purchase ran or waits for the
  // player's confirmation; false when the player lacks what was checked, who is then sent to that vendor.
  static bool TryPurchase(int goldCost, int gemCost, bool showConfirmation, std::function<void()> callback);

  void Close() override;
  bool HideCurrencyMeters() const override { return false; }
  bool HidePlayerInfo() const override { return true; }
  std::string OpenedUIAnalyticsField() const override { return "UI.Vendors.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Vendors.Close"; }

  // The section rectangles, for the scroll and for tests.
  Platform::UiRect* VendorTransform(const std::string& vendorId) const;
  Platform::UiRect* GemShopTransform() const { return gemShopTransform.Get(); }
  bool IsScrolling() const { return scrolling; }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  static void ShowVendor(const std::optional<std::string>& message, bool gems);
  void PopulateVendors(std::function<void()> callback);
  void AddVendors(std::vector<std::shared_ptr<Common::Vendor>> vendors);
  Platform::UiRect* AddSection(const std::shared_ptr<const Platform::Template>& prefab);
  void ScrollToGoldShop();
  void ScrollToGemShop();
  void StartScroll(Platform::UiRect* target);
  Platform::Routine ScrollToVendor(Platform::Handle<Platform::UiRect> vendorTransform);

  void HandlePurchase(std::string_view name, Object* sender, const std::any& data);
  void OnShowGemVendor(std::string_view name, Object* sender, const std::any& data);
  void OnShowGoldVendor(std::string_view name, Object* sender, const std::any& data);

  OrderedMap<std::string, Platform::Handle<Platform::UiRect>> vendorTransforms;
  Platform::Handle<Platform::UiRect> gemShopTransform;
  std::optional<Platform::RoutineId> scrollRoutine;
  bool scrolling = false;
  // The shop that set IsUIActive last; only it clears the flag when it goes without closing.
  static inline const VendorsUI* activeShop = nullptr;
};

}  // namespace Orrindel::Client
