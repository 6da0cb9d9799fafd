// One block of the shop's list: a vendor's name and description, then its tiles in rows, and for deal sections
// a footer that counts down to the end of the offer. The shop spawns one per vendor and picks the form of
// initialization by the vendor's id; the section goes with the shop. Rows hold three tiles (one for in-app
// deals), filled in list order.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "client/collection/shop/iap_product.h"
#include "client/collection/shop/vendor_deal.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Vendor;
}

namespace Orrindel::Client {

class VendorInventorySubsection : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> productContainer;  // not used: tiles go under the row's own node
  static constexpr auto Fields() {
    return std::tuple{Field{"productContainer", &VendorInventorySubsection::productContainer}};
  }
};

class VendorInventorySectionFooter : public Platform::Component {
 public:
  static constexpr const char* ExpiredText = "Offer Expired";

  Platform::Handle<Platform::Label> footerNormalLabel;  // the caption
  Platform::Handle<Platform::Label> footerBoldLabel;    // the countdown

  static constexpr auto Fields() {
    using T = VendorInventorySectionFooter;
    return std::tuple{Field{"footerNormalLabel", &T::footerNormalLabel}, Field{"footerBoldLabel", &T::footerBoldLabel}};
  }

  void SetExpiresAt(DateTime expiresAt, const std::string& label);
  DateTime ExpiresAt() const { return expiresAt; }

 private:
  Platform::Routine Countdown();
  DateTime expiresAt;
};

class VendorInventorySection : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> titleLabel;
  Platform::Handle<Platform::Node> descriptionContainer;
  Platform::Handle<Platform::Label> descriptionLabel;
  std::shared_ptr<const Platform::Template> footerPrefab;
  Platform::Handle<Platform::Node> subsectionsContainer;
  std::shared_ptr<const Platform::Template> subsectionPrefab;
  std::shared_ptr<const Platform::Template> productCardPrefab, itemOrSkillCardPrefab, goldCardPrefab;
  std::shared_ptr<const Platform::Template> iapStoreEntryPrefab;
  std::shared_ptr<const Platform::Template> fakeSeparatorPreFab;

  static constexpr auto Fields() {
    using T = VendorInventorySection;
    return std::tuple{Field{"titleLabel", &T::titleLabel},
                      Field{"descriptionContainer", &T::descriptionContainer},
                      Field{"descriptionLabel", &T::descriptionLabel},
                      Field{"footerPrefab", &T::footerPrefab},
                      Field{"subsectionsContainer", &T::subsectionsContainer},
                      Field{"subsectionPrefab", &T::subsectionPrefab},
                      Field{"productCardPrefab", &T::productCardPrefab},
                      Field{"itemOrSkillCardPrefab", &T::itemOrSkillCardPrefab},
                      Field{"goldCardPrefab", &T::goldCardPrefab},
                      Field{"iapStoreEntryPrefab", &T::iapStoreEntryPrefab},
                      Field{"fakeSeparatorPreFab", &T::fakeSeparatorPreFab}};
  }

  static constexpr const char* OfferEndsText = "Offer Ends In:";
  static constexpr const char* NewCardsText = "New Cards will Appear in:";

  void Init(const Common::Vendor& vendor);
  void Init(const std::vector<IAPProduct>& products, const Common::Vendor& vendor);
  void InitDeals(const std::vector<std::shared_ptr<VendorDeal>>& deals, const Common::Vendor& vendor);
  void InitDailyDeals(const std::vector<std::shared_ptr<VendorDeal>>& deals, const Common::Vendor& vendor);

  int MaxSlotsPerRow() const { return maxSlotsPerRow; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void InitInternal(const Common::Vendor& vendor);
  Platform::Node* GetSubsectionContainer();
  Platform::Node* SpawnTile(const std::shared_ptr<const Platform::Template>& prefab);
  VendorInventorySectionFooter* SpawnFooter(DateTime expiresAt, const std::string& label);
  void HandleDealsUpdated(std::string_view name, Object* sender, const std::any& data);

  std::string vendorId;
  std::optional<std::vector<std::shared_ptr<VendorDeal>>> vendorDeals;
  int maxSlotsPerRow = 3;
  int slotsUsed = -1;  // -1: no row yet
  Platform::Handle<Platform::Node> subsection;
};

// The deals of a list of the deal cache, read as records; an entry that does not read is logged and left out.
std::vector<std::shared_ptr<VendorDeal>> ReadDeals(const std::vector<Json>& deals);

}  // namespace Orrindel::Client
